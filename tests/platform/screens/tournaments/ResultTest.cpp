/*
 * Plays through the tournament result, prize breakup, finished and full leaderboard screens and
 * the history rows as a player would, and compares what they show with the test server's own
 * records. A test sets up a tournament, often injects the server's next reply, performs the action
 * that sends the request, lets things come to rest, and then reads labels by their path. That
 * order matters, because a reply has to be waiting before the screen asks for it. SetUp makes one
 * tournament that most tests share through its id. A second fixture builds on the first and adds a
 * large field of players with known scores, so that paging can be checked by arithmetic.
 */
#include "engine/text/Text.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "tests/support/tournaments/TournamentTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using Message = ServerMessageType;
using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Rank 1 wins 50 and ranks 2 and 3 win 10, so with 20 places the ranks 4 to 20 win nothing.
// Several tests rely on these numbers and on the duration of 600 seconds, which they skip to end
// the tournament, so a change here reaches far.
constexpr std::string_view kCup = R"({"name": "Cup", "dur": 600, "m_cnt": 20, "residents": 4,
    "reward": [{"min": 1, "max": 1, "type": 4, "count": 50}, {"min": 2, "max": 3, "type": 4, "count": 10}],
    "s_reward": [{"min": 1, "max": 1, "type": 64, "count": 2, "tier": 1, "c_ptnr": 1}]})";
// High enough to beat the four residents, which the tests that expect rank 1 depend on.
constexpr int kWinningScore = 900'000;

class ResultTest : public test::TournamentTest {
protected:
    // The base has to be set up first, since Add and Enter work on its server and player. Entering
    // also creates the entry that ServerScore reads.
    void SetUp() override {
        TournamentTest::SetUp();
        cup = Add(kCup);
        Enter(cup);
    }

    // Reads the entry from the server's database and not from the screen, so a test can tell a
    // score that was stored from one that is only shown. The result is -1 while the entry holds no
    // score yet, which is how the tests recognise a submission that did not arrive. It needs the
    // entry made by Enter, because it takes the first row without looking whether there is one.
    std::int64_t ServerScore() {
        const auto rows = server.Query(
            fmt::format("SELECT score FROM entries WHERE tournament = '{}' AND account = '{}'", cup, player));
        return rows.Items().at(0)["score"].AsInt(-1);
    }

    // Changing the server is only half of it: the trip to the background and back gives the client
    // the occasion to take up the new settings, and Settle lets that finish before the test goes
    // on.
    void ChangeSettings(std::string_view changes) {
        server.ChangeSettings(json::Parse(changes));
        GoToBackground();
        ReturnToForeground();
        Settle();
    }

    // The history's result screen over the list, its small leaderboard answered with these rows.
    void OpenWithLeaderboard(json::Value rows) {
        // The reply is put in place before the screen opens, because opening is what sends the
        // request. The count of 40 is larger than the rows given, as it is for a small cut of a
        // bigger board.
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", 40}, {"leaderboard", rows}})),
                      {.message = Message::eGetLeaderboard});
        ShowList();
        Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = cup, .mTournamentDetails = Details(cup)});
        Rest();
    }

    std::string cup;
};

TEST_F(ResultTest, SubmitsTheRaceShowsItsRankAndPlaysAgain) {
    FinishRace(cup, kWinningScore);
    // Checked before Rest, while the submission is still unanswered: the buttons that need the
    // player's standing stay locked until then.
    EXPECT_FALSE(CanTap("leaderboard") || CanTap("prizeBreakup"));
    Rest();
    EXPECT_TRUE(Find<SDKUserInterface>("TournamentRowsPage").MainCanvas().IsEnabled())
        << "the menu stays drawn beneath";
    EXPECT_EQ(ServerScore(), kWinningScore);
    EXPECT_EQ(Count("MiniatureLeaderboardEntry"), 2);
    EXPECT_THAT(VisibleText("MiniatureLeaderboardEntry[0]"), testing::AllOf(HasSubstr("#1"), HasSubstr("You\n")));

    Tap("prizeBreakup");
    EXPECT_EQ(TextOf("PrizeBreakupItem[0]/myRank"), "Your rank : #1");
    // The prize table ends at rank 3 and the tournament has 20 places, so the third group is made
    // of the ranks that are left, 4 to 20.
    EXPECT_EQ(TextOf("PrizeBreakupItem[2]/rank"), "Rank 4 - 20");
    Back();
    Tap("playAgain");
    Rest();
    // Only a race started from a screen is recorded in races. FinishRace adds nothing to it, so
    // this single element is the press on play again.
    EXPECT_THAT(races, ElementsAre(cup));

    // A worse second score tells the two labels apart: the latest follows the race while the best
    // stays at 900000.
    FinishRace(cup, 7);
    Rest();
    EXPECT_EQ(TextOf("latestScore"), "7");
    EXPECT_EQ(TextOf("bestScore"), "900000");
    Tap("TournamentResultUI/close");
    EXPECT_TRUE(Top() == eMainMenu && !Host().ActiveTournament());
}

TEST_F(ResultTest, AnExpiredSubmissionIsSentAgainWithTheRealScoreOnce) {
    // The refusal is used up by the first submission, so the one sent after the refresh gets
    // through.
    server.Inject(Fault::Status(401), {.message = Message::eSetLeaderboardNew});
    FinishRace(cup, 1234);
    Rest();
    // The refused score must not have reached the entry, which still reads as having none.
    EXPECT_EQ(ServerScore(), -1);
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_EQ(ServerScore(), 1234);
    EXPECT_EQ(TextOf("latestScore"), "1234");

    // A second expiry, caused by a balance request that has nothing to do with the score.
    // Refreshing after it must not submit again, so the count stays at 2: the refused submission
    // and the one that replaced it.
    server.ExpireTokens();
    Host().GetBalanceInfo();
    Rest();
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_EQ(server.Received(Message::eSetLeaderboardNew).size(), 2);
    EXPECT_EQ(TextOf("bestScore"), "1234");
}

TEST_F(ResultTest, TheScoreSurvivesAnExpiryUnderAnotherScreen) {
    server.Inject(Fault::Status(401), {.message = Message::eSetLeaderboardNew});
    FinishRace(cup, 1234);
    // There is no Rest after the race, so the dialog already covers the result when the expiry is
    // dealt with. The result screen has to keep its score although it is no longer on top.
    Show(eSimpleDialogUI);
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    EXPECT_EQ(ServerScore(), 1234);
}

TEST_F(ResultTest, ARaceThatOutlastsItsTournamentIsNotSubmittedAndLeadsHome) {
    // Skips exactly the duration of the tournament, so it is over by the time the race finishes.
    SkipTime(600);
    FinishRace(cup, 1234);
    Rest();
    EXPECT_THAT(server.Received(Message::eSetLeaderboardNew), IsEmpty());
    // The timer label is empty until its first tick, so a second has to run before it can be read.
    RunFor(1);
    EXPECT_EQ(TextOf("timer"), "Tournament ended");
    EXPECT_EQ(TextOf("bestScore"), "0");
    TapText("Home");
    // Home leaves the SDK altogether, which is why the top is eNone here and not the main menu
    // that close leads to.
    EXPECT_TRUE(Top() == eNone && races.empty() && !Host().ActiveTournament());
}

// Listens for the rank event and keeps the three numbers the test compares, one entry for each
// event in the order they came.
struct RankWitness : Tracked, IMirvoSDKEventObserver {
    void OnTournamentRankSecured(const TournamentBasicDetails&, std::int64_t inRank, std::int64_t inScore,
                                 std::int64_t inBestScore, TimeSpan, bool, const std::string&, const std::string&,
                                 double) override {
        heard.push_back({inRank, inScore, inBestScore});
    }

    std::vector<std::array<std::int64_t, 3>> heard;  // rank, score, best score
};

