/*
 * Checks how the manager counts, settles and sends challenges between the player, "me", and
 * friends. Each test scripts the server's next answer, triggers a fetch or a finished game, lets
 * time run, and then reads the payload that was sent and the manager's totals. A record is kept
 * from the challenger's side, so wins and losses swap when the player was the one challenged.
 */
#include "game/legacy/ChallengeFriendManager.h"

#include "tests/game/legacy/LegacyTest.h"

namespace wb::game {
namespace {

using enum eChallengeMode;

class FriendChallenges : public test::ScriptedServerTest {
protected:
    static ChallengeFriendManager& Manager() { return ChallengeFriendManager::SharedInstance(); }

    void SetUp() override {
        ScriptedServerTest::SetUp();
        // The event is static, so the handler is tied to a spawned component. `writes` gathers one
        // result per finished challenge, in order, over the whole test.
        ChallengeFriendManager::OnChallengeWritten.Add(&Spawn<test::AnsweringFacebook>(),
                                                       [this](bool isWritten) { writes.push_back(isWritten); });
    }

    // `records` is the inside of a JSON array, so an empty string stands for an answer without
    // challenges.
    void FetchReceived(const std::string& records) {
        Succeed(R"("challenges": [)" + records + "]");
        Manager().GetChallangeData(true);
        RunFor(1.5);
    }

    // Mode and score must be set first: OnGameComplete takes no arguments and works from what the
    // manager holds. The second of running time lets the answer arrive.
    void Finish(eChallengeMode mode, int score) {
        Manager().SetCurrentChallangeMode(mode);
        Manager().SetMyScore(score);
        Manager().OnGameComplete();
        RunFor(1);
    }

