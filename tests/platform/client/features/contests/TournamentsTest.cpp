/*
 * Runs a signed-in client against a test server and follows tournaments from listing and entry
 * through scoring to history, prizes and phone reminders. A typical test shapes the server first,
 * with an opened tournament, changed settings or an injected reply, then calls the store or the
 * tournaments client. Requests are answered while Settle runs, so replies, wallet figures and
 * recorded request bodies are read after it. Reminders take another path: they reach the recording
 * scheduler when the app goes to the background, and returning to the foreground clears them.
 */
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum ServerMessageType;
using sandbox::Fault;
using testing::ElementsAre;

// Stands in for the phone's notification service. The list holds what was scheduled since the last
// cancel-all, in the order it was handed over. Cancelling by id does nothing here, so a test
// cannot detect such a call through this list.
struct RecordingScheduler : ILocalNotificationScheduler {
    void ScheduleNotification(const LocalNotificationInfo& inNotification) override {
        scheduled.push_back(inNotification);
    }
    void CancelNotificationById(int) override {}
    void CancelAllNotifications() override { scheduled.clear(); }

    std::vector<LocalNotificationInfo> scheduled;
};

class Tournaments : public ClientTest {
protected:
    // The scheduler member has its initializer, so it exists before this body runs. It is put into
    // the setup here, ahead of SetUp. Ownership is shared, which lets a test read the list while
    // the client holds the same object.
    Tournaments() { setup.mLocalNotificationScheduler = scheduler; }

    void SetUp() override {
        ClientTest::SetUp();
        player = SignIn({.name = "Asha", .wallet = {.deposit = 100}});
        // Signing in sends requests of its own. Clearing them lets the tests count messages from
        // zero.
        server.ClearReceived();
    }

    static TournamentStore& Store() { return Manager().TournamentLists(); }
    static TournamentsClient& Client() { return Manager().Tournaments(); }

    // Keys left out take the server's defaults, so even an empty object opens a tournament. By
    // default it is running already and has about 3600 seconds left, which is why tests advance
    // the clock by 3700 to get past its end.
    std::string Open(std::string_view details) { return server.AddTournament(json::Parse(details)); }

    // Returns a copy, because the answer that holds the reply ends with this call. The at(0)
    // throws if the reply lists no tournament, so use it only for ids the server knows.
    TournamentBasicDetails Fetch(const std::string& id) {
        Answer<TournamentsDetails> answer;
        Store().GetTournamentDetails(id, answer);
        Settle();
        return answer->Tournaments().at(0);
    }

    // Enters the tournament and waits for the outcome. A refusal comes back as its status rather
    // than failing the test, so callers that depend on the entry must check it themselves.
    ServerStatusCode Register(const std::string& id) {
        Answer<ServerBasicData> answer;
        Client().RegisterForTournament(id, answer);
        Settle();
        return answer->Status();
    }

    // The store gathers a list by listening to its own update events. Once all fetches have been
    // answered, neither event may keep a subscriber. The check means something only in tests that
    // add no handler to these events themselves.
    static bool AnyFetcherListens() {
        return Store().OnTournamentIdsForGameUpdate.HasSubscribers() ||
               Store().OnTournamentStaticDetailUpdate.HasSubscribers();
    }

    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    std::string player;
};

