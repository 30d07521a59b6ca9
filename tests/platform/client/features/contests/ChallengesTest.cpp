/*
 * Runs the challenge client, the template store and the contest state against a sandbox server,
 * and checks both the bodies that the server receives and the answers that callbacks get. Client
 * calls go through a queue, so a test calls Settle before it reads a reply or a change on the
 * server. Where ordinary play would not lead to a case, Inject supplies a prepared reply or
 * failure. Templates can come from memory, from a cache file or from the server, and the tests for
 * them start from a state in which these sources differ.
 */
#include "engine/text/Text.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/challenges/ChallengeTemplateStore.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum ServerMessageType;
using json::Value;
using sandbox::Fault;

class Challenges : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The player acts through the client under test, while the rival exists only on the server
        // and acts through server.Ask. Both start with a deposit of 100, which the wallet checks
        // below count from.
        player = SignIn({.name = "Asha", .wallet = {.deposit = 100}});
        rival = server.CreateAccount({.name = "Ravi", .wallet = {.deposit = 100}});
        // Drops the messages of the sign-in, so that a test counts only its own.
        server.ClearReceived();
    }

    static ChallengesClient& Client() { return Manager().Challenges(); }

    // Names no room, so the server picks one: the room where a rival already waits, or else a new
    // one that waits itself. Settles before it returns, which also sends whatever the test had
    // queued before.
    MatchMakingServerResponse Match(const std::string& id, bool isFirstTime = false,
                                    ChallengeType type = ChallengeType::e1v1) {
        Answer<MatchMakingServerResponse> match;
        Client().MakeMatchForChallenge(id, "", isFirstTime, type, match);
        Settle();
        EXPECT_TRUE(match.IsOk());
        return match.reply.value();
    }

    /// Both templates are kept in a file by the last run; the next run holds only "duel-5" again.
    void HoldOneTemplateAndCacheAnother() {
        server.ChangeSettings(json::Parse(R"({"cache_chng_enabled": true})"));
        // The setting decides whether templates are written to files, so it has to reach the
        // client before the first templates are asked for.
        Manager().Config().UpdateSettings();
        Settle();
        Manager().ChallengeTemplates().GetChallengesStaticDetails({"duel-5", "duel-25"});
        Settle();
        // Memory is lost here but the files stay. As only "duel-5" is asked for afterwards,
        // "duel-25" is left in its file alone.
        Restart();
        Manager().ChallengeTemplates().GetChallengesStaticDetails({"duel-5"});
        Settle();
    }

    std::string player, rival;
};

TEST_F(Challenges, FromTheListToTheHistory) {
    // The rival opens the room and finishes first, so the player's match below finds an opponent
    // with a recorded game.
    const std::string room =
        server.Ask(rival, eMatchmakingforChallenge, Value::Object({{"id", "duel-5"}}))["rid"].AsString();
    server.Ask(rival, eSetChallengeScoreNew,
               Value::Object({{"rid", room},
                              {"score", 400},
                              {"dur", 40},
                              {"play_details", json::Parse(R"({"score": 400, "dur": 40})")}}));

    Answer<ChallengeDetailsServerResponse> list;
    Client().GetAllChallengesByCategories(ChallengeType::e1v1, list);
    const MatchMakingServerResponse match = Match("duel-5");
    EXPECT_EQ(list->Challenges().size(), 4u);
    EXPECT_EQ(match.RoomID(), room);
    EXPECT_EQ(match.Players().size(), 2u);
    // The opponent's score is spread evenly over the duration: 400 points in 40 seconds make 100
    // after 10.
    EXPECT_EQ(match.PlayInfo().value().GetOpponentScoreInTime(10), 100);

    Answer<ChallengeSubmitScoreResponse> result;
    Answer<ChallengeHistoryCompleteDetails> history;
    Answer<ChallengeHistoryCustomDetails> single;
    Answer<MutualChallenegeDetailsResponse> record;
    // The score goes out ahead of the three lookups, so these already see the finished match
    // although all four calls share one Settle.
    Client().SubmitChallengeScore("duel-5", room, 500, 50, 0, std::nullopt, 0, 0, 400, false, result);
    Client().GetChallengeCompleteHistoryDetails(1, 10, history);
    Client().GetChallengeDetailsAndHistory("duel-5", room, single);
    Client().GetMutalChallengePlayedDetails(rival, record);
    Settle();

    // The opponent's score of 400 was passed in, but it is written only for an aborted match,
    // which goes out as another message kind.
    EXPECT_FALSE(LastBody(eSetChallengeScoreNew).Contains("opp_score"));
    ASSERT_EQ(result->Leaderboard().size(), 2u);
    for (const auto& row : result->Leaderboard()) {
        EXPECT_EQ(row.ChallengeStatus(), PlayerChallengeStatus::eCompleted);
        EXPECT_EQ(row.Score(), row.AccountId() == player ? 500 : 400);
    }
    EXPECT_EQ(history->History().at(0).ChallengeData().ChallengeName(), "Quick Fiver");
    EXPECT_EQ(single->ChallengeHistoryData().ChallengeStatus(), ChallengeState::eWon);
    EXPECT_EQ(record->MyChallenegeWonCount(), 1);
    // The entry took 5 from the deposit of 100, and the prize of 9 went to the winnings.
    EXPECT_EQ(server.WalletOf(player), (sandbox::Wallet{.deposit = 95, .winnings = 9}));
}