TEST_F(ResultTest, TheRankIsReportedForAnyListAlsoAfterThePlayerLeftButNotForAReplyWithoutOne) {
    const auto ranks = std::make_shared<RankWitness>();
    Host().RegisterForMirvoSDKEvents(ranks);
    // The reply has a leaderboard, but an empty one. That still counts as an answer and is
    // reported, with rank -1 and a best score of 0.
    server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"leaderboard", json::Value::List()}})),
                  {.message = Message::eSetLeaderboardNew});
    FinishRace(cup, 1234);
    Rest();
    EXPECT_EQ(TextOf("bestScore"), "0");
    // A bare status with no leaderboard at all must raise no event. Together with the empty list
    // before it and the held reply after it, that makes two events for three races.
    server.Inject(Fault::Status(200), {.message = Message::eSetLeaderboardNew});
    FinishRace(cup, 1234);
    Rest();
    EXPECT_EQ(TextOf("bestScore"), "0");

    // The wait is cut short only while the reply is held back, and is put back to 20 seconds
    // before the Rest that needs the answer.
    patience = std::chrono::milliseconds(50);
    server.Inject(Fault::Hold(), {.message = Message::eSetLeaderboardNew});
    FinishRace(cup, 777);
    // The player leaves while the submission is still open. Clearing the faults then lets it be
    // answered, and the event has to come although its screen has been closed.
    Tap("TournamentResultUI/close");
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    // An assertion that stops the test, since the lines below index both events.
    ASSERT_EQ(ranks->heard.size(), 2u);
    EXPECT_EQ(ranks->heard[0], (std::array<std::int64_t, 3>{-1, 1234, 0}));
    EXPECT_EQ(ranks->heard[1][1], 777);
    // The best score in the event is the server's, so it is compared with the database and not
    // with a number written here.
    EXPECT_EQ(ranks->heard[1][2], ServerScore());
}

TEST_F(ResultTest, TheTimerIsFirstWrittenWithinASecondOfOpening) {
    FinishRace(cup, 1234);
    ASSERT_EQ(Top(), eTournamentResultUI);
    // The text comes from the tick that runs once a second and not from the opening itself, so
    // right after the race the label is still empty.
    EXPECT_EQ(TextOf("timer"), "");
    RunFor(1);
    EXPECT_THAT(TextOf("timer"), HasSubstr("Tournament ends in "));
}

TEST_F(ResultTest, ThePlayerCanLeaveAfterAFailedStartOrAnUnknownTournament) {
    // With a rating count of 0 no prompt may come up over the result, since the taps and the Back
    // below need the result on top.
    ChangeSettings(R"({"max_rating_count": 3, "trnt_rating_count": 0})");
    FinishRace(cup, 1234);
    Rest();
    // The start of a race begins with the session check, so refusing it makes play again fail
    // before any race is started.
    server.Inject(Fault::Status(401), {.message = Message::eSessionValidityCheck});
    Tap("playAgain");
    Rest();
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    // After a failed start the screen must be free again, so Back has to work as it does on a
    // fresh result.
    Back();
    EXPECT_EQ(Top(), eMainMenu);

    // No tournament has this id, so the screen must say that it is unavailable and not go on
    // loading. It must also still let itself be closed.
    Show(eTournamentResultUI, TournamentResultPushNotification{"gone", SDK().GameID()});
    EXPECT_TRUE(IsShown("unavailable") && !IsShown("loading") && !CanTap("chat"));
    EXPECT_EQ(TextOf("playAgain"), "Play again");
    Tap("TournamentResultUI/close");
    // Neither the refused start nor the unknown tournament may have led to a race.
    EXPECT_TRUE(Top() == eMainMenu && races.empty());
}

// The press stops the game's name and the wallet where they stand, and a second press while the first start is under
// way leaves close locked until that start has answered.
TEST_F(ResultTest, PlayAgainFreezesTheWalletAndASecondPressWaitsForTheFirstStart) {
    FinishRace(cup, 1234);
    Rest();
    // Read before the press, so that the label can be compared with what it showed at that moment.
    const std::string cash = TextOf("TournamentResultUI/wallet/cash");
    patience = std::chrono::milliseconds(50);
    // Holding the session check keeps the first start under way for as long as the test needs to
    // press again and to try close.
    server.Inject(Fault::Hold(), {.message = Message::eSessionValidityCheck});
    Tap("playAgain");
    // Raised by hand, so the label would change at once if the screen still followed the wallet.
    Host().OnBalanceUpdate.Raise(WalletBalanceInfo{.mCashDeposit = 777});
    EXPECT_EQ(TextOf("TournamentResultUI/wallet/cash"), cash);
    Tap("playAgain");
    Tap("TournamentResultUI/close");
    EXPECT_EQ(Top(), eTournamentResultUI);
    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Rest();
    // Two presses lead to one race, not two.
    EXPECT_THAT(races, ElementsAre(cup));

    // A new race opens the result again, and this opening has to listen to the wallet afresh.
    FinishRace(cup, 5);
    Rest();
    Host().OnBalanceUpdate.Raise(WalletBalanceInfo{.mCashDeposit = 777});
    EXPECT_EQ(TextOf("TournamentResultUI/wallet/cash"), "777") << "the next opening follows the wallet again";
}

TEST_F(ResultTest, TheRatingPromptComesEverySoManyRacesAndOnlySoOften) {
    // A prompt is due every second race and at most once. Race 1 shows the result, race 2 the
    // prompt, race 3 the result, and race 4 would be due again but the one prompt is already used,
    // which gives the sequence below.
    ChangeSettings(R"({"max_rating_count": 1, "trnt_rating_count": 2})");
    for (const UserinterfaceType top : {eTournamentResultUI, eFeedBack, eTournamentResultUI, eTournamentResultUI}) {
        FinishRace(cup, 1234);
        Rest();
        EXPECT_EQ(Top(), top);
    }
}

// The history's result offers the promotion by its own settings row and display count, and never the rating prompt,
// which a race's result offers at every race here.
TEST_F(ResultTest, TheHistorysResultCountsItsOwnPromotionsAndNeverAsksForARating) {
    // The rating prompt is due at every race and has a maximum of 9, so only the kind of result
    // can hold it back. The two promotion rows differ in frequency, which shows whether each
    // screen uses its own.
    ChangeSettings(R"({"max_rating_count": 9, "trnt_rating_count": 1,
                       "promo_freq": [{"ui": 27, "freq": 2}, {"ui": 5, "freq": 1}]})");
    UserPreference& preference = SDK().CurrentUserPreference();
    std::string seen;
    for (int display = 1; display <= 4; ++display) {
        ShowList();
        Show(eTournamentResultUIFromHistory,
             TournamentResultUIData{.mID = cup, .mTournamentDetails = Details(cup), .mLatestScore = -1});
        Rest();
        // Builds a picture of the four displays. A promotion at every second one reads "-+-+".
        seen += Top() == ePromoUI ? "+" : "-";
        if (Top() == ePromoUI) {
            EXPECT_EQ(TextOf("PromoUI/header"), GetLocalizedString("promo_header_history"));
            Stack().OnClose({});
            Rest();
        }
        EXPECT_EQ(Top(), eTournamentResultUIFromHistory);
        // Opening the history's result does not count as a race. The only races are those after
        // displays 2 and 4, so the count is 0 at displays 1 and 2, and 1 at displays 3 and 4.
        EXPECT_EQ(preference.GetTournamentPlayedCountForGame(SDK().GameID()), (display - 1) / 2);

        // Odd displays go straight on to the next, so there are two races in all.
        if (display % 2 != 0) continue;
        // A race's result between them takes its own count, its own promotion and a rating prompt.
        FinishRace(cup, 100);
        Rest();
        std::vector<UserinterfaceType> above;
        EXPECT_EQ(TextOf("PromoUI/header"), GetLocalizedString("promo_header_game"));
        // Closes whatever stands over the result and notes it. The limit of 3 ends the loop if the
        // result never comes back to the top.
        while (Top() != eTournamentResultUI && above.size() < 3) {
            above.push_back(Top());
            Stack().OnClose({});
            Rest();
        }
        // The promotion and the prompt both have to appear. The header check above already fixes
        // that the promotion is on top.
        EXPECT_THAT(above, testing::UnorderedElementsAre(ePromoUI, eFeedBack));
    }
    EXPECT_EQ(seen, "-+-+");
    // The two kinds of result keep separate display counts, 4 from the history and 2 from races.
    // With a shared count the races in between would shift the history's promotions.
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eTournamentResultUIFromHistory), 4);
    EXPECT_EQ(Host().GetNumberOfTimesUIDisplayed(eTournamentResultUI), 2);
}