    std::vector<bool> writes;
};

TEST_F(FriendChallenges, BothSidesAddUpToTheTotals) {
    // Only the first item counts as waiting: 7 is no object and the last has no name. Its state is
    // accepted as the text "1" as well as the number.
    FetchReceived(R"({"pName": "Ann", "pFBID": "ann", "gState": "1", "gWon": 2, "gLost": 3}, 7, {"pName": null})");
    EXPECT_EQ(SentPayload()["oFBID"].AsString(), "me");
    EXPECT_EQ(Manager().sendingDict().size(), 2u);
    EXPECT_EQ(ChallengeFriendManager::m_noAcceptableChallanges(), 1);

    Succeed(
        R"("challenges": [{"oFBID": "bob", "gState": 1, "gWon": 20, "gLost": 30}, {"oFBID": "stranger", "gWon": 9}])");
    Manager().GetSendChallanges();
    RunFor(1);
    // Ann's record counts the other way round: her 3 losses and Bob's 20 make 23 wins, her 2 wins
    // and Bob's 30 losses make 32. The stranger's 9 is left out. The sent total is 20 + 30 games
    // plus the one still pending, 51.
    EXPECT_EQ(Manager().totalGamesWon(), 23);
    EXPECT_EQ(Manager().totalGamesLost(), 32);
    EXPECT_EQ(Manager().totalSentChallanges(), 51);
}

TEST_F(FriendChallenges, AnAcceptedOneIsSettledFromTheChallengersSide) {
    // score, the record's won, lost, last result and last scores, then the player's won and lost totals
    const std::array<int, 8> cases[] = {
        {620, 0, 1, 2, 500, 620, 1, 0}, {400, 1, 0, 1, 500, 400, 0, 1}, {500, 0, 0, 3, 0, 0, 0, 0}};
    // The challenger scored 500. With 620 the player wins, so the record gains a loss while the
    // player's total gains a win; 400 does the reverse. A draw at 500 adds to neither side and
    // leaves both last scores at 0.
    for (const auto& [score, won, lost, result, lastScore, lastOppScore, totalWon, totalLost] : cases) {
        FetchReceived(R"({"pName": "Ann", "pFBID": "ann", "documentID": "d1", "cScore": 500, "gState": 2})");
        Finish(eChallengeMode_Accept, score);
        const json::Value record = SentPayload();
        // Checks three fields in one string: "ann", "me" and "d1". The roles stay as they were,
        // although it is the player who writes the record.
        EXPECT_EQ(record["pFBID"].AsString() + record["oFBID"].AsString() + record["documentID"].AsString(), "annmed1");
        EXPECT_EQ(record["gWon"].AsInt(), won);
        EXPECT_EQ(record["gLost"].AsInt(), lost);
        EXPECT_EQ(record["gLastGame"].AsInt(), result);
        EXPECT_EQ(record["gLastGamePScore"].AsInt(), lastScore);
        EXPECT_EQ(record["gLastGameOScore"].AsInt(), lastOppScore);
        EXPECT_EQ(record["cScore"].AsInt(), 500);
        EXPECT_EQ(record["gState"].AsInt(), 2);
        EXPECT_EQ(Manager().totalGamesWon(), totalWon);
        EXPECT_EQ(Manager().totalGamesLost(), totalLost);
        EXPECT_TRUE(Manager().acceptRequestList()->empty());
        // The record was no longer pending, and the count has no lower bound.
        EXPECT_EQ(ChallengeFriendManager::m_noAcceptableChallanges(), -1);
    }
    Finish(eChallengeMode_Accept, 1);  // the selected entry is gone
    // One entry per Finish: three settled challenges, then the one that had nothing to settle.
    EXPECT_EQ(writes, (std::vector{true, true, true, false}));
}

// A new record's id reaches the entry only through a query of the sent challenges, so until then each challenge
// to the friend is a record of its own.
TEST_F(FriendChallenges, AChallengeUpdatesItsRecordOnceAQueryHasBroughtTheId) {
    FetchReceived("");
    Manager().SetChallangingFBID("bob");
    // An answer that cannot be parsed counts as a failed write, the first false in the list below.
    ReplyWith("garbage");
    Finish(eChallengeMode_Send, 100);

    // The answer does carry the id, yet the next challenge is sent without one, as a new record
    // under 113. Only after the query below does the message become 115, with "d9" in it.
    Succeed(R"("documentID": "d9")");
    Finish(eChallengeMode_Send, 200);
    EXPECT_EQ(Sent("message_type"), "113");
    EXPECT_FALSE(SentPayload().Contains("documentID"));
    Finish(eChallengeMode_Send, 300);
    EXPECT_EQ(Sent("message_type"), "113");
    EXPECT_FALSE(SentPayload().Contains("documentID"));

    Succeed(R"("challenges": [{"oName": "Bob", "oFBID": "bob", "documentID": "d9", "cScore": 300, "gState": 1}])");
    Manager().GetSendChallanges();
    RunFor(1);
    Finish(eChallengeMode_Send, 400);
    EXPECT_EQ(Sent("message_type"), "115");
    EXPECT_EQ(SentPayload()["documentID"].AsString(), "d9");
    EXPECT_EQ(writes, (std::vector{false, true, true, true}));
}

TEST_F(FriendChallenges, TheLaterRecordOfAPairStandsAndAFailedAnswerKeepsTheReceivedList) {
    FetchReceived(R"({"pName": "Ann", "pFBID": "ann", "gState": 1})");
    ASSERT_EQ(ChallengeFriendManager::m_noAcceptableChallanges(), 1);
    ReplyWith("{}", 500);
    Manager().GetChallenges(eChallengeMode_Accept, "me");
    RunFor(1);
    // The count drops to 0 at the failed fetch while the list keeps its one entry, so the two
    // disagree until a fetch succeeds.
    EXPECT_EQ(ChallengeFriendManager::m_noAcceptableChallanges(), 0);
    ASSERT_TRUE(Manager().acceptRequestList());
    EXPECT_EQ(Manager().acceptRequestList()->size(), 1u);

    // Both records name the same friend. The name and score come from the second, but the games
    // add up over both: 1 won and 2 lost make 3.
    Succeed(R"("challenges": [{"oName": "Bob", "oFBID": "bob", "cScore": 100, "gWon": 1},
                              {"oName": "Robert", "oFBID": "bob", "cScore": 200, "gLost": 2}])");
    Manager().GetSendChallanges();
    RunFor(1);
    const ChallengeData& bob = Manager().sendingDict().at("bob");
    EXPECT_EQ(bob.playerName, "Robert");
    EXPECT_EQ(bob.challengeScore, 200);
    EXPECT_EQ(Manager().totalGamesWon(), 1);
    EXPECT_EQ(Manager().totalGamesLost(), 2);
    EXPECT_EQ(Manager().totalSentChallanges(), 3);
}

}  // namespace
}  // namespace wb::game