TEST_F(Challenges, EachRequestWritesOnlyWhatItSets) {
    using enum ChallengeType;
    // The two ids that many of the bodies share, in the order in which they are written.
    const std::string both = R"("game_id":"$game","account_id":"$me")";
    // Each case pairs a call with the message kind it must send and the full body, so a key that
    // should have been left out shows up as a difference. The callbacks are empty because only the
    // request matters. In SubmitChallengeScore, for instance, the opponent's 400 and the empty
    // optional leave no trace, and CancelChallenge writes the decline but not the time-out that is
    // false.
    const std::vector<RequestCase> cases = {
        // $me, $rival and $game stand for the ids
        {[] { Client().GetAllChallenges(e1v1, {}); }, eGetAvailableChallenges, "{" + both + R"(,"type":1})"},
        // No campaign names a category: the list goes empty, and a new player is flagged.
        {[] { Client().GetAllChallengesByCategories(e1v1, {}); }, eGetAvailableChallengesForCategories,
         "{" + both + R"(,"type":1,"categories":[],"ftue":true})"},
        {[] { Client().MakeMatchForChallenge("duel-5", "r1", false, e1v1, {}); }, eMatchmakingforChallenge,
         R"({"id":"duel-5","rid":"r1",)" + both + R"(,"type":1})"},
        {[] { Client().SubmitChallengeScore("duel-5", "r1", 500, 50, 2, {}, 7, 8, 400, false, {}); },
         eSetChallengeScoreNew,
         R"({"id":"duel-5","rid":"r1","score":500,)" + both +
             R"(,"dur":50,"level":2,"play_details":{"score":500,"dur":50,"level":2,"name":"Asha"},)"
             R"("game_start_ts":7,"game_end_ts":8})"},
        {[] { Client().JoinChallengeRoom("duel-5", "r1", e1v1, {}); }, eJoinChallengeRoom,
         R"({"id":"duel-5","rid":"r1",)" + both + R"(,"type":1})"},
        {[] { Client().SubmitChallengeScoreOld("duel-5", "r1", 500, 50, 3, {}); }, eSetChallengeScore,
         R"({"id":"duel-5","rid":"r1","score":500,)" + both + R"(,"dur":50,"level":3})"},
        {[] { Client().GetChallengeResult("duel-5", "r1", {}); }, eGetChallengeResult,
         R"({"id":"duel-5","rid":"r1",)" + both + "}"},
        {[] { Client().QuitChallenge("duel-5", "r1", {}); }, eQuitChallenge,
         R"({"id":"duel-5","rid":"r1",)" + both + "}"},
        {[] { Client().GetChallengeHistoryDetails(2, 10, {}); }, eChallengesHistory,
         "{" + both + R"(,"page":2,"count":10})"},
        {[] { Client().GetChallengeHistoryForRoomID("r1", {}); }, eSingleChallengeHistory,
         R"({"rid":"r1",)" + both + "}"},
        {[] { Client().GetChallengeDetailsForTemplateID("duel-5", {}); }, eGetChallengeDetail,
         R"({"c_ids":["duel-5"],"game_id":"$game"})"},
        {[] { Client().GetPendingChallengesInfo("duel-5", {}); }, ePendingChallengesInfo,
         R"({"id":"duel-5","account_id":"$me"})"},
        {[] { Client().CancelChallenge("duel-5", "r1", "c1", true, false, "m9", {}); }, eCancelChallenge,
         R"({"challenge_id":"duel-5","challenge_rid":"r1","chat_rid":"c1",)" + both +
             R"(,"decline":true,"message_id":"m9"})"},
        {[] { Client().GetChallengeMessageStatus("duel-5", "r1", "c1", {}); }, eGetChallengeMessageStatus,
         R"({"id":"duel-5","rid":"c1","c_rid":"r1",)" + both + "}"},
        {[&] { Client().GetMutalChallengePlayedDetails(rival, {}); }, eMutualChallengePlayedDetails,
         R"({"friend_id":"$rival","account_id":"$me"})"},
        {[] { Client().GetP2PChallengers({}); }, eGetP2PChallengers, "{" + both + "}"},
        {[] { Client().GetRoomIDForSynchronousMatch("duel-5", e1v1, {}); }, eGetRoomIdForSynchronous,
         R"({"account_id":"$me","game_id":"$game","id":"duel-5","type":1})"},
        {[&] { Client().MakeSynchronousMatch(rival, "r1", "duel-5", true, eBattleZone1v1, {}); }, eSynchronousMatch,
         R"({"players":["$me","$rival"],"rid":"r1","id":"duel-5","account_id":"$me","game_id":"$game","type":2,)"
         R"("initiator":true})"},
    };
    ExpectBodies(cases, player, {{"$rival", rival}});
}