TEST_F(ResultTest, PlayAgainStartsTheTournamentThatIsShown) {
    const TournamentBasicDetails other = Details(Seeded("free"));
    // A different tournament is made active on purpose. Play again has to start the one on the
    // screen and not the active one.
    Host().SetActiveTournament(&other);
    Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = cup, .mTournamentDetails = Details(cup)});
    // No latest score was handed over, so the label shows a dash. It does the same for an explicit
    // -1.
    EXPECT_EQ(TextOf("latestScore"), "-");
    Tap("playAgain");
    Rest();
    EXPECT_THAT(races, ElementsAre(cup));
}

// A running tournament's standing from the history submits nothing, shows no latest score, and its close leaves no
// tournament active.
TEST_F(ResultTest, TheHistorysStandingOnlyFetchesAndItsCloseClearsTheActiveTournament) {
    const TournamentBasicDetails shown = Details(cup);
    Host().SetActiveTournament(&shown);
    Show(eTournamentResultUIFromHistory,
         TournamentResultUIData{.mID = cup, .mTournamentDetails = Details(cup), .mLatestScore = -1});
    Rest();
    EXPECT_EQ(TextOf("latestScore"), "-");
    EXPECT_THAT(server.Received(Message::eSetLeaderboardNew), IsEmpty());
    // One fetch and no submission: a standing from the history only reads from the server.
    EXPECT_THAT(server.Received(Message::eGetLeaderboard), testing::SizeIs(1));
    Tap("TournamentResultUIFromHistory/close");
    EXPECT_EQ(Host().ActiveTournament(), nullptr);
}

TEST_F(ResultTest, TheRowsWearThePlayersLookByTheirIdOrInTheMiddle) {
    // The id "me" is replaced by the signed-in player's account id when the reply is built, since
    // that id is not known when the table is written.
    struct Row {
        std::string id;
        int rank, score;
    };
    struct Case {
        std::vector<Row> rows;
        int mine;  // the row that reads "You"
        std::string best;
    };
    // In the third case the reply lists rank 2 before rank 1. The screen sorts them, so the
    // player's row moves to index 0 and the best score is 500. In the fourth neither id is the
    // player's, so index 1 is taken and its 300 becomes the best score, whereas three unknown rows
    // leave a dash.
    const Case cases[] = {
        // Three rows of others: the middle one wears the look, and no entry is taken for the player.
        {{{"x", 1, 500}, {"y", 2, 400}, {"z", 3, 300}}, 1, "-"},
        {{{"me", 1, 500}, {"y", 2, 400}, {"z", 3, 300}}, 0, "500"},
        // Two rows in rank order: the first when it is the player's, else the second whatever its id.
        {{{"y", 2, 400}, {"me", 1, 500}}, 0, "500"},
        {{{"y", 1, 400}, {"z", 2, 300}}, 1, "300"},
        {{{"y", 5, 400}}, 0, "400"},
    };
    for (const Case& each : cases) {
        // The loop goes over the array by reference, so the difference of the addresses is the
        // index of the case. A copied element would break this.
        SCOPED_TRACE(&each - cases);
        json::Value rows = json::Value::List();
        for (const Row& row : each.rows) {
            rows.Push(json::Value::Object({{"user", row.id == "me" ? player : row.id},
                                           {"name", "Rider " + row.id},
                                           {"rank", row.rank},
                                           {"score", row.score}}));
        }
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", 40}, {"leaderboard", rows}})),
                      {.message = Message::eGetLeaderboard});
        ShowList();
        Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = cup, .mTournamentDetails = Details(cup)});
        Rest();
        // Stops here if the number of rows is wrong, because the loop below looks each one up by
        // its index.
        ASSERT_EQ(Count("MiniatureLeaderboardEntry"), std::ssize(each.rows));
        for (int index = 0; index < std::ssize(each.rows); ++index) {
            const std::string text = VisibleText(fmt::format("MiniatureLeaderboardEntry[{}]", index));
            // The line break closes the name, so a caption that merely begins with the same word,
            // such as "You can win", is not taken for it.
            EXPECT_EQ(text.find("You\n") != std::string::npos, index == each.mine) << text;
            // Every rank here wins something, but only the player's row says so.
            EXPECT_EQ(IsShown(fmt::format("MiniatureLeaderboardEntry[{}]/youCanWin", index)), index == each.mine);
        }
        EXPECT_EQ(TextOf("bestScore"), each.best);
    }
}

// Three rows that do not name the player leave their entry and best score as the last display of that tournament
// had them; those of another tournament are never shown.
TEST_F(ResultTest, ThePlayersBestScoreStaysForItsTournamentWhenRowsDoNotNameThem) {
    // Prepares the next leaderboard reply. Ranks follow the order of the ids and each rank costs
    // 100, so the three rows score 500, 400 and 300.
    const auto rowsOf = [&](std::vector<std::string> ids) {
        json::Value rows = json::Value::List();
        int rank = 0;
        for (const std::string& id : ids) {
            ++rank;
            rows.Push(json::Value::Object({{"user", id == "me" ? player : id},
                                           {"name", "Rider " + id},
                                           {"rank", rank},
                                           {"score", 600 - 100 * rank}}));
        }
        server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", 40}, {"leaderboard", rows}})),
                      {.message = Message::eGetLeaderboard});
    };
    // Goes back to the list first, so that each result is a fresh opening and sends its own
    // request.
    const auto open = [&](const std::string& id) {
        ShowList();
        Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = id, .mTournamentDetails = Details(id)});
        Rest();
    };
    // Has the same description as the shared tournament but an id of its own, so only the id can
    // keep their results apart.
    const std::string other = Add(kCup);
    Enter(other);

    // The player is second here, which makes the best score 600 - 2 * 100 = 400.
    rowsOf({"x", "me", "z"});
    open(cup);
    EXPECT_EQ(TextOf("bestScore"), "400");
    rowsOf({"x", "y", "z"});
    open(cup);
    EXPECT_EQ(TextOf("bestScore"), "400");
    // The remembered entry counts as the player's for the prize breakup too, so its button is open
    // although these rows do not name them.
    EXPECT_TRUE(CanTap("prizeBreakup"));
    rowsOf({"x", "y", "z"});
    open(other);
    // The 400 belongs to the first tournament. Nothing is known of the player in this one, so the
    // score is a dash and the breakup stays locked.
    EXPECT_EQ(TextOf("bestScore"), "-");
    EXPECT_FALSE(CanTap("prizeBreakup"));
}

