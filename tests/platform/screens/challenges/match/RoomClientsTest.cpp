/*
 * Plays this player and a scripted rival against a simulated room server and checks what the
 * asynchronous and the real-time room client tell about the opponent and leave in the room.
 * Messages travel while frames run, so a test acts, calls Exchange or RunUntil, and then reads the
 * client or the server's own copy of the room. The asynchronous tests start from
 * MeetAsynchronously, which seats both players in R1; the real-time ones choose who enters first,
 * and with it the seat each player holds.
 */
#include "engine/core/Time.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using json::Value;

class RoomClients : public ChallengeTest {
protected:
    static IPhotonChallenge& Async() { return Host().PhotonChallenge(); }
    static ISynchronousPhotonChallenge& Live() { return Host().SynchronousPhotonChallenge(); }
    static std::string_view Version() { return Host().GameVersionForPhotonSyncGamePlay(); }

    // Reading straight after a write would miss it: the write has to reach the server, and from
    // there the other client.
    void Exchange() { Frames(8); }

    /// This player's connection is the first, the rival's the second.
    void MeetAsynchronously() {
        // Alone in the room the client does not yet count as in synchronous play; the rival's
        // entry switches it. The ASSERT returns from this helper only, so a calling test runs on
        // after a failure here.
        Async().Connect("R1", Version(), kPlayersPerChallenge);
        Exchange();
        EXPECT_FALSE(Async().IsSynchronousGamePlay());
        RivalEntersRoom("R1");
        ASSERT_TRUE(Async().IsSynchronousGamePlay());
    }

    void RivalWrites(const Value& properties) {
        rivalRoom.SetOwnProperties(properties);
        Exchange();
    }

    // Reads the server's copy, not the client's. Seat 0 is this player's only because it entered
    // R1 before the rival; in a room the rival opened it would be seat 1.
    Value MyProperties() { return roomServer.Room("R1")["players"].At(0)["properties"]; }
};

TEST_F(RoomClients, TheOpponentsScoreNeverFallsAndCountsOnlyInThisRoom) {
    MeetAsynchronously();
    EXPECT_EQ(Async().GetOpponentsScore(), -1);
    RivalWrites(Value::Object({{"pz_score", 120.5}}));
    EXPECT_EQ(Async().GetOpponentsScore(), 120.5);
    // A lower score is ignored, so 0 leaves 120.5 standing. The 900 below would be higher, but it
    // is tagged with room R2, so neither it nor its finished flag is taken.
    RivalWrites(Value::Object({{"pz_score", 0}}));
    EXPECT_EQ(Async().GetOpponentsScore(), 120.5);
    RivalWrites(Value::Object({{"pz_score", 900}, {"pz_gameover", true}, {"pz_room", "R2"}}));
    EXPECT_EQ(Async().GetOpponentsScore(), 120.5);
    EXPECT_FALSE(Async().IsOpponentGameOver());

    // A rematch connects in the very frame in which the last session ends.
    Async().Disconnect();
    // The score is forgotten at once, before any frame has run, and the new connection must
    // survive the end of the old one.
    EXPECT_EQ(Async().GetOpponentsScore(), -1);
    Async().Connect("R3", Version(), kPlayersPerChallenge);
    Exchange();
    EXPECT_FALSE(Async().TimeOutDisconnect());
    EXPECT_EQ(roomServer.Room("R3")["players"].At(0)["properties"]["pz_room"], "R3");
}

TEST_F(RoomClients, AnOpponentWhoStaysAwayHasAbortedAndIsLockedOut) {
    MeetAsynchronously();
    roomServer.Drop(2);
    RunFor(5);
    EXPECT_TRUE(Async().IsOpponentLeft());
    // Coming back gives the whole window again: the seconds away before this do not shorten the 60
    // expected below.
    rivalRoom.ReconnectAndRejoin();
    Exchange();
    EXPECT_FALSE(Async().IsOpponentLeft());

    rivalRoom.LeaveRoom();
    // The reconnect countdown runs on scaled time, so two seconds at scale 0 take nothing from it.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(Async().RemainingTimeToReconnect(), 60);
    Time::SetScale(1);
    frameSeconds = 0.25;
    // The two stretches enclose the limit: 59 s is short of the 60 and 61 s is past it.
    RunFor(59);
    EXPECT_FALSE(Async().IsOpponentAborted());
    RunFor(2);
    EXPECT_TRUE(Async().IsOpponentAborted());
    EXPECT_EQ(roomServer.Room("R1")["open"], false);
}

TEST_F(RoomClients, ADroppedPlayerRejoinsWithinTheWindowAndStaysFinished) {
    MeetAsynchronously();
    Async().SetPlayerScore(50, true);
    Exchange();
    // Refusing comes before the drop, or the client could be back before the test looks. One
    // second of the ten-second window is then spent, leaving about 9.
    roomServer.SetRefusing(true);
    roomServer.Drop(1);
    RunFor(1);
    EXPECT_TRUE(Async().TimeOutDisconnect());
    EXPECT_NEAR(Async().RemainingTimeToAttemptReconnect(), 9, 0.1);

    roomServer.SetRefusing(false);
    Exchange();
    EXPECT_FALSE(Async().TimeOutDisconnect());
    // The rejoined seat starts again at score 0 but keeps the finished flag, so a dropped player
    // cannot race on.
    EXPECT_EQ(MyProperties(), Value::Object({{"pz_room", "R1"}, {"pz_score", 0}, {"pz_gameover", true}}));
    EXPECT_EQ(rivalRoom.CurrentRoom()->PlayerCount(), 2);
}