TEST(ChallengeReplies, KeepTheirOwnKeyOrderAndDefaults) {
    // The input lists the keys in another order than the output below, so the written order has to
    // come from the type and not from what was read.
    const auto row = json::Deserialize<ChallengeSubmitScoreLeaderboardResponse>(
        R"({"name":"Ravi","state":3,"pro":true,"pic_hash":"h","pic_url":"u","dur":40,"lev":2,"score":400,)"
        R"("account_id":"a2","rid":"r1"})");
    EXPECT_EQ(json::Serialize(row), R"({"rid":"r1","account_id":"a2","score":400,"lev":2,"dur":40,"pic_url":"u",)"
                                    R"("pic_hash":"h","pro":true,"name":"Ravi","state":3})");

    // A page without a count reads 100, which is written like any other count.
    const auto page = json::Deserialize<ChallengesHistoryServerDetails>(R"({"status":200})");
    EXPECT_EQ(page.Count(), 100);
    EXPECT_NE(json::Serialize(page).find(R"("count":100)"), std::string::npos);
    // A reply without a pattern reads as -1, which the test of a live match uses to tell that a
    // pattern was sent.
    EXPECT_EQ(json::Deserialize<MatchMakingServerResponse>(R"({"status":200})").PatternId(), -1);
}

TEST_F(Challenges, ASingleHistoryEntryOrTemplateIsAnsweredOnlyWhenTheGoodReplyHoldsOne) {
    const auto reply = [&](ServerMessageType kind, const char* body) {
        server.Inject(Fault::Reply(json::Parse(body)), {.message = kind});
    };
    Answer<ChallengeHistory> entry;
    Answer<ChallengeDetails> details;
    Answer<ChallengeHistoryCustomDetails> joined;

    reply(eSingleChallengeHistory, R"({"status": 200, "history": []})");
    Client().GetChallengeHistoryForRoomID("r1", entry);
    // This reply holds a usable template, so its status of 201 is the only reason to drop it. The
    // next one has the good status and no template, which tests the other condition alone.
    reply(eGetChallengeDetail, R"({"status": 201, "challenges": [{"id": "duel-5", "name": "Refused"}]})");
    Client().GetChallengeDetailsForTemplateID("duel-5", details);
    reply(eGetChallengeDetail, R"({"status": 200, "challenges": []})");
    Client().GetChallengeDetailsForTemplateID("duel-5", details);
    Settle();
    // An empty status list means that the callback did not run at all, not even with a failure.
    EXPECT_TRUE(entry.statuses.empty());
    EXPECT_TRUE(details.statuses.empty());

    reply(eSingleChallengeHistory, R"({"status": 200, "history": []})");
    Client().GetChallengeDetailsAndHistory("duel-5", "r1", joined);
    Settle();
    EXPECT_TRUE(joined.statuses.empty());
    // The two requests counted are those made directly above. The joined call stops at the empty
    // history and adds none.
    EXPECT_EQ(server.Received(eGetChallengeDetail).size(), 2u) << "no template is asked for without an entry";

    // With two entries in the reply the first is taken. Its template id then leads to the template
    // request, whose answer completes the joined result.
    reply(eSingleChallengeHistory, R"({"status": 200, "history": [{"id": "duel-5", "rid": "r1"}, {"rid": "r2"}]})");
    Client().GetChallengeDetailsAndHistory("duel-5", "r1", joined);
    Settle();
    // Exactly one status shows that the earlier joined call has still not answered.
    ASSERT_EQ(joined.statuses, std::vector{RequestStatus::eSuccess});
    EXPECT_EQ(joined->ChallengeHistoryData().RoomID(), "r1");
    EXPECT_EQ(joined->ChallengeData().ChallengeTemplateID(), "duel-5");
}