TEST_F(ResultTest, ARowShowsWhatItsRankCanWin) {
    struct Case {
        std::string rewards, first, note, second;
    };
    const std::string coupon = R"("s_reward": [{"min": 1, "max": 1, "type": 64, "count": 1, "tier": 1}])";
    // The same 0.5 is treated in two ways: in the first case it vanishes and the special coupon
    // moves up with its tier as a note, while in the second it is shown cut to 0. In the last,
    // 12.5 keeps its fraction and pushes the coupon to the second slot.
    for (const Case& rank : {
             // Less than one of the reward table's currency is nothing, and the special prize takes its place.
             Case{R"("reward": [{"min": 1, "max": 1, "type": 4, "count": 0.5}], )" + coupon, "Coupon", "Gold coupon"},
             // A token or cash pool shows what the rank wins of it, which may be nothing.
             Case{R"("reward": [{"min": 1, "max": 1, "type": 2, "count": 0.5}])", "0"},
             Case{R"("reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet"}])", "Helmet"},
             Case{R"("reward": [{"min": 1, "max": 1, "type": 4, "count": 12.5}], )" + coupon, "12.5", "", "Coupon"},
         }) {
        // With no residents the player is alone and holds rank 1, the one rank these tables pay.
        // The doubled braces are fmt's way of writing a single one.
        const std::string id = Add(fmt::format(R"({{"residents": 0, {}}})", rank.rewards));
        Enter(id, 10);
        ShowList();
        Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = id, .mTournamentDetails = Details(id)});
        EXPECT_EQ(TextOf("MiniatureLeaderboardEntry/first/amount"), rank.first) << rank.rewards;
        // A hidden note is read as empty text, so one column of the table covers both its text and
        // whether it is shown.
        EXPECT_EQ(IsShown("MiniatureLeaderboardEntry/first/note") ? TextOf("MiniatureLeaderboardEntry/first/note") : "",
                  rank.note);
        EXPECT_EQ(IsShown("MiniatureLeaderboardEntry/second") ? TextOf("MiniatureLeaderboardEntry/second/amount") : "",
                  rank.second);
        // A special prize beside the normal one goes by its currency, without its tier.
        EXPECT_FALSE(IsShown("MiniatureLeaderboardEntry/second/note"));
        EXPECT_TRUE(IsShown("youCanWin"));
    }
}

// The placeholder that stands for the player before any rank shows no prize and leaves the caption as it was.
TEST_F(ResultTest, APlaceholderRowLeavesTheCaptionAsItWas) {
    // This first opening brings the caption up, so that the second has something to leave alone.
    // The assertion after it makes sure that it did.
    json::Value ranked = json::Value::List();
    ranked.Push(json::Value::Object({{"user", player}, {"name", "Rider"}, {"rank", 1}, {"score", 500}}));
    OpenWithLeaderboard(ranked);
    ASSERT_TRUE(IsShown("MiniatureLeaderboardEntry/youCanWin"));
    OpenWithLeaderboard(json::Value::List());
    // An empty leaderboard still yields one row, the placeholder for the player.
    ASSERT_EQ(Count("MiniatureLeaderboardEntry"), 1);
    EXPECT_FALSE(IsShown("MiniatureLeaderboardEntry/rank"));
    EXPECT_FALSE(IsShown("MiniatureLeaderboardEntry/first"));
    EXPECT_TRUE(IsShown("MiniatureLeaderboardEntry/youCanWin"));
}

// Only another player's picture answers a tap, with their profile; the player's own and the placeholder's do nothing.
TEST_F(ResultTest, OnlyAnotherPlayersPictureOpensTheirProfile) {
    // This suite holds no profile screen: asking for one is told in the log.
    const auto tapPicture = [&](std::string_view row) {
        // Compares the tap sounds before and after, because a picture must be silent even when it
        // does open something.
        const int taps = PlayingTaps();
        Tap(fmt::format("{}/profile", row));
        EXPECT_EQ(PlayingTaps(), taps) << "no sound of its own";
        Rest();
        // The attempt to open the profile shows only as a line in the log, so that line is what
        // tells a tap that acted from one that did not.
        return Logged("There is no screen for eFriendsProfile");
    };
    OpenWithLeaderboard(json::Value::List());
    EXPECT_FALSE(tapPicture("MiniatureLeaderboardEntry")) << "the placeholder";

    // The player sits in the middle, so the list has a row of their own at index 1 and another
    // player's at index 2.
    json::Value rows = json::Value::List();
    rows.Push(json::Value::Object({{"user", "x"}, {"name", "Rider x"}, {"rank", 1}, {"score", 500}}));
    rows.Push(json::Value::Object({{"user", player}, {"name", "Rider"}, {"rank", 2}, {"score", 400}}));
    rows.Push(json::Value::Object({{"user", "z"}, {"name", "Rider z"}, {"rank", 3}, {"score", 300}}));
    OpenWithLeaderboard(rows);
    EXPECT_FALSE(tapPicture("MiniatureLeaderboardEntry[1]")) << "the player's own";
    // The one tap that does ask comes last, so its line in the log cannot reach the two checks
    // that expect none.
    EXPECT_TRUE(tapPicture("MiniatureLeaderboardEntry[2]"));
}

// A pooled tournament's row shows the rank's share of the pool for the players in, whatever its reward rows say.
TEST_F(ResultTest, APooledRowShowsTheRanksShareOfThePoolAlone) {
    // The reward and s_reward rows are there to be ignored. If they were used, rank 1 would show
    // the helmet or a second prize.
    const std::string id = Add(R"({"type": 2, "entry_type": 4, "entry": 10, "w_per": 50, "m_cnt": 20, "l_cnt": 1,
        "residents": 0, "dur": 600, "p_reward": [{"min": 1, "max": 20, "count": 1}],
        "reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet"}],
        "s_reward": [{"min": 1, "max": 1, "type": 64, "count": 1, "tier": 1}]})");
    Enter(id, 10);
    ShowList();
    Show(eTournamentResultUIFromHistory, TournamentResultUIData{.mID = id, .mTournamentDetails = Details(id)});
    // The expected share comes from the client's own calculation for rank 1, so the test checks
    // what the row displays and not the formula.
    const int share = SDK().Tournaments().GetPooledTournamentPrizePoolForIndivisual(Details(id), 1);
    // A share of 0 would make the comparison below pass without showing much, so the test insists
    // on a real amount.
    ASSERT_GT(share, 0);
    EXPECT_EQ(TextOf("MiniatureLeaderboardEntry/first/amount"), std::to_string(share));
    EXPECT_FALSE(IsShown("MiniatureLeaderboardEntry/first/note"));
    EXPECT_FALSE(IsShown("MiniatureLeaderboardEntry/second"));
    EXPECT_TRUE(IsShown("youCanWin"));
}

TEST_F(ResultTest, AHistoryRowMovesThroughItsSectionsEvenWhileHidden) {
    // The tournament starts after 5 seconds and runs for 10, short enough to pass through all its
    // sections in the test.
    const std::string brief = Add(R"({"starts_in": 5, "dur": 10, "deadline": 1})");
    Enter(brief);
    auto& list = ShowList();
    list.AddHistoryRow(History(brief));
    // A new row takes its first second at once, so it looks a second early, stays, and goes live at the start.
    ASSERT_TRUE(RunUntil([&] { return list.filed.back() == HistorySection::eLive; }));
    // By now the row has been filed three times. The count covers the two after the first, even
    // though one of them put it back into the same section.
    EXPECT_EQ(list.sectionChanges, 2);
    EXPECT_EQ(TextOf("play"), "Play");

    ui::Widget& row = Find("TournamentHistoryScrollItem");
    row.Hide();
    // 11 seconds outlast the 10 the tournament runs, so its end passes while the row is hidden.
    RunFor(11);
    row.Show();
    // Once shown again, the row has two frames to be found under completed, and it may have been
    // filed there only once.
    Frames(2);
    EXPECT_THAT(list.filed, ElementsAre(HistorySection::eYetToStart, HistorySection::eYetToStart, HistorySection::eLive,
                                        HistorySection::eCompleted));
    EXPECT_FALSE(IsShown("play"));
}

TEST_F(ResultTest, APrizeRowCountsAGoodieAndTellsOneCouponTier) {
    const std::string id = Add(R"({"residents": 0,
        "reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet"},
                   {"min": 2, "max": 2, "type": 64, "count": 1, "tier": 1}],
        "s_reward": [{"min": 2, "max": 2, "type": 64, "count": 1, "tier": 1}]})");
    Enter(id);
    // The goodie appears here by its amount, "1", while a leaderboard row names the same kind of
    // prize by its description.
    Show(ePrizeBreakupUI, History(id));
    EXPECT_EQ(TextOf("PrizeBreakupItem[0]/first/amount"), "1");
    EXPECT_EQ(TextOf("PrizeBreakupItem[1]/first/amount"), "Coupon");
    EXPECT_EQ(TextOf("PrizeBreakupItem[1]/first/note"), "Gold coupon");
    // Both coupons of rank 2 have a tier, but only the first slot tells it. The second is shown
    // without a note.
    EXPECT_TRUE(IsShown("PrizeBreakupItem[1]/second") && !IsShown("PrizeBreakupItem[1]/second/note"));
}