TEST_F(Tournaments, FromEntryToPrize) {
    const std::string id = Open(R"({"name": "Cup", "entry_type": 4, "entry": 10, "residents": 5,
                                    "reward": [{"min": 1, "max": 1, "type": 4, "count": 70}]})");
    EXPECT_EQ(Register(id), ServerStatusCode::eOk);
    // The second entry is refused and must not be charged: the deposit goes from 100 to 90, not to
    // 80.
    EXPECT_EQ(Register(id), ServerStatusCode::eAlreadyRegistered);
    EXPECT_EQ(Manager().Balance().UserWalletInfo().CashDeposit(), 90);

    Answer<TournamentsDetails> list;
    Store().GetTournamentsDetails(list);
    Settle();
    ASSERT_TRUE(list.IsOk());
    EXPECT_GT(list->Tournaments().size(), 5u);
    // This refers into the reply held by list, so list has to stay alive for the rest of the test,
    // which uses entered again after the clock has moved.
    const TournamentBasicDetails& entered = list->Tournaments().front();
    EXPECT_EQ(entered.Name(), "Cup");
    // Five residents and the player make six.
    EXPECT_EQ(entered.CurrentParticipatesCount(), 6);
    // The tolerance of five seconds allows for time that passes between opening the tournament and
    // reading it.
    EXPECT_NEAR(entered.GetRemainingTime(Manager().CurrentTime()).TotalSeconds(), 3600, 5);

    std::int64_t reportedRank = 0;
    Answer<TournamentLeaderboard> around;
    Client().OnRankReached.Add(&around, [&](std::int64_t rank) { reportedRank = rank; });
    // The submit call is given no tournament id, so the tournament must be made the active one
    // first.
    Manager().Contest().SetActiveTournament(entered);
    Client().SubmitTournamentScore(9'000'000, 42.5, 0, std::nullopt, 0, 0, around);
    Settle();
    EXPECT_EQ(around->Leaderboard().at(0).PlayerName(), "Asha");
    EXPECT_EQ(reportedRank, 1);

    // Moves past the end of the 3600-second tournament, so that the history row is rewarded and
    // the prize of 70 is in the winnings.
    server.Advance(3700);
    Answer<TournamentHistoryDetail> past;
    Answer<TournamentLeaderboardWinners> winners;
    Answer<TournamentLeaderboard> secondPage;
    Client().GetTournamentsHistoryForID(1, 1, id, past);
    Client().GetGlobalWinnersLeaderboard(id, 2, 1, 0, 0, 0, winners);
    Client().GetGlobalLeaderboard(id, 2, 2, 500, 2, 1, secondPage);
    Settle();
    EXPECT_TRUE(past->IsRewarded());
    EXPECT_EQ(past->WonRewards(), entered.GetWonRewards(past->Rank()));
    EXPECT_EQ(winners->Leaderboard().at(0).WonRewards(), past->WonRewards());
    // With two rows to a page, the first page holds ranks 1 and 2, so the second one opens with
    // rank 3.
    EXPECT_EQ(secondPage->Leaderboard().at(0).Rank(), 3);
    EXPECT_EQ(Manager().Balance().UserWalletInfo().CashWinning(), 70);
}

TEST_F(Tournaments, AnEntryThatTheServerFailedRefreshesLikeOneThatWentThrough) {
    int answered = 0;
    Client().OnRegistrationAnswered.Add(&Manager(), [&] { ++answered; });
    // A 500 leaves open whether the entry was made, so the profile and balance are fetched again
    // just as after a 200. A 204 fetches neither.
    for (const auto& [status, refreshes] : {std::pair{200, true}, {500, true}, {204, false}}) {
        // Both the recorded requests and the counter start afresh in each round. Otherwise the
        // counts of the 200 round would carry over into the 500 round.
        server.ClearReceived();
        answered = 0;
        server.Inject(Fault::Status(status), {.message = eRegisterForTournament});
        EXPECT_EQ(static_cast<int>(Register("t1")), status);
        EXPECT_EQ(server.Received(eGetProfileDetails).size(), refreshes ? 1u : 0u) << status;
        EXPECT_EQ(server.Received(eGetPlayerBalanceData).size(), refreshes ? 1u : 0u) << status;
        EXPECT_EQ(answered, 1) << "every answer counts one tournament played";
    }
}

TEST_F(Tournaments, TheRankReportedIsThePlayersFirstRow) {
    std::vector<std::int64_t> reported;
    Client().OnRankReached.Add(&Manager(), [&](std::int64_t rank) { reported.push_back(rank); });
    Manager().Contest().SetActiveTournament(json::Deserialize<TournamentBasicDetails>(R"({"id": "t1"})"));
    // Replaces the server's reply to one score with the given rows, so that the test decides
    // where, and whether, the player appears in the leaderboard.
    const auto submitWithRows = [&](json::Value rows) {
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"leaderboard", std::move(rows)}})),
                      {.message = eSetLeaderboardNew});
        Client().SubmitTournamentScore(10, 5, 0, std::nullopt, 0, 0, {});
        Settle();
    };
    // No row belongs to the player, so there is no rank to report and the handler must stay
    // silent.
    submitWithRows(json::Parse(R"([{"user": "someone", "rank": 1}])"));
    EXPECT_TRUE(reported.empty());
    // The player has two rows, with ranks 4 and 6, and the first one counts. Expecting exactly one
    // entry also shows that the second row causes no further report. The doubled braces are
    // literal ones for fmt, and {0} is the player's id.
    submitWithRows(json::Parse(fmt::format(
        R"([{{"user": "someone", "rank": 1}}, {{"user": "{0}", "rank": 4}}, {{"user": "{0}", "rank": 6}}])", player)));
    EXPECT_THAT(reported, ElementsAre(4));
}