TEST_F(RoomClients, OnlyTheScoreLatchesTheFinishedFlagAndNothingIsWrittenOffline) {
    MeetAsynchronously();
    const auto written = [this] {
        Exchange();
        return std::pair(MyProperties()["pz_score"].AsDouble(), MyProperties()["pz_gameover"].AsBool());
    };
    // Setting the flag by itself writes it without latching, so the next score clears it. A score
    // sent with true latches: SetPlayerGameOver(false) still writes false, but the score of 30
    // brings true back.
    Async().SetPlayerGameOver(true);
    EXPECT_EQ(written(), std::pair(0.0, true));
    Async().SetPlayerScore(10, false);
    EXPECT_EQ(written(), std::pair(10.0, false));
    Async().SetPlayerScore(20, true);
    EXPECT_EQ(written(), std::pair(20.0, true));
    Async().SetPlayerGameOver(false);
    EXPECT_EQ(written(), std::pair(20.0, false));
    Async().SetPlayerScore(30, false);
    EXPECT_EQ(written(), std::pair(30.0, true));

    Async().Disconnect();
    Exchange();
    // The seat still shows 30 and true, so neither offline call reached the room.
    Async().SetPlayerScore(40, false);
    Async().SetPlayerGameOver(false);
    EXPECT_EQ(written(), std::pair(30.0, true));
}

TEST_F(RoomClients, NeitherClientDisturbsTheOther) {
    MeetAsynchronously();
    std::vector<int> failures;
    Live().OnPhotonJoinRoomFailed.Add(&Host(), [&](const JoinRoomFailedArgs& e) { failures.push_back(e.ReturnCode); });
    // With false as the last argument a room that does not exist is not created, so the join fails
    // and Z1 stays null. The same call with true creates it.
    Live().Connect(Version(), kPlayersPerChallenge, "zone-5", "Z1", false);
    Exchange();
    EXPECT_EQ(failures, std::vector{32758});
    EXPECT_TRUE(roomServer.Room("Z1").IsNull());
    Live().DisConnect();
    Exchange();
    EXPECT_TRUE(Async().IsSynchronousGamePlay());
    EXPECT_FALSE(Async().TimeOutDisconnect());

    Live().Connect(Version(), kPlayersPerChallenge, "zone-5", "Z1", true);
    Exchange();
    Async().Disconnect();
    Exchange();
    EXPECT_EQ(Live().RoomID(), "Z1");
    EXPECT_EQ(roomServer.Room("Z1")["visible"], false);
    EXPECT_EQ(roomServer.Room("Z1")["players"].At(0)["properties"]["account_id"], me);
    EXPECT_EQ(Live().GetOpponentDetails().SenderAccountId(), "");
}

TEST_F(RoomClients, ARealTimeJoinThatWasGivenUpLeavesNobodyInTheRoom) {
    RivalEntersRoom("R1", "duel-5");
    Live().Connect(Version(), kPlayersPerChallenge, "duel-5");
    ASSERT_TRUE(RunUntil([] { return Live().IsConnected(); }));
    // Leaves as soon as the client is connected, while the join is still to come; a join that went
    // through anyway would give the rival a second player.
    Live().LeaveRoom();
    Exchange();
    EXPECT_EQ(rivalRoom.CurrentRoom()->PlayerCount(), 1);
    EXPECT_FALSE(Live().IsConnected());
}

TEST_F(RoomClients, ARandomJoinNamesNoRoomAndOnlyThisRoomsReadyFlagCounts) {
    RivalEntersRoom("L1", "duel-5");
    Live().Connect(Version(), kPlayersPerChallenge, "duel-5");
    ASSERT_TRUE(RunUntil([] { return Live().RoomID() == "L1"; }));
    Exchange();
    const Value mine = roomServer.Room("L1")["players"].At(1)["properties"];
    EXPECT_EQ(mine["account_id"], me);
    EXPECT_FALSE(mine.Contains("pz_room"));

    // The flag's key is the room's name followed by "ready", so in L1 only L1ready counts and one
    // meant for L2 is passed over.
    const struct {
        Value flags;
        bool isReady;
    } cases[] = {
        {Value::Object({{"L2ready", true}}), false},
        {Value::Object({{"L2ready", Value()}, {"L1ready", false}}), false},
        {Value::Object({{"L1ready", true}}), true},
    };
    for (const auto& [flags, isReady] : cases) {
        RivalWrites(flags);
        EXPECT_EQ(Live().IsOpponentReady(), isReady) << flags.ToText();
    }
}

TEST_F(RoomClients, TheRealTimeReadersSeeTheOtherSeatEvenWhileItIsAway) {
    Live().Connect(Version(), kPlayersPerChallenge, "zone-5", "Z1", true);
    ASSERT_TRUE(RunUntil([] { return Live().RoomID() == "Z1"; }));
    EXPECT_FALSE(Live().IsOpponentReady());
    RivalEntersRoom("Z1");
    RivalGetsReady();
    Exchange();

    rivalRoom.LeaveRoom();
    Exchange();
    EXPECT_TRUE(Live().IsOpponentReady()) << "the seat keeps its flag for the player time-to-live";
    EXPECT_EQ(Live().OpponentAccountID(), rival);
    EXPECT_EQ(Live().GetOpponentDetails().mSenderName, kRivalName);

    // No frame runs after this, so the readers must drop the opponent at the call itself and not
    // when the server confirms it.
    Live().LeaveRoom();
    EXPECT_EQ(Live().OpponentAccountID(), "") << "no longer wanted";
    EXPECT_EQ(Live().GetOpponentDetails().SenderAccountId(), "");
}

}  // namespace
}  // namespace wb::test