// The places that the table leaves out get a row of their own, and the player's rank marks its group alone.
TEST_F(ResultTest, ThePrizeBreakupEndsWithThePlacesThatWinNothingAndMarksThePlayersGroup) {
    // The percent sign is swapped for the player's rank before parsing. The table stops at rank 10
    // of 20, so the breakup has to add the group 11 to 20 itself.
    constexpr std::string_view kTable = R"({"id": "x", "m_cnt": 20, "rank": %,
        "reward": [{"min": 1, "max": 1, "type": 4, "count": 50}, {"min": 2, "max": 3, "type": 4, "count": 10},
                   {"min": 4, "max": 10, "type": 4, "count": 2.125}]})";
    struct Row {
        std::string rank, amount, ownRank;
    };
    // Rank 5 falls into the group 4 to 10 and marks that one alone, while rank 0 means that there
    // is no rank and marks nothing. The amount 2.125 lies exactly between two values of two
    // decimals and is shown as 2.12.
    for (const auto& [rank, rows] : {std::pair{5, std::vector<Row>{{"Rank 1", "50", ""},
                                                                   {"Rank 2 - 3", "10", ""},
                                                                   {"Rank 4 - 10", "2.12", "Your rank : #5"},
                                                                   {"Rank 11 - 20", "--", ""}}},
                                     std::pair{0, std::vector<Row>{{"Rank 1", "50", ""},
                                                                   {"Rank 2 - 3", "10", ""},
                                                                   {"Rank 4 - 10", "2.12", ""},
                                                                   {"Rank 11 - 20", "--", ""}}}}) {
        SCOPED_TRACE(rank);
        // The record is built from JSON and handed straight to the screen, so no tournament with
        // this id has to exist on the server.
        Show(ePrizeBreakupUI,
             json::Deserialize<TournamentHistoryDetail>(text::Replace(kTable, "%", std::to_string(rank))));
        ASSERT_EQ(Count("PrizeBreakupItem"), std::ssize(rows));
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const std::string row = fmt::format("PrizeBreakupItem[{}]/", index);
            EXPECT_EQ(TextOf(row + "rank"), rows[index].rank);
            EXPECT_EQ(TextOf(row + "first/amount"), rows[index].amount);
            EXPECT_EQ(IsShown(row + "myRank") ? TextOf(row + "myRank") : "", rows[index].ownRank);
        }
        // Closes the breakup before the next one opens, so the row count belongs to a single
        // screen.
        Back();
    }
    // A pooled tournament names the whole percentage of winners, cut.
    Show(ePrizeBreakupUI, json::Deserialize<TournamentHistoryDetail>(
                              R"({"id": "x", "type": 2, "w_per": 25.7, "p_cnt": 12, "l_cnt": 2, "entry": 10,
                                  "entry_type": 4, "p_reward": [{"min": 1, "max": 7, "count": 1}]})"));
    // 25.7 becomes 25, where rounding would give 26.
    EXPECT_EQ(TextOf("shares/first"), "Cash winners: 25%");
}

// The panels and the headline are filled from the same rewards but by different rules, so each
// case states both.
TEST_F(ResultTest, TheFinishedScreenShowsTheFirstTwoRewardsLeftAfterOneOfNoKind) {
    using enum VirtualCurrency;
    struct Case {
        std::vector<WonReward> won;
        std::vector<std::string> panels, headline;
    };
    // Slots are dealt out before worthless rewards are hidden. In the first case cash and voucher
    // take the two slots, the voucher of 0 is hidden, and the coupon in third place does not move
    // up. In the third the coupon shows its name on the panel but its amount, 1, in the headline.
    // With nothing won the headline is still there and reads 0.
    const Case cases[] = {
        // A voucher worth nothing in second place is not shown, and the coupon after it is not reached.
        {{{eCash, 100}, {eAmazonVoucher, 0}, {eCoupons, 1, "", 1}}, {"₹ 100"}, {"100"}},
        {{{eNone, 0}, {eCash, 50}}, {"₹ 50"}, {"50"}},
        {{{eCash, 100}, {eCoupons, 1, "", 1}}, {"₹ 100", "Gold coupon"}, {"100", "1"}},
        {{{eNone, 0}}, {}, {"0"}},
    };
    SkipTime(600);
    // Taken after the time has been skipped, so the record is that of a tournament that has ended.
    // Its result is then written in by hand.
    TournamentHistoryDetail record = History(cup);
    record.mRewarded = true;
    record.mRank = 7;
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        record.mWonRewards = each.won;
        ShowList();
        Show(eTournamentEndUI, record);
        // No panel means that nothing was won, and the status line has to agree with that.
        EXPECT_EQ(TextOf("status"), each.panels.empty() ? "Hard luck!" : "Congratulations!");
        EXPECT_EQ(TextOf("TournamentFinishUI/rank"), "#7");
        // Each case has at least one headline entry, as this line takes the first without
        // checking.
        EXPECT_EQ(TextOf("headline/first/amount"), each.headline[0]);
        EXPECT_EQ(IsShown("headline/second") ? TextOf("headline/second/amount") : "",
                  each.headline.size() > 1 ? each.headline[1] : "");
        for (std::size_t index = 0; index < 2; ++index) {
            const std::string panel = fmt::format("rewardPanel[{}]", index);
            const bool isShown = index < each.panels.size();
            // Checks both slots in every case, so a panel left over from the case before is
            // noticed as well.
            ASSERT_EQ(IsShown(panel), isShown) << panel;
            if (isShown) {
                EXPECT_EQ(TextOf(panel + "/count"), each.panels[index]);
            }
        }
    }
}

TEST_F(ResultTest, UnclaimedCouponsAreAWinOnATintedPanelWithTheButtonToCollectThem) {
    SkipTime(600);
    TournamentHistoryDetail record = History(cup);
    record.mRewarded = true;
    // The amount is 0, which hid the voucher in the test above. A coupon still waiting to be
    // claimed has to count as a win all the same.
    record.mWonRewards = {{VirtualCurrency::eCoupons, 0, "", 1, 1}};
    ShowList();
    Show(eTournamentEndUI, record);
    EXPECT_EQ(TextOf("status"), "Congratulations!");
    EXPECT_EQ(TextOf("rewardPanel[0]/count"), "Gold coupon");
    EXPECT_EQ(PropertyOf("rewardPanel[0]", "tint"), "#4cff0030");
    EXPECT_FALSE(IsShown("rewardPanel[1]"));
    EXPECT_TRUE(IsShown("TournamentFinishUI/ended"));
    EXPECT_FALSE(IsShown("collected"));
    EXPECT_TRUE(CanTap("TournamentFinishUI/collect"));
}

TEST_F(ResultTest, AWinIsShownInTheHistoryWithItsCouponsAndItsWinners) {
    FinishRace(cup, kWinningScore);
    // The score must reach the server before time is skipped, because a race is no longer
    // submitted once its tournament has ended.
    Rest();
    SkipTime(600);
    ShowList().AddHistoryRow(History(cup));
    // This is the real way to a record: the winning score gives rank 1, which the table pays 50,
    // with coupons as the special prize.
    EXPECT_EQ(TextOf("rewards/first/amount"), "50");
    EXPECT_TRUE(Find<TournamentHistoryScrollItem>("TournamentHistoryScrollItem").CanCollectCoupons());

    Tap("TournamentHistoryScrollItem");
    Rest();
    EXPECT_EQ(TextOf("status"), "Congratulations!");
    EXPECT_EQ(TextOf("rewardPanel[0]/count"), "₹ 50");
    EXPECT_TRUE(CanTap("TournamentFinishUI/collect"));
    // Tells the screen directly that the coupon selection has closed with success, so the test
    // needs no selection screen. The collect button must then give way to the collected mark.
    Stack().Find(eTournamentEndUI)->OverlayUIClosed(eSelectCouponsUI, true);
    EXPECT_TRUE(IsShown("collected") && !IsShown("TournamentFinishUI/collect"));

    Tap("leaderboard");
    Rest();
    EXPECT_EQ(TextOf("TournamentGlobalLeaderboardUI/title"), "Winners");
    // Index 1 is the second row, so it shows the 10 that rank 2 wins.
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[1]/first/amount"), "10");
}