TEST_F(Tournaments, OneHistoryRowIsAnsweredOnlyForAReplyThatWentThrough) {
    Answer<TournamentHistoryDetail> empty, refused;
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "history": []})")),
                  {.message = eGetTournamentHistoryDetail});
    Client().GetTournamentsHistoryForID(1, 1, "t1", empty);
    Settle();
    // A reply that went through but holds no row still answers once, with success and no value. A
    // caller must therefore check for the value before using it.
    EXPECT_THAT(empty.statuses, ElementsAre(RequestStatus::eSuccess));
    EXPECT_FALSE(empty.reply.has_value());

    server.Inject(Fault::Status(404), {.message = eGetTournamentHistoryDetail});
    Client().GetTournamentsHistoryForID(1, 1, "t1", refused);
    Settle();
    // A refused request does not answer at all, so a caller waiting on this callback hears
    // nothing.
    EXPECT_TRUE(refused.statuses.empty());
}

TEST_F(Tournaments, APooledPrizeIsPaidAsItWasShown) {
    const std::string id = Open(R"({"type": 2, "entry_type": 4, "entry": 25, "w_per": 50, "t_fee": 10, "residents": 16,
                                    "p_reward": [{"min": 1, "max": 100, "count": 3}]})");
    Register(id);
    Client().SetLeaderboardNew(id, 9'000'000, 60, 0, std::nullopt, 0, 0, {});
    // The details are fetched after the player has entered and scored, so the prize is worked out
    // from a field that already includes the player. The last argument asks for the prize of rank
    // 1.
    const int shown = Client().GetPooledTournamentPrizePoolForIndivisual(Fetch(id), 1);
    server.Advance(3700);
    // Requiring more than the entry of 25 keeps the next comparison from passing on two zeros.
    EXPECT_GT(shown, 25);
    // Reads the server's own wallet, so the amount the client displayed is compared with the money
    // really paid.
    EXPECT_EQ(server.WalletOf(player).winnings, shown);
}

TEST_F(Tournaments, AScoreCarriesTheLatestPointsOfItsPattern) {
    // Limits a pattern to two points. Of the three points sent below, the oldest, at time 1, is
    // dropped and those at 2 and 3 remain in order.
    server.ChangeSettings(json::Parse(R"({"score_time_points": 2})"));
    Manager().Config().UpdateSettings();
    Settle();
    for (const auto& [seconds, wholeSeconds] : {std::pair{42.5, 42}, {43.5, 44}}) {  // halves go to the even second
        Client().SetLeaderboardNew("t", 30, seconds, 0, std::vector<ScoreTimeHolder>{{1, 10}, {2, 20}, {3, 30}}, 0, 0,
                                   {});
        Settle();
        const json::Value body = LastBody(eSetLeaderboardNew);
        // The duration travels twice: unrounded at the top of the body, and as whole seconds
        // inside the play details. For 42.5 these are 42.5 and 42, for 43.5 they are 43.5 and 44.
        EXPECT_EQ(body["dur"], seconds);
        EXPECT_EQ(body["play_details"]["dur"], wholeSeconds);
        EXPECT_EQ(json::Write(body["play_details"]["play_ptrn"]), R"([{"time":2,"score":20},{"time":3,"score":30}])");
    }

    // A pattern that fits is sent whole, and a race without one sends its play without points.
    Client().SetLeaderboardNew("t", 30, 1, 0, std::vector<ScoreTimeHolder>{{1, 10}, {2, 20}}, 0, 0, {});
    Settle();
    EXPECT_EQ(LastBody(eSetLeaderboardNew)["play_details"]["play_ptrn"].Items().size(), 2u);
    Client().SetLeaderboardNew("t", 30, 1, 0, std::nullopt, 0, 0, {});
    Settle();
    EXPECT_FALSE(LastBody(eSetLeaderboardNew)["play_details"].Contains("play_ptrn"));

    // Signed out, a score goes nowhere and nobody is answered.
    Manager().Session().Logout();
    Settle();
    // Drops whatever was recorded up to the logout, so that the last check concerns this score
    // alone.
    server.ClearReceived();
    Answer<TournamentLeaderboard> signedOut;
    Client().SetLeaderboardNew("t", 30, 1, 0, std::nullopt, 0, 0, signedOut);
    Settle();
    EXPECT_TRUE(signedOut.statuses.empty());
    EXPECT_TRUE(server.Received(eSetLeaderboardNew).empty());
}