TEST_F(Challenges, ANewPlayerMeetsABotExceptInTheBattleZone) {
    // The flag for a first game sends the request as a message kind of its own, with "bot_c" set.
    const std::string room = Match("duel-5", true).RoomID();
    EXPECT_TRUE(LastBody(eMatchmakingforBOTChallenge)["bot_c"].AsBool());
    // An aborted game sends the opponent's score of 120 along, under a separate message kind. The
    // call is only queued here; the Settle inside the next Match sends it.
    Client().SubmitChallengeScore("duel-5", room, 500, 50, 0, std::nullopt, 0, 0, 120, /*inAborted*/ true, {});
    // The same flag has no effect in the battle zone: the ordinary message goes out, without
    // "bot_c".
    Match("zone-free", true, ChallengeType::eBattleZone1v1);

    EXPECT_EQ(LastBody(eSetChallengeScoreOpponentAbort)["opp_score"], 120);
    EXPECT_FALSE(LastBody(eMatchmakingforChallenge).Contains("bot_c"));
    EXPECT_EQ(server.WalletOf(player).winnings, 9);
}

TEST_F(Challenges, BotsAreOnlyForWinningsWithinTheLimit) {
    // The deposit becomes 100 - 97 = 3. Together with the bonus of 4 it covers 7 of the entry of
    // 10, which leaves 3 to be paid from the winnings.
    server.Grant(player, {.bonus = 4, .deposit = -97, .winnings = 20});
    Manager().Balance().UpdateBalanceInfo();
    const ChallengeDetails challenge{.mEntryCount = 10, .mRewardCount = 18};  // would make it 20 + 18 - 3
    // A win would bring the winnings to 35, so a limit of 35 still allows a bot and 34 does not:
    // the limit itself is included. The first Settle in the loop also brings in the new balance.
    for (const int limit : {35, 34}) {
        server.ChangeSettings(Value::Object({{"ftue_winning_cash", limit}}));
        Manager().Config().UpdateSettings();
        Settle();
        EXPECT_EQ(Client().IsBotMatchRequired(&challenge), limit == 35);
    }
}