TEST_F(ResultTest, AFinishedRowShowsItsFirstTwoWonRewardsAsTheyCome) {
    using enum VirtualCurrency;
    struct Case {
        std::vector<WonReward> won;
        // The first slot governs the second. In the second case one entry of no kind is dropped
        // and the other takes the first slot, which stays hidden, and so the cash of 20 behind it
        // is hidden too.
        std::string first, second;  // empty for a slot not shown
        bool notice;
    };
    const Case cases[] = {
        // Only the first reward of no kind is dropped.
        {{{eNone, 0}, {eCash, 50}, {eCoupons, 1, "", 1}}, "50", "Coupon (Gold coupon)", false},
        {{{eNone, 0}, {eNone, 0}, {eCash, 20}}, "", "", false},
        // The second slot shows only beside the first, so a cash prize of 0 hides a second one, the notice and the
        // whole panel alike.
        {{{eCash, 0}, {eCash, 20}}, "", "", false},
        {{{eNone, 0}}, "", "", true},
        {{}, "", "", true},
    };
    SkipTime(600);
    TournamentHistoryDetail record = History(cup);
    record.mRewarded = true;
    // Rank 0 is printed as it is, "# 0", and not replaced by a dash.
    record.mRank = 0;
    auto& list = ShowList();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        record.mWonRewards = each.won;
        list.AddHistoryRow(record);
        // The rows pile up in one list that is opened once before the loop, so the index of a case
        // is also the index of its row.
        const std::string row = fmt::format("TournamentHistoryScrollItem[{}]/", &each - cases);
        const auto slot = [&](const std::string& name) {
            const std::string path = row + "rewards/" + name;
            return IsShown(path) ? TextOf(path + "/amount") : "";
        };
        EXPECT_EQ(slot("first"), each.first);
        EXPECT_EQ(slot("second"), each.second);
        EXPECT_EQ(IsShown(row + "notice"), each.notice);
        // The panel shows when there is a first reward or a notice. Where a worthless first reward
        // hides both, it is hidden as well.
        EXPECT_EQ(IsShown(row + "outcome"), !each.first.empty() || each.notice);
        EXPECT_EQ(TextOf(row + "rank"), "# 0");
    }
}

// Before the results, a rank's own prize shows its amount, a coupon's too; a special coupon shows its name.
TEST_F(ResultTest, AFinishedRowBeforeItsResultsCountsTheRanksCouponAndNamesTheSpecialOne) {
    const std::string id = Add(R"({"residents": 0, "dur": 600,
        "reward": [{"min": 1, "max": 1, "type": 64, "count": 2, "tier": 1}],
        "s_reward": [{"min": 1, "max": 1, "type": 64, "count": 1, "tier": 1}]})");
    Enter(id, 10);
    SkipTime(600);
    TournamentHistoryDetail record = History(id);
    // The rank and the open result are set by hand: rank 1 picks the paid row of both tables, and
    // a record not yet rewarded speaks of what can be won.
    record.mRank = 1;
    record.mRewarded = false;
    ShowList().AddHistoryRow(record);
    EXPECT_EQ(TextOf("wonCaption"), "You can win");
    // The rank's own coupon is counted here, where the special one below is named.
    EXPECT_EQ(TextOf("rewards/first/amount"), "2");
    EXPECT_EQ(TextOf("rewards/second/amount"), "Coupon");
    EXPECT_FALSE(IsShown("rewards/second/note"));
    // There is nothing to collect until the results are in.
    EXPECT_FALSE(IsShown("TournamentHistoryScrollItem/collect"));
}

// A cancelled tournament says whether the fee came back, shows no prize and leads nowhere.
TEST_F(ResultTest, ACancelledRowTellsOfItsRefundAndOpensNothing) {
    // A fee below 0 reads "free" but keeps its picture: only a fee of 0 hides it.
    for (const auto& [entry, fee, notice, icon] :
         {std::tuple{R"("entry_type": 2, "entry": 40)", "40", "trn_cancel_refund", true},
          {R"("entry": 0)", "Free", "trn_cancel_free", false},
          {R"("entry_type": 2, "entry": -5)", "Free", "trn_cancel_refund", true}}) {
        SCOPED_TRACE(entry);
        const std::string id = Add(fmt::format(R"({{"residents": 0, "dur": 600, {}}})", entry));
        Enter(id, 10);
        SkipTime(600);
        TournamentHistoryDetail record = History(id);
        record.mRefund = true;
        auto& list = ShowList();
        list.AddHistoryRow(record);
        EXPECT_EQ(TextOf("TournamentHistoryScrollItem/timer"), "Refunded");
        EXPECT_EQ(TextOf("TournamentHistoryScrollItem/notice"), GetLocalizedString(notice));
        EXPECT_EQ(TextOf("TournamentHistoryScrollItem/fee"), fee);
        EXPECT_EQ(IsShown("TournamentHistoryScrollItem/fee/icon"), icon);
        EXPECT_FALSE(IsShown("TournamentHistoryScrollItem/won"));
        // The main menu must still be on top after the tap, where a finished row would open its
        // own screen.
        Tap("TournamentHistoryScrollItem");
        EXPECT_EQ(Top(), eMainMenu);
    }
}

// Before the results of a pooled tournament, the rank's share of the pool takes the second slot, beside the rank's
// own prize or alone. It brings no separator of its own: where a special prize stood second, that prize's separator
// and voucher name stay beside the share.
TEST_F(ResultTest, AFinishedPooledRowBeforeItsResultsShowsTheShareSecond) {
    // The reward text goes straight in front of "p_reward" in the JSON below, so a fragment has to
    // bring its own comma at the end.
    struct Case {
        const char* reward;
        const char* first;
        bool separator;
        std::string note;
    };
    for (const Case& each : {
             Case{R"("reward": [{"min": 1, "max": 1, "type": 8, "count": 1, "item_desc": "Helmet"}], )", "Helmet",
                  false, ""},
             Case{"", "", false, ""},
             Case{R"("reward": [{"min": 1, "max": 1, "type": 4, "count": 5}],
                   "s_reward": [{"min": 1, "max": 1, "type": 16, "count": 100}], )",
                  "5", true, VoucherName(VirtualCurrency::eAmazonVoucher)},
         }) {
        const auto& [reward, first, separator, note] = each;
        SCOPED_TRACE(reward);
        const std::string id = Add(fmt::format(R"({{"type": 2, "entry_type": 4, "entry": 10, "w_per": 50, "m_cnt": 20,
            "l_cnt": 2, "residents": 3, "dur": 600, {}"p_reward": [{{"min": 1, "max": 20, "count": 1}}]}})",
                                               reward));
        Enter(id, 10);
        SkipTime(600);
        TournamentHistoryDetail record = History(id);
        record.mRank = 1;
        record.mRewarded = false;
        ShowList().AddHistoryRow(record);
        const int share = SDK().Tournaments().GetPooledTournamentPrizePoolForIndivisual(record, 1);
        // Makes sure that there is a share to show, so the comparison of the second slot means
        // something.
        ASSERT_GT(share, 0);
        EXPECT_EQ(IsShown("rewards/first") ? TextOf("rewards/first/amount") : "", first);
        EXPECT_EQ(TextOf("rewards/second/amount"), std::to_string(share));
        // The separator is a property of the whole rewards panel and has no label of its own, so
        // it is read from there.
        EXPECT_EQ(PropertyOf("TournamentHistoryScrollItem/rewards", "both"), separator ? "true" : "false");
        EXPECT_EQ(IsShown("rewards/second/note") ? TextOf("rewards/second/note") : "", note);
        EXPECT_FALSE(IsShown("notice"));
    }
}