TEST_F(Tournaments, TheWholeHistoryNamesNoTournaments) {
    Client().GetTournamentsHistory(1, 20, std::nullopt, {});
    Settle();
    // Comparing the whole text fixes the order of the keys too, and shows that t_ids is left out
    // entirely rather than sent empty when no id is given.
    EXPECT_EQ(json::Write(LastBody(eGetTournamentHistoryDetail)),
              fmt::format(R"({{"account_id":"{}","game_id":"{}","page":1,"count":20}})", player, Manager().GameID()));
    Client().GetTournamentsHistoryForID(0, 1, "t7", {});
    Settle();
    EXPECT_EQ(LastBody(eGetTournamentHistoryDetail)["t_ids"], json::Value::List({"t7"}));
    // The recorded requests are not cleared between the two calls, so two balance requests mean
    // one for each.
    EXPECT_EQ(server.Received(eGetPlayerBalanceData).size(), 2u) << "each asks for the balance as well";
}

TEST_F(Tournaments, TimesCountFromTheStartInLocalTime) {
    const auto history = json::Deserialize<TournamentHistoryDetail>(R"({"start": 1000, "dur": 600, "deadline": 60})");
    // The start of 1000 and the duration of 600 give an end at 1600, so at 1601 the remaining time
    // is -1. It goes negative rather than stopping at zero.
    EXPECT_EQ(history.GetRemainingTime(LocalTime(1601)).TotalSeconds(), -1) << "one second after the end";
    // The deadline counts back from the end, not on from the start: 1600 less 60 is 1540.
    EXPECT_EQ(history.RegistrationEndDate(), LocalTime(1540));
    EXPECT_EQ(history.GetTimeTillStart(LocalTime(990)).TotalSeconds(), 10);
}

TEST(LeaderboardRow, IsWrittenFakeFirstAndNeverShowsTheOfficialBadge) {
    const LeaderboardElement row{
        .mId = "u7", .mName = "Asha", .mRank = 3, .mScore = 40, .mFakeEntry = true, .mOfficial = true};
    // The official flag is written as stored, although the accessor below answers false for the
    // same row. Changing one must not change the other.
    EXPECT_EQ(json::Write(json::ToValue(row)),
              R"({"fake":true,"user":"u7","name":"Asha","rank":3,"score":40,"official":true})");
    EXPECT_FALSE(row.Official());
}

TEST_F(Tournaments, TheServerChoosesTheFirstCashTournament) {
    Answer<FirstCashTournamentServerResponse> answer;
    Client().RegisterForFirstCashTournament(answer);
    Settle();
    ASSERT_TRUE(answer.IsOk());
    EXPECT_TRUE(answer->TournamentsStaticDetails().at(0).Registered());
}

TEST_F(Tournaments, TwoListsFetchTheirPartsAndLeaveOutWhatIsNotDescribed) {
    // The second id has no tournament behind it. It must be left out of the lists without holding
    // them up or failing them.
    const auto ids = json::Value::List({Open("{}"), "unknown"});
    // The reply carries ids without details, which makes each list fetch the parts separately. It
    // is injected twice because both lists ask for the ids.
    server.Inject(
        Fault::Reply(json::Value::Object({{"status", 200}, {"game_id", setup.mProductId}, {"tournaments", ids}})),
        {.message = eGetTournamentsIDsForCategories, .times = 2});
    Answer<TournamentsDetails> first, second;
    Store().GetTournamentsDetails(first);
    Store().GetTournamentsDetails(second);
    Settle();
    for (const auto* answer : {&first, &second}) {
        ASSERT_TRUE(answer->IsOk());
        // Both fetches are under way together and can see each other's updates, yet each must
        // answer exactly once.
        EXPECT_EQ(answer->statuses.size(), 1u);
        EXPECT_EQ((*answer)->Tournaments().size(), 1u);
    }
    EXPECT_FALSE(AnyFetcherListens());
}