TEST_F(Challenges, AWaitingChallengeIsCountedAndCanBeCalledOff) {
    // No rival waits in this test, so both rooms stay open and can be called off.
    const std::string waiting = Match("duel-5").RoomID();
    const std::string invitation = Match("zone-5", false, ChallengeType::eBattleZone1v1).RoomID();
    Answer<ChallengesPendingServerResponse> pending;
    Answer<ChallengeMessageStatusResponse> state;
    Answer<P2PChallengersResponse> challengers;
    // Sent before the quit, so the waiting room is still counted.
    Client().GetPendingChallengesInfo("duel-5", pending);
    Client().QuitChallenge("duel-5", waiting, {});
    // Ends the invitation by time-out and not by a decline, which is the state that the next
    // request has to report.
    Client().CancelChallenge("zone-5", invitation, "chat", false, /*inTimeOut*/ true, "message", {});
    Client().GetChallengeMessageStatus("zone-5", invitation, "chat", state);
    Client().GetP2PChallengers(challengers);
    Settle();

    EXPECT_EQ(pending->Count(), 1);
    EXPECT_EQ(state->ChallengeStatus(), ChallengeState::eTimeOut);
    EXPECT_EQ(challengers->Details().at(0).Name(), "Ravi");
    // Both entries have been paid back, as the deposit is at its starting value again.
    EXPECT_EQ(server.WalletOf(player).deposit, 100);
}

TEST_F(Challenges, ALiveMatchIsRegisteredInItsRoom) {
    Answer<SynchronousMatchResponse> room;
    Answer<SynchronousMatchMakingServerResponse> match;
    Client().GetRoomIDForSynchronousMatch("duel-5", ChallengeType::e1v1, room);
    // The next call reads the room id out of this answer, so the reply has to be in first.
    Settle();
    Client().MakeSynchronousMatch(rival, room->RoomID(), "duel-5", false, ChallengeType::e1v1, match);
    Settle();
    EXPECT_TRUE(match.IsOk());
    EXPECT_NE(match->PatternId(), -1);
    // The player's own id is added ahead of the rival's, although the caller passes only the
    // rival.
    EXPECT_EQ(LastBody(eSynchronousMatch)["players"], Value::List({player, rival}));
}

TEST_F(Challenges, HistoryPagesShareOneTemplateRequestAndAlwaysAnswer) {
    const Value page = json::Parse(R"({"status": 200, "count": 7, "history": [
        {"id": "duel-5", "rid": "a"}, {"id": "withdrawn", "rid": "b"}, {"id": "duel-5", "rid": "c"}]})");
    // Three uses cover the two pages asked for together and the one that is refused later.
    server.Inject(Fault::Reply(page), {.message = eChallengesHistory, .times = 3});
    Answer<ChallengeHistoryCompleteDetails> first, second, refused;
    Client().GetChallengeCompleteHistoryDetails(1, 3, first);
    Client().GetChallengeCompleteHistoryDetails(1, 3, second);
    Settle();
    // Both pages need the same templates and share one request for them.
    EXPECT_EQ(server.Received(eGetChallengeDetail).size(), 1u);
    for (const auto* answer : {&first, &second}) {
        ASSERT_TRUE(answer->IsOk());
        // The count of 7 is the one from the reply, not the number of rows. The row of "withdrawn"
        // has no template and is left out, so room "c" moves up to index 1.
        EXPECT_EQ((*answer)->Count(), 7);
        EXPECT_EQ((*answer)->History().at(1).ChallengeHistoryData().RoomID(), "c");
    }

    // The template request now fails, yet the page must still be answered, with a status that
    // tells of the failure. Only "withdrawn" is asked for, as "duel-5" is held since the first
    // request.
    server.Inject(Fault::Status(500), {.message = eGetChallengeDetail});
    Client().GetChallengeCompleteHistoryDetails(1, 3, refused);
    Settle();
    EXPECT_EQ(LastBody(eGetChallengeDetail)["c_ids"], Value::List({"withdrawn"}));
    EXPECT_EQ(refused->Status(), ServerStatusCode::eUnAuthorized);
    // A page that waits for templates listens to this event. Each one has to let go of it after
    // success and failure alike, or a later update would reach a page that is already answered.
    EXPECT_FALSE(Manager().ChallengeTemplates().OnChallengeStaticDetailUpdate.HasSubscribers());
}