TEST_F(ResultTest, TheFinishedCardGrowsLessWhenTheEntryEarnedTicketsAndTheEmptyLineStays) {
    TournamentHistoryDetail record = History(cup);
    // Opens the screen with the record as it stands at each call, since the lambda holds a
    // reference to it. The changes made between the calls therefore take effect.
    const auto cardScale = [&] {
        Show(eTournamentEndUI, record);
        return Find("TournamentFinishUI/miniMe").Owner().LocalScale().x;
    };
    EXPECT_FLOAT_EQ(cardScale(), 1.25f);
    // Without any tickets earned the line can still be found and is simply empty.
    EXPECT_EQ(TextOf("TournamentFinishUI/tickets"), "");
    // Fee, fee type and ticket credit are set together to describe an entry that earned tickets.
    // The line then has text, and the card grows to 1.15 and no longer to 1.25.
    record.mFeesCount = 40;
    record.mFeeType = VirtualCurrency::eCash;
    record.mTicketCredit = VirtualCurrency::eGoldTicket;
    const float scale = cardScale();
    ASSERT_TRUE(IsShown("TournamentFinishUI/tickets"));
    EXPECT_FLOAT_EQ(scale, 1.15f);
}

TEST_F(ResultTest, TheFinishedScreenKeepsThePlayersFaceWhenTheNextOneCannotBeHad) {
    // Changes the account on the server, then has the client fetch the profile, so that the next
    // screen asks for the new picture.
    const auto setPicture = [&](std::string_view picture) {
        server.Query(
            fmt::format("UPDATE accounts SET picture = '{0}', pic_hash = '{0}' WHERE id = '{1}'", picture, player));
        SDK().Profile().UpdatePlayerProfileInfo();
        Rest();
    };
    const auto openAndLoad = [&] {
        Show(eTournamentEndUI, History(cup));
        // Waits for the loading mark to go, which has to happen for a picture that cannot be had
        // just as for one that arrives.
        EXPECT_TRUE(RunUntil([&] { return !Find("TournamentFinishUI/pictureLoading").IsVisible(); }));
        return Find<ui::Image>("TournamentFinishUI/picture").GetPicture();
    };
    setPicture("avatar-3.png");
    const ui::Picture face = openAndLoad();
    // The first picture has to be a real one. Two empty pictures could be equal and would prove
    // nothing.
    ASSERT_GT(face.Width(), 0);
    Back();
    Rest();
    setPicture("no-such-face.png");
    // The second file does not exist, so the screen must fall back on the face it showed before.
    EXPECT_EQ(openAndLoad(), face);
}

TEST_F(ResultTest, TheFinishedScreenHasAShareButtonThatLeavesItOpen) {
    Show(eTournamentEndUI, History(cup));
    EXPECT_EQ(TextOf("TournamentFinishUI/share"), "Share");
    Tap("TournamentFinishUI/share");
    Rest();
    EXPECT_EQ(Stack().CurrentUserInterfaceType(), eTournamentEndUI);
}

// Adds a field of players whose rank and score follow from their number, which lets the tests
// below work out any row or page request by arithmetic.
class LeaderboardTest : public ResultTest {
protected:
    /// Players who score 10 000, 9 999 and so on down, and the signed-in one behind them all.
    void AddPlayers(int players) {
        // The residents are removed first, so that no other score falls between the numbered
        // players.
        server.Query(fmt::format("DELETE FROM entries WHERE tournament = '{}' AND account != '{}'", cup, player));
        const std::string numbers =
            fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) ", players);
        server.Query(numbers + "INSERT INTO accounts (id, name) SELECT 'p' || i, 'Rider ' || i FROM n");
        // Player i scores 10001 - i and so holds rank i: p1 has 10000 and p10000 has 1. Above
        // 10000 players the scores would reach 0 and below, and the signed-in player would no
        // longer come last.
        server.Query(numbers + fmt::format("INSERT INTO entries (tournament, account, score) "
                                           "SELECT '{}', 'p' || i, 10001 - i FROM n",
                                           cup));
    }

    void ShowBoardOf(int players) {
        AddPlayers(players);
        // A score of 0 puts the signed-in player behind everyone, at rank players + 1.
        FinishRace(cup, 0);
        Rest();
        Tap("leaderboard");
        Rest();
    }

    /// The ranks in sight; 0 for a placeholder.
    std::vector<int> Ranks() {
        std::vector<int> ranks;
        // The list has cells only for the rows in sight, so this reads a window of the board and
        // not all of it.
        for (Object* cell : Find<ui::RecyclingList>("list").Cells()) {
            const std::string rank = cell->Get<ui::Controller>()->GetView().Label("rank").Text();
            // Drops the leading "# " and reads the rest as a number. "# 61" gives 61, and "# ---"
            // gives 0 because atoi finds no digits. A label shorter than two characters would make
            // substr throw.
            ranks.push_back(std::atoi(rank.substr(2).c_str()));
        }
        return ranks;
    }

    // Expects one unbroken run of ranks, so a repeated, skipped or waiting row makes it fail. The
    // size is checked first, since an empty list would pass the loop.
    void ExpectRanksFrom(int first) {
        const std::vector<int> ranks = Ranks();
        ASSERT_GT(ranks.size(), 5);
        for (std::size_t index = 0; index < ranks.size(); ++index) EXPECT_EQ(ranks[index], first + index);
    }
};