TEST_F(Tournaments, AFetchThatCannotSucceedAnswersAndLeavesNoListener) {
    Answer<TournamentsDetails> refused, unknown, cancelled;
    server.Inject(Fault::Status(500), {.message = eGetTournamentsIDsForCategories});
    Store().GetTournamentsDetails(refused);
    Store().GetTournamentDetails("unknown", unknown);
    Settle();
    // A failed request for the ids still answers the caller, with an error status in the reply, so
    // nobody is left waiting.
    EXPECT_EQ(refused->Status(), ServerStatusCode::eUnAuthorized);
    EXPECT_EQ(unknown->Status(), ServerStatusCode::eNotFound);

    Store().GetTournamentsDetails(cancelled);
    // Logs out before Settle, while the fetch is still under way. The caller then gets a single
    // suspended answer, and the fetch must still remove its listeners.
    Manager().Session().Logout();
    Settle();
    EXPECT_THAT(cancelled.statuses, ElementsAre(RequestStatus::eSuspended));
    EXPECT_FALSE(AnyFetcherListens());
}

TEST_F(Tournaments, AbsurdFiguresFromTheServerHarmNothing) {
    // These are the largest and smallest 64-bit signed values. Adding to the one or subtracting
    // from the other overflows, so they probe the sums made from start, duration and deadline as
    // well as the prize figures.
    for (const char* figure : {"9223372036854775807", "-9223372036854775808"}) {
        const auto answerWith = [&](ServerMessageType kind, std::string_view data) {
            server.Inject(Fault::Reply(json::Parse(text::Replace(data, "#", figure))), {.message = kind});
        };
        answerWith(eSessionValidityCheck, R"({"status": 200, "server_time": #})");
        // The play counts add up to one more than a 32-bit signed integer can hold. A sum that
        // wrapped round would be negative and could make a veteran look like a new player, which
        // the FTUE check at the end rules out.
        answerWith(eGetProfileDetails, R"({"status": 200, "details": {"play_details": [
            {"t_played": 2147483647, "c_played": 2147483647}, {"t_played": 1, "c_played": 1}]}})");
        answerWith(eGetTournamentsIDsForCategories,
                   R"({"status": 200, "checksum": "#", "game_id": ")" + Manager().GameID() + R"(",
            "tournaments": ["T#"], "trn_details": [{"id": "T#", "registered": true, "type": 2, "entry": #, "w_per": #,
            "start": #, "dur": #, "deadline": #, "m_cnt": #, "p_cnt": #,
            "reward": [{"min": -2147483648, "max": 2147483647, "count": #, "type": 4}]}]})");
        // The server time and the profile are taken in before the list is fetched, so the list is
        // built with the absurd clock and play counts already in place.
        Manager().Session().IsSessionValid({});
        Manager().Run({ClientStep::eGetProfile});
        Settle();
        Answer<TournamentsDetails> list;
        Manager().TournamentLists().GetTournamentsDetails(list);
        Settle();

        ASSERT_TRUE(list.IsOk());
        const TournamentBasicDetails& tournament = list->Tournaments().at(0);
        EXPECT_FALSE(tournament.RegistrationEndDate().ToString("dd-MMM-yy").empty());
        // The reward covers ranks from -2147483648 to 2147483647. It must stay at most one entry;
        // writing it out rank by rank would give over four billion.
        EXPECT_LE(tournament.CombineRewardsAndSpecialRewards().size(), 1u);
        EXPECT_FALSE(Manager().Tournaments().GetPooledTournamentPrizePool(tournament, 100).empty());
        EXPECT_FALSE(Manager().IsFTUEMode());
    }
}

TEST_F(Tournaments, AFetchOutlastsAnExpiredSession) {
    Answer<TournamentsDetails> list;
    // The tokens expire before the fetch starts, so it cannot complete until the session has been
    // refreshed. Exactly one success at the end means that the caller was not told of the expiry
    // in between.
    server.ExpireTokens();
    Store().GetTournamentsDetails(list);
    Settle();
    Manager().Session().RefreshSession();
    Settle();
    EXPECT_THAT(list.statuses, ElementsAre(RequestStatus::eSuccess));
    EXPECT_TRUE(list.IsOk());
}

TEST_F(Tournaments, ANewPlayerAsksForTheFirstCashTournamentAndNamesNoCategories) {
    server.ChangeSettings(json::Parse(R"({"enable_frst_cash_trn": true})"));
    // The setting must have reached the client before the ids are asked for, since the request is
    // expected to carry frst_trn_req as true.
    Manager().Config().UpdateSettings();
    Settle();
    Store().GetTournamentsIDsForCategories();
    Settle();
    EXPECT_EQ(json::Write(LastBody(eGetTournamentsIDsForCategories)),
              fmt::format(R"({{"account_id":"{}","game_id":"{}","categories":[],"frst_trn_req":true,"ftue":true}})",
                          player, Manager().GameID()));
}

TEST_F(Tournaments, TheChecksumFollowsRepliesAndCampaigns) {
    // Sends one ids reply that has a checksum but lists no tournaments, and returns the checksum
    // the store then holds. The game named is not the one being played, which shows that checksums
    // are kept by game.
    const auto heldAfter = [&](const char* checksum) {
        server.Inject(
            Fault::Reply(json::Value::Object({{"status", 200}, {"game_id", "other"}, {"checksum", checksum}})));
        Store().GetTournamentsIDsForCategories();
        Settle();
        return Store().GetChecksumForTournamentIds("other");
    };
    EXPECT_EQ(heldAfter("c5"), "empty");
    EXPECT_EQ(heldAfter("c6"), "Waiting");
    // Until this call the replies' own checksums are not kept: c5 leaves "empty" and c6 leaves
    // "Waiting". After it, c7 is stored as it came, and a repeat leaves it unchanged.
    Store().UpdateChecksumForTournamentCategories(std::nullopt, TournamentStore::kCampaignChecksum);
    EXPECT_EQ(heldAfter("c7"), "c7");
    EXPECT_EQ(heldAfter("c7"), "c7");
}

TEST_F(Tournaments, AnUnchangedChecksumKeepsTheHeldIdsAndEachGameKeepsItsOwnPart) {
    std::vector<std::vector<std::string>> announced;
    Store().OnTournamentIdsForGameUpdate.Add(
        &Manager(), [&](const std::string&, const TournamentStore::Ids& ids) { announced.push_back(ids); });
    for (const char* listed : {"a", "z"}) {
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200},
                                                        {"game_id", "other"},
                                                        {"checksum", "c5"},
                                                        {"tournaments", json::Value::List({listed})}})));
        Store().GetTournamentsIDsForCategories();
        Settle();
    }
    // The second reply lists "z" under the same checksum, c5. An equal checksum means nothing has
    // changed, so the held "a" is announced again and "z" is ignored.
    EXPECT_THAT(announced, ElementsAre(ElementsAre("a"), ElementsAre("a")));
    EXPECT_EQ(Store().GetChecksumForTournamentIds("other"), "c5");

    // A part is replaced only by one of the same game, and the replacement goes to the end.
    const auto part = [](const char* game, const char* description) {
        return json::Deserialize<TournamentStaticDetails>(
            fmt::format(R"({{"id": "t1", "game": "{}", "desc": "{}"}})", game, description));
    };
    Store().StoreTournamentStaticDetails(part("g1", "first"), false);
    Store().StoreTournamentStaticDetails(part("g2", "second"), false);
    EXPECT_EQ(Store().GetTournamentStaticDetail("t1")->Description(), "first");
    Store().StoreTournamentStaticDetails(part("g1", "third"), false);
    // The lookup returns the earliest part with the id. The order was g1 "first", g2 "second";
    // replacing g1 makes it g2 "second", g1 "third", so the answer changes although the g2 part
    // was not touched.
    EXPECT_EQ(Store().GetTournamentStaticDetail("t1")->Description(), "second");
}