TEST_F(Challenges, AnEmptyHistoryPageAnswersAtOnceWithNoCountAndAsksForNoTemplates) {
    // The reply claims 5 entries but lists none, so the count of 0 below cannot be a copy of it.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "count": 5, "history": []})")),
                  {.message = eChallengesHistory});
    Answer<ChallengeHistoryCompleteDetails> page;
    Client().GetChallengeCompleteHistoryDetails(1, 3, page);
    Settle();
    ASSERT_TRUE(page.IsOk());
    EXPECT_EQ(page->Status(), ServerStatusCode::eOk);
    EXPECT_TRUE(page->History().empty());
    EXPECT_EQ(page->Count(), 0);
    EXPECT_TRUE(server.Received(eGetChallengeDetail).empty());
}

TEST_F(Challenges, AHistoryPageAnswersAfterItsKnownTemplatesAreAnnouncedAndAsked) {
    HoldOneTemplateAndCacheAnother();

    // Both templates are known here without the server, "duel-5" from memory and "duel-25" from
    // its file, so the page need not wait for a reply.
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "count": 9, "history": [
        {"id": "duel-5", "rid": "a"}, {"id": "duel-25", "rid": "b"}, {"id": "duel-5", "rid": "c"}]})")),
                  {.message = eChallengesHistory});
    std::vector<std::string> rooms;
    std::size_t queuedAtAnswer = 0;
    int answers = 0;
    Client().GetChallengeCompleteHistoryDetails(
        1, 3, [&](RequestStatus status, const ChallengeHistoryCompleteDetails* page) {
            // Counted before the ASSERT, which leaves only the lambda when it fails. The total
            // shows that the announcements and the later server reply do not answer the page
            // twice.
            ++answers;
            ASSERT_TRUE(IsOk(status, page));
            EXPECT_EQ(page->Count(), 9);
            for (const auto& entry : page->History()) rooms.push_back(entry.ChallengeHistoryData().RoomID());
            // Read inside the callback, because the request has left the queue by the time Settle
            // returns.
            queuedAtAnswer = Queue().QueuedBodies<ChallengeDetailRequest>(eGetChallengeDetail).size();
        });
    Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(rooms, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queuedAtAnswer, 1u) << "the cached template is asked for afresh before the page is answered";
}

TEST_F(Challenges, TemplatesAskedForInAnotherOrderShareOneRequestThatGoesSorted) {
    ChallengeTemplateStore& store = Manager().ChallengeTemplates();
    store.GetChallengesStaticDetails({"duel-5", "duel-10"});
    // The same ids in another order must be recognised as the same request.
    store.GetChallengesStaticDetails({"duel-10", "duel-5"});
    Settle();
    ASSERT_EQ(server.Received(eGetChallengeDetail).size(), 1u);
    // The ids sort as text, so "duel-10" comes before "duel-5".
    EXPECT_EQ(LastBody(eGetChallengeDetail)["c_ids"], Value::List({"duel-10", "duel-5"}));
}

TEST_F(Challenges, HeldThenCachedTemplatesAreAnnouncedAndOnlyTheRestAsked) {
    HoldOneTemplateAndCacheAnother();
    ChallengeTemplateStore& store = Manager().ChallengeTemplates();

    std::vector<std::string> announced;
    store.OnChallengeStaticDetailUpdate.Add(
        &Manager(), [&](const ChallengeDetails& each) { announced.push_back(each.ChallengeTemplateID()); });
    // The setup has sent template requests of its own, which would spoil the count at the end.
    server.ClearReceived();
    for (int call = 0; call < 2; ++call) store.GetChallengesStaticDetails({"duel-5", "duel-25", "duel-10"});
    // Checked before Settle, so these announcements come straight from the calls. Each call
    // announces the held "duel-5" first and the cached "duel-25" after it; "duel-10" is unknown
    // and has to wait for the server.
    EXPECT_EQ(announced, (std::vector<std::string>{"duel-5", "duel-25", "duel-5", "duel-25"}));
    // The two calls leave a single request. It names "duel-25" as well, since a template from a
    // file is refreshed, while "duel-5" from memory is not asked for again.
    const auto queued = Queue().QueuedBodies<ChallengeDetailRequest>(eGetChallengeDetail);
    ASSERT_EQ(queued.size(), 1u);
    // Compared with the second call's twin, the queued list was left sorted.
    EXPECT_EQ(queued.front().mChallengeIDs, (std::vector<std::string>{"duel-10", "duel-25"}));
    Settle();
    EXPECT_EQ(server.Received(eGetChallengeDetail).size(), 1u);
}