TEST_F(LeaderboardTest, TenThousandPlayersArePagedWithTheOwnRowPinned) {
    ShowBoardOf(10'000);
    ExpectRanksFrom(1);
    // Forgets the requests of the opening, so that only those caused by the jump are counted.
    server.ClearReceived();
    Find<ui::RecyclingList>("list").Refill(200);
    Rest();
    ExpectRanksFrom(201);
    // Ten thousand players are shown with fewer than 16 cells, so the cells are reused and not
    // made for each player.
    EXPECT_LT(Ranks().size(), 16);
    EXPECT_EQ(TextOf("ownRow/rank"), "# 10001");

    const auto pages = server.Received(Message::eGetGlobalLeaderboard);
    const json::Value& last = pages.back().body;
    // Rows 201 to 215 are the furthest that can be in sight. With 50 entries to a page, for
    // example, that allows 215 / 50 + 1 = 5 requests.
    EXPECT_LE(std::ssize(pages), 215 / last["count"].AsInt() + 1);
    // Each page continues after the last rank of the one before. With 50 to a page, page 5 follows
    // rank 200, whose score is 10001 - 200 = 9801.
    EXPECT_EQ(last["prev_rank"].AsInt(), (last["page"].AsInt() - 1) * last["count"].AsInt());
    EXPECT_EQ(last["prev_score"].AsInt(), 10'001 - last["prev_rank"].AsInt());
}

// Equal scores that run on over pages: the next page starts after every held entry with the last score, counted
// over all the pages held, at the rank of the first of them.
TEST_F(LeaderboardTest, ThePagesAfterEqualScoresCountEveryHeldEntryWithTheLastScore) {
    ChangeSettings(R"({"gbld_per_page": 5})");
    AddPlayers(30);
    // Ranks 3 to 13 share a score; those after them score less and less.
    server.Query(
        fmt::format("UPDATE entries SET score = IIF(n <= 13, 500, 100 - n) FROM (SELECT id, "
                    "CAST(substr(id, 2) AS INT) AS n FROM accounts WHERE id GLOB 'p[0-9]*') "
                    "WHERE account = id AND tournament = '{}' AND n >= 3",
                    cup));
    server.ClearReceived();
    Show(eFullLeaderboardUI, TournamentGlobalLeaderboardUIData{.mTournamentDetail = Details(cup)});
    auto& list = Find<ui::RecyclingList>("list");
    // Asks for rows from rank 21 on, which takes at least four pages of 5 before them.
    list.Refill(20);
    Rest();
    const auto pages = server.Received(Message::eGetGlobalLeaderboard);
    ASSERT_GE(pages.size(), 4);
    const auto keyset = [&](std::size_t page) {
        const json::Value& body = pages[page].body;
        return std::tuple(body["page"].AsInt(), body["prev_score"].AsInt(), body["prev_rank"].AsInt(),
                          body["prev_entries"].AsInt());
    };
    // The first page has nothing before it, so its three values are 0.
    EXPECT_EQ(keyset(0), std::tuple(1, 0, 0, 0));
    // Page 1 ends with ranks 3, 4 and 5 at 500, so three entries are held with that score and the
    // first has rank 3. Page 2 adds five more, which makes 8 with the rank still 3. Page 3 ends at
    // rank 15 with a score of 85 that no one shares, hence 85, 15 and 1.
    EXPECT_EQ(keyset(1), std::tuple(2, 500, 3, 3));
    EXPECT_EQ(keyset(2), std::tuple(3, 500, 3, 8));
    EXPECT_EQ(keyset(3), std::tuple(4, 85, 15, 1));
}

// A row that is filled again with what it shows is left as it is, but not after the language has changed.
TEST_F(LeaderboardTest, TheOwnRowSpeaksTheNewLanguageWhenTheBoardOpensAgain) {
    // The player's own entry is handed over with the board, so both openings fill the row with the
    // same data and only the language differs.
    LeaderboardElementWinners mine;
    mine.mId = player;
    mine.mRank = 1;
    const TournamentGlobalLeaderboardUIData board{Details(cup), mine, false};
    Show(eFullLeaderboardUI, board);
    EXPECT_EQ(TextOf("ownRow/name"), "You");
    Back();
    Host().ChangeCurrentLanguage("hi");
    Show(eFullLeaderboardUI, board);
    EXPECT_EQ(TextOf("ownRow/name"), "आप");
    // Puts the language back, so that it does not stay changed after this test.
    Host().ChangeCurrentLanguage("en");
}

TEST_F(LeaderboardTest, AFirstCashTournamentListsItsOpenPlacesWithoutAskingForThem) {
    // Five places and three residents leave two open, which the list fills with waiting rows
    // without a second request. The player has not entered, so their own row has no rank.
    const TournamentBasicDetails first = Details(Add(R"({"cat": "first_cash", "m_cnt": 5, "residents": 3})"));
    Show(eFullLeaderboardUI, TournamentGlobalLeaderboardUIData{.mTournamentDetail = first});
    EXPECT_THAT(Ranks(), ElementsAre(1, 2, 3, 0, 0));
    EXPECT_THAT(TextOf("list/GlobalLeaderboardEntryUI[4]/name"), HasSubstr("Waiting"));
    EXPECT_EQ(TextOf("ownRow/rank"), "# ---");
    EXPECT_EQ(server.Received(Message::eGetGlobalLeaderboard).size(), 1);
}

TEST_F(LeaderboardTest, AnOpenPlaceOfAFinishedFirstCashTournamentIsABlankEntry) {
    const TournamentBasicDetails first = Details(Add(R"({"cat": "first_cash", "m_cnt": 5, "residents": 3})"));
    Show(eFullLeaderboardUI, TournamentGlobalLeaderboardUIData{first, std::nullopt, true});
    // The open places are still listed once the tournament has finished, but as entries with an
    // empty name and zeros, where a running one says that it is waiting.
    EXPECT_EQ(Find<ui::RecyclingList>("list").Cells().size(), 5);
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[4]/name"), "");
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[4]/rank"), "# 0");
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[4]/score"), "0");
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[4]/rewards/first/amount"), "0");
    EXPECT_EQ(server.Received(Message::eGetGlobalLeaderboard).size(), 1);
}

TEST_F(LeaderboardTest, OnlyTheFirstRewardOfNoKindIsDroppedFromARow) {
    using enum VirtualCurrency;
    LeaderboardElementWinners mine;
    mine.mRank = 4;
    // The first entry of no kind is dropped and the second is kept, so the slots show 7 and 50.
    // The kept one has an amount but no icon.
    mine.mWonRewards = {{eNone, 0}, {eNone, 7}, {eCash, 50}};
    Show(eFullLeaderboardUI, TournamentGlobalLeaderboardUIData{Details(cup), mine, true});
    EXPECT_EQ(TextOf("ownRow/rewards/first/amount"), "7");
    EXPECT_FALSE(IsShown("ownRow/rewards/first/icon"));
    EXPECT_EQ(TextOf("ownRow/rewards/second/amount"), "50");
    EXPECT_TRUE(IsShown("ownRow/rewards/second/icon"));
}

// Rows first show what each entry received (nothing yet), and a later page fills the rows in sight by the table.
TEST_F(LeaderboardTest, ALaterPageFillsTheRowsInSightWithWhatTheirRanksWin) {
    // A page of 5 is smaller than the rows in sight, so opening the board is bound to ask for a
    // second page, and that page is what fills in the prizes.
    ChangeSettings(R"({"gbld_per_page": 5})");
    AddPlayers(100);
    server.ClearReceived();
    Show(eFullLeaderboardUI,
         TournamentGlobalLeaderboardUIData{.mTournamentDetail = Details(cup), .mIsCompleted = true});
    Rest();
    ASSERT_GE(server.Received(Message::eGetGlobalLeaderboard).size(), 2) << "the rows in sight outnumber a page";
    // Rank 1 shows its 50 and rank 3 its 10 from the prize table, although nobody has been paid
    // yet.
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[0]/rewards/first/amount"), "50");
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[2]/rewards/first/amount"), "10");
}

TEST_F(LeaderboardTest, ANameCannotTurnTheDirectionOfWhatItReads) {
    // A tournament of its own with a single resident, so the only row on the board is the one
    // renamed below. The local name hides the fixture's.
    const std::string cup = Add(R"({"residents": 1})");
    server.Query(
        fmt::format("UPDATE accounts SET name = '\u202Elive\x1B' WHERE id IN (SELECT account FROM standings WHERE "
                    "tournament = '{}')",
                    cup));
    Show(eFullLeaderboardUI, TournamentGlobalLeaderboardUIData{.mTournamentDetail = Details(cup)});
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[0]/name"), "live");
}

// Only a first cash tournament lists waiting places: elsewhere a row past the entries asks for its page, even after
// a page that counted fewer players than the list shows.
TEST_F(LeaderboardTest, ARowPastTheEntriesWaitsForItsPageAfterAPageThatCountsFewer) {
    ShowBoardOf(100);
    auto& list = Find<ui::RecyclingList>("list");
    // Success with a count of 10 but no entries. The count lies below the rows already in view,
    // and taking it for the end of the board would leave them waiting for good.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "count": 10})")),
                  {.message = Message::eGetGlobalLeaderboard});
    list.Refill(60);
    Rest();
    EXPECT_EQ(Ranks().front(), 0);
    // A dash and not the waiting text, as this is not a first cash tournament.
    EXPECT_EQ(TextOf("list/GlobalLeaderboardEntryUI[0]/name"), "---");
    // The same jump again has to send a new request, and this time the server answers with the
    // real page.
    list.Refill(60);
    Rest();
    ExpectRanksFrom(61);
}

TEST_F(LeaderboardTest, ARefusedEmptyOrExpiredPageNeitherLoopsNorRepeatsRows) {
    ShowBoardOf(100);
    auto& list = Find<ui::RecyclingList>("list");
    // One reply refuses the page and the other succeeds without entries. Either way the list must
    // stop after a single request, since asking again at once would never end.
    for (const Fault& fault : {Fault::Status(404), Fault::Reply(json::Parse(R"({"status": 200, "count": 101})"))}) {
        server.ClearReceived();
        server.Inject(fault, {.message = Message::eGetGlobalLeaderboard});
        list.Refill(60);
        Rest();
        EXPECT_EQ(server.Received(Message::eGetGlobalLeaderboard).size(), 1);
    }
    // The expired session is the third way for a page to fail. After the refresh the rows must run
    // on from rank 61 without a gap or a repeat.
    server.ExpireTokens();
    list.Refill(60);
    Rest();
    Tap("SessionExpiredSDKUI/refresh");
    Rest();
    ExpectRanksFrom(61);
}

}  // namespace
}  // namespace wb::platform