TEST_F(Tournaments, AnIdsReplyWithTheDetailsAnswersAListWithoutFurtherReplies) {
    const auto listWith = [&](const char* rest) {
        server.Inject(Fault::Reply(json::Parse(fmt::format(R"({{"status": 200, "game_id": "{}", "checksum": "c1"{}}})",
                                                           Manager().GameID(), rest))),
                      {.message = eGetTournamentsIDsForCategories});
        // Both detail requests are set to fail. A list that depended on either reply could not
        // come out with success and eOk.
        server.Inject(Fault::Status(500), {.message = eGetTournamentStaticDetails});
        server.Inject(Fault::Status(500), {.message = eGetTournamentsDynamicDetails});
        Answer<TournamentsDetails> list;
        Store().GetTournamentsDetails(list);
        Settle();
        EXPECT_THAT(list.statuses, ElementsAre(RequestStatus::eSuccess));
        EXPECT_EQ(list->Status(), ServerStatusCode::eOk);
        return list->Tournaments();
    };
    EXPECT_TRUE(listWith("").empty());
    // The reply's checksum c1 is not kept when it lists nothing. That matters for the next call,
    // which sends c1 again with two ids: had c1 been held, those ids would count as unchanged.
    EXPECT_EQ(Store().GetChecksumForTournamentIds(Manager().GameID()), "empty");

    // The details arrive as x2, x1 while the ids say x1, x2, so the order checked below can only
    // come from the ids.
    const auto listed = listWith(R"(, "tournaments": ["x1", "x2"],
        "trn_details": [{"id": "x2", "name": "Two", "p_cnt": 3}, {"id": "x1", "name": "One"}])");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Name(), "One") << "in the order of the ids";
    EXPECT_EQ(listed[1].CurrentParticipatesCount(), 3);
    EXPECT_TRUE(server.Received(eGetTournamentStaticDetails).empty());
}