TEST_F(Challenges, WithoutTheCacheNoTemplateFileIsReadOrWritten) {
    // Leaves a file for "duel-25" behind, so that reading it by mistake would be noticed.
    HoldOneTemplateAndCacheAnother();
    server.ChangeSettings(json::Parse(R"({"cache_chng_enabled": false})"));
    Manager().Config().UpdateSettings();
    Settle();
    ASSERT_FALSE(Manager().MirvoSDKSettings().IsCachingRequiredForChallenges());

    ChallengeTemplateStore& store = Manager().ChallengeTemplates();
    std::vector<std::string> announced;
    store.OnChallengeStaticDetailUpdate.Add(
        &Manager(), [&](const ChallengeDetails& each) { announced.push_back(each.ChallengeTemplateID()); });
    store.GetChallengesStaticDetails({"duel-25", "duel-free"});
    // A template from a file would be announced during the call itself, so the check has to come
    // before Settle.
    EXPECT_TRUE(announced.empty()) << "the file kept from before is not read";
    Settle();
    EXPECT_THAT(announced, testing::UnorderedElementsAre("duel-25", "duel-free"));
    const LocalFileStore& files = Manager().Files();
    // Turning the cache off neither deletes the old file nor writes a new one, although both
    // templates have just arrived from the server.
    EXPECT_TRUE(files.LoadSavedAPIResponse<ChallengeDetails>("cachechstat42", "chduel-25")) << "kept from before";
    EXPECT_FALSE(files.LoadSavedAPIResponse<ChallengeDetails>("cachechstat42", "chduel-free"));
}

TEST_F(Challenges, ATemplateIsReplacedOnlyByOneOfTheSameGame) {
    ChallengeTemplateStore& store = Manager().ChallengeTemplates();
    // All three share the template id "t" but belong to the games "g" and "h". Storing "second"
    // leaves "other game" in place because its game differs, and the lookup, which goes by
    // template id alone, returns that one.
    store.StoreChallengesStaticDetails({.mName = "first", .mGameID = "g", .mTemplateID = "t"});
    store.StoreChallengesStaticDetails({.mName = "other game", .mGameID = "h", .mTemplateID = "t"});
    store.StoreChallengesStaticDetails({.mName = "second", .mGameID = "g", .mTemplateID = "t"});
    EXPECT_EQ(store.GetChallengeStaticDetails("t")->ChallengeName(), "other game");
}

TEST_F(Challenges, OnlyOneContestIsActive) {
    ContestClient& contest = Manager().Contest();
    contest.SetActiveTournament(TournamentBasicDetails());
    // Making a challenge active ends the tournament that was set just before.
    contest.SetActiveChallenge(ChallengeInfo{.mRoomID = "room"}, 3, rival);
    EXPECT_TRUE(contest.IsInChallengeMode() && !contest.IsInTournamentMode());
    // Clearing the tournament clears the challenge too, so neither mode is left.
    contest.SetActiveTournament(std::nullopt);
    EXPECT_FALSE(contest.IsInChallengeMode() || contest.IsInTournamentMode());
}

// Players meet only under one version; a build that names no known server counts as development.
TEST_F(Challenges, TheRoomVersionFollowsTheServerKind) {
    using enum OrvistanServer;
    for (const auto& [kind, version] : {std::pair{eLive, "ch_live"},
                                        {eStage, "ch_stage"},
                                        {eDevelopement, "ch_dev"},
                                        {eTest, "ch_test"},
                                        {static_cast<OrvistanServer>(9), "ch_dev"}}) {
        setup.mServerType = kind;
        // The server kind is part of the setup, so the client is started again for each case. The
        // value 9 matches none of the kinds listed here and stands for an unknown one.
        Restart();
        EXPECT_EQ(Manager().Contest().GameVersionForPhotonSyncGamePlay(), version);
    }
}

}  // namespace
}  // namespace wb::test