TEST_F(Tournaments, AnExpiredSessionForgetsTheListedIds) {
    server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"game_id", "other"}, {"checksum", "c5"}})));
    Store().GetTournamentsIDsForCategories();
    Settle();
    // Makes sure that something is held first; otherwise the final check would pass without
    // anything having been forgotten.
    ASSERT_FALSE(Store().GetChecksumForTournamentIds("other").empty());

    server.ExpireTokens();
    Manager().Session().IsSessionValid({});
    Settle();
    EXPECT_EQ(Store().GetChecksumForTournamentIds("other"), "");
}

TEST_F(Tournaments, StaticPartsComeFromMemoryOrAtOnceFromTheLastRun) {
    server.ChangeSettings(json::Parse(R"({"cache_trn_enabled": true})"));
    Manager().Config().UpdateSettings();
    const std::string id = Open(R"({"desc": "Cached"})");
    Fetch(id);
    Fetch(id);
    // Two fetches cause one request, because the second takes the static part from memory.
    EXPECT_EQ(server.Received(eGetTournamentStaticDetails).size(), 1u);

    Restart();
    std::vector<std::string> announced;
    Store().OnTournamentStaticDetailUpdate.Add(&Manager(),
                                               [&](const auto& part) { announced.push_back(part.Description()); });
    Store().GetTournamentsStaticDetails({id});
    // Checked before Settle on purpose: the part kept from the last run is announced within the
    // call itself. The server's reply then announces it a second time, so handlers must cope with
    // repeats.
    EXPECT_THAT(announced, ElementsAre("Cached"));
    Settle();
    EXPECT_THAT(announced, ElementsAre("Cached", "Cached"));
}

TEST_F(Tournaments, EnteredOnesRemindOnceWhileTheAppIsClosed) {
    const std::string running = Open(R"({"name": "Running", "dur": 7200})");
    Register(running);
    Register(Open(fmt::format(R"({{"name": "Later", "start": {}}})", server.Now() + 600)));
    // Lists the tournaments twice, as a player coming back to the screen would. The total of four
    // below shows that the second visit adds no reminders.
    for (int visit = 0; visit < 2; ++visit) {
        Store().GetTournamentsDetails({});
        Settle();
    }
    GoToBackground();

    std::map<std::string, std::int64_t> minutesByTitle;
    for (const auto& each : scheduler->scheduled) {
        // Adding 30 before dividing rounds to the nearest minute, so a few seconds of elapsed time
        // do not matter: 6598 seconds still count as 110 minutes.
        minutesByTitle[each.mTitle] = (each.mSecondsAfterToTrigger + 30) / 60;
        EXPECT_EQ(each.mUniqueId, "") << each.mTitle;
    }
    // Counted on the list itself, since the map would merge two reminders with the same title and
    // hide a duplicate.
    EXPECT_EQ(scheduler->scheduled.size(), 4u);
    EXPECT_EQ(minutesByTitle["Later has started"], 10);
    // The tournament lasts 7200 seconds, and ten minutes before its end is 6600 seconds, or 110
    // minutes. The notice that it has ended follows two minutes after the end, at 7320 seconds or
    // 122 minutes.
    EXPECT_EQ(minutesByTitle["Running ends in 10 minutes"], 110);
    EXPECT_EQ(minutesByTitle["Running has ended"], 122);
    EXPECT_TRUE(minutesByTitle.contains("The canal is calling"));
    // The extra data is JSON text that carries the tournament's id, so a reminder can be traced
    // back to its tournament.
    EXPECT_EQ(json::Parse(scheduler->scheduled.at(0).mExtraData.value().Data())["id"], running);

    ReturnToForeground();
    EXPECT_TRUE(scheduler->scheduled.empty());
}

TEST_F(Tournaments, OnlyTheRemindersBeforeTheEndNameTheirMinutes) {
    // Keys that no text table holds stand for themselves, so the patterns show through.
    server.ChangeSettings(json::Parse(R"({"ntfs": [
        {"id": 1, "type": 2, "dur": 0, "header": "{0} starts {1}", "desc": "d", "ticker": "t"},
        {"id": 1, "type": 2, "dur": 0, "header": "{0} begins", "desc": "d", "ticker": "t"},
        {"id": 2, "type": 3, "dur": 90, "header": "{0} ends in {1}", "desc": "d", "ticker": "t"},
        {"id": 3, "type": 4, "dur": 0, "header": "{0} ended {1}", "desc": "d", "ticker": "t"}]})"));
    Manager().Config().UpdateSettings();
    Settle();
    Register(Open(R"({"name": "Running", "dur": 7200})"));
    Register(Open(fmt::format(R"({{"name": "Later", "start": {}}})", server.Now() + 600)));
    Store().GetTournamentsDetails({});
    Settle();
    GoToBackground();

    std::vector<std::string> titles;
    for (const auto& each : scheduler->scheduled) titles.push_back(each.mTitle);
    // The 90 seconds before the end become one whole minute in the title. The start and result
    // titles keep {1} unfilled, as only the reminder before the end is given a second value. Two
    // entries sharing id 1 and type 2 both go out, so neither replaces the other.
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Later starts {1}", "Later begins", "Running ends in 1",
                                                      "Running ended {1}"));
}

// Half an hour before the end, the ten-minute reminder still lies ahead and the hour's is past; the result notice comes
// two minutes after the end.
TEST_F(Tournaments, ARunningTournamentRemindsOnlyOfWhatLiesAhead) {
    server.ChangeSettings(json::Parse(R"({"ntfs": [
        {"id": 2, "type": 3, "dur": 600, "header": "{0} ends in {1}", "desc": "d", "ticker": "t"},
        {"id": 4, "type": 3, "dur": 3600, "header": "{0} ends in {1}", "desc": "d", "ticker": "t"},
        {"id": 3, "type": 4, "dur": 0, "header": "{0} has ended", "desc": "d", "ticker": "t"}]})"));
    Manager().Config().UpdateSettings();
    Settle();
    Register(Open(R"({"name": "Running", "dur": 1800})"));
    Store().GetTournamentsDetails({});
    Settle();
    GoToBackground();

    std::vector<std::pair<std::string, std::int64_t>> minutesByTitle;
    for (const auto& each : scheduler->scheduled)
        minutesByTitle.emplace_back(each.mTitle, (each.mSecondsAfterToTrigger + 30) / 60);
    // The reminder due at 32 minutes is handed over before the one due at 20, so the order of
    // handing over is not the order in which they fire.
    EXPECT_THAT(minutesByTitle, ElementsAre(std::pair{"Running has ended", 32}, std::pair{"Running ends in 10", 20}));
}

TEST_F(Tournaments, AQueuedReminderIsHandedOverOnlyWhenDueInTwoSecondsOrMore) {
    const auto queue = [](std::string uniqueId, std::string title, double seconds) {
        Manager().Notifications().QueueNotificationsForSchedule(
            {.mUniqueId = std::move(uniqueId),
             .mTitle = std::move(title),
             .mScheduledDate = Manager().CurrentTime().AddSeconds(seconds),
             .mNotificationID = 900});
    };
    // Falls short of two seconds and is dropped. The 2.5 below is kept and handed over as 2, its
    // fraction cut off.
    queue("", "soon", 1.5);
    queue("", "later", 2.5);
    queue("", "later", 2.5);
    queue("u1", "first", 60);
    // Shares a unique id with the one before, and the first queued wins. An empty unique id does
    // not count as shared, which is why both copies of "later" go out.
    queue("u1", "second", 60);
    GoToBackground();

    std::vector<std::pair<std::string, std::int64_t>> handedOver;
    for (const auto& each : scheduler->scheduled) {
        // Going to the background may schedule other reminders as well, so only those queued here,
        // marked with 900, are compared.
        if (each.mNotificationID == 900) handedOver.emplace_back(each.mTitle, each.mSecondsAfterToTrigger);
    }
    EXPECT_THAT(handedOver, ElementsAre(std::pair{"later", 2}, std::pair{"later", 2}, std::pair{"first", 60}));
}

}  // namespace
}  // namespace wb::test
