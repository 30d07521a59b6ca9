/*
 * Takes the match screen from the search for an opponent to the start of a race, and on to the
 * result, against a sandbox server and a room server. New challenges ask for a match, count down
 * and ask once more; received ones show an offer that has to be accepted and paid for. A first
 * fixture covers matches arranged through the server, one built on it times the prize pool, and
 * another covers live matches, where both players must be ready in one room. Time advances in
 * small frames under the tests' control, so many checks depend on exact sums of animation and
 * countdown times.
 */
#include <fmt/format.h>

#include "platform/screens/common/PlayerLinks.h"
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum ServerMessageType;
using json::Value;
using sandbox::Fault;
using testing::ElementsAre;
using UserinterfaceType::eChallengeMatchUI, UserinterfaceType::eNoNetworkDialog;

/// What the start of a race tells the event bus, in order.
struct StartWitness : Tracked, IMirvoSDKEventObserver {
    // Both callbacks write to one list, because the order of the two events is what the tests
    // compare.
    void OnChallengeJoin(const std::string& inRoomID, const ChallengeDetails&) override {
        heard.push_back("join " + inRoomID);
    }
    void OnChallengePairNotificationStatus(bool isPairSuccess, bool isFromNotification, const std::string&,
                                           const std::string& inRoomID, const std::string&, bool isFromInGameNotif,
                                           bool, ChallengeType) override {
        // The three digits stand for success, from a notification and from the in-game banner:
        // "pair 101 R1" is a pairing in room R1 that succeeded and came from the banner.
        heard.push_back(
            fmt::format("pair {:d}{:d}{:d} {}", isPairSuccess, isFromNotification, isFromInGameNotif, inRoomID));
    }

    std::vector<std::string> heard;
};

// The helpers that contain ASSERT checks leave only themselves when one fails; the test that
// called them runs on.
class MatchScreen : public ChallengeTest {
protected:
    void SetUp() override {
        // Turns bot opponents off, which a new player would otherwise get. It is done before the
        // base set-up so that the session starts with this value.
        server.ChangeSettings(Value::Object({{"bot_chlng_count", 0}}));
        // Twenty frames to the second: the timing checks below cannot be finer than this step.
        frameSeconds = 0.05;
        ChallengeTest::SetUp();
    }

    void Enter(const std::string& challengeId = "duel-5") { Show(eChallengeMatchUI, Challenge(challengeId)); }
    bool Await(std::string_view text, double limit = 30) {
        return RunUntil([&] { return Shows(text); }, limit);
    }
    // Counts from the start of the test, so once a race has begun this returns at once; it cannot
    // be used to wait for a second one.
    bool AwaitRace() {
        return RunUntil([this] { return racesStarted > 0; });
    }
    // What the deposit has lost so far. A fee that was refunded reads as 0, just like one that was
    // never taken.
    double Paid() { return kDeposit - server.WalletOf(me).deposit; }

    // Takes the offer through to payment. It confirms with the pay button, so a free challenge
    // needs its own steps.
    void Accept(std::string_view button = "join") {
        ASSERT_TRUE(RunUntil([&] { return IsShown(button); }));
        Rest();
        Tap(button);
        Rest();
        Tap("EntryConfirmationChallengeUI/pay");
    }

    /// A rival's challenge opened, then taken by someone else before this player joins it. Returns its room.
    std::string OpenARivalsChallengeThatIsTakenMeanwhile(const std::string& challengeId = "duel-5") {
        // The order matters: the screen opens while the challenge still waits, and a third account
        // takes the seat after that, so the player is offered a join that can no longer succeed.
        const std::string room = RivalSeeksMatch(challengeId);
        Show(eChallengeMatchUI, FromRival(challengeId, room));
        server.Ask(server.CreateAccount({.wallet = {.deposit = 5}}), eJoinChallengeRoom,
                   Value::Object({{"rid", room}}));
        return room;
    }

    // Cuts the network after the pairing and before the race, where a match exists and is paid for
    // but has not begun. It ends with the network dialog on top.
    void LoseNetworkAtTheStart() {
        RivalSeeksMatch("duel-5");
        Enter();
        ASSERT_TRUE(Await("Starting the race"));
        server.SetOffline(true);
        ASSERT_TRUE(RunUntil([] { return Top() == eNoNetworkDialog; }));
        Rest();
    }

    // Closes the screen, and expects nothing beneath it and no race so far, so it suits neither a
    // test that has raced nor a screen opened over another.
    void ExpectWayOut() {
        EXPECT_TRUE(CanTap("ChallengeMatchUI/close"));
        Back();
        EXPECT_EQ(Top(), UserinterfaceType::eNone);
        EXPECT_FALSE(Host().mIsGameLoadingProgress);
        EXPECT_EQ(racesStarted, 0);
    }

    /// As the game hands a finished race back: its score and nothing else.
    void FinishRace(std::int64_t score) {
        Host().SubmitScore({.inScore = score, .inTimeTaken = 61});
        ASSERT_TRUE(RunUntil([] { return Top() == UserinterfaceType::eChallengeResultUI; }));
        // Leaves the result time to settle before the caller reads its verdict and scores.
        RunFor(3.5);
    }

    void ExpectWayOutOfTheResult() {
        EXPECT_TRUE(CanTap("ChallengeResultUI/back"));
        Tap("ChallengeResultUI/back");
        EXPECT_NE(Top(), UserinterfaceType::eChallengeResultUI);
    }

    /// The player and the rival meet in the room of an asynchronous match, and the player's race begins.
    void RaceAgainstRival() {
        // The rival seeks a match and enters its room first, so the player's first request finds
        // an opponent waiting.
        RivalEntersRoom(RivalSeeksMatch("duel-5"));
        Enter();
        ASSERT_TRUE(AwaitRace());
        ASSERT_TRUE(Host().PhotonChallenge().IsSynchronousGamePlay());
    }
};

TEST_F(MatchScreen, TwoPlayersArePairedAndMeetInTheirRoom) {
    const std::string room = RivalSeeksMatch("duel-5");
    RivalEntersRoom(room);
    Enter();
    // Back during the search must not close the screen; the pairing goes on as if it had not been
    // pressed.
    Back();
    ASSERT_TRUE(Await("Opponent found"));
    EXPECT_EQ(TextOf("opponent/name"), kRivalName);
    ASSERT_TRUE(Await("Starting the race"));
    EXPECT_EQ(TextOf("ChallengeMatchUI/downloading"), "Loading the course…");
    RunFor(1.1);
    // 95 is the deposit once the fee of 5 is paid. TextOf leaves the sprite tags out, so only the
    // spaces around them remain.
    EXPECT_EQ(TextOf("ChallengeMatchUI/balance"), "Balance:        0       95") << "the sprites stand in the gaps";
    EXPECT_EQ(TextOf("ChallengeMatchUI/prize"), " 9");
    ASSERT_TRUE(AwaitRace());

    EXPECT_EQ(Top(), UserinterfaceType::eNone);
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), room);
    EXPECT_EQ(Host().ActiveChallenge()->OpponentAccountId(), rival);
    // No score has been made yet, and that is kept as -1 and not as 0, which would be a real
    // result.
    EXPECT_EQ(Host().ActiveChallenge()->GamePlayInfo()->MaxScore(), -1);
    // Both players must race the same course, so the pattern has to be the one stored with the
    // match.
    EXPECT_EQ(Host().CurrentPatternId(), server.Query("SELECT pattern_id FROM matches").At(0)["pattern_id"].AsInt());
    EXPECT_TRUE(Host().PhotonChallenge().IsSynchronousGamePlay());
    EXPECT_EQ(Paid(), 5);
}

// The panel and the streaks come in (0.75 s each), the cards pop (0.33 s), then the line under them (0.33 s): only
// then is a match asked for.
TEST_F(MatchScreen, ANewChallengeAsksForAMatchOnlyOnceItsEntryHasPlayed) {
    Host().DisplayUI(eChallengeMatchUI, Challenge("duel-5"));
    // The four steps add up to 0.75 + 0.75 + 0.33 + 0.33 = 2.16 seconds. At 2.1 nothing may have
    // been asked yet, and at 2.5 the request must be out.
    RunFor(2.1);
    EXPECT_TRUE(server.Received(eMatchmakingforChallenge).empty());
    EXPECT_EQ(TextOf("ChallengeMatchUI/statusLine"), "Finding an opponent");
    RunFor(0.4);
    EXPECT_EQ(server.Received(eMatchmakingforChallenge).size(), 1u);
}

TEST_F(MatchScreen, ANewPlayerGetsABotAndNoRoom) {
    // Overrides the fixture's zero, so a player without any challenges so far is given a bot.
    ChangeSettings(Value::Object({{"bot_chlng_count", 2}}));
    Enter();
    ASSERT_TRUE(AwaitRace());
    EXPECT_EQ(server.Received(eMatchmakingforBOTChallenge).size(), 1u);
    EXPECT_THAT(Host().ActiveChallenge()->OpponentAccountId(), testing::HasSubstr("bot_"));
    // A bot has no seat in a room, so no connection to the room server may be opened.
    EXPECT_EQ(roomServer.ConnectionCount(), 0);
}

// The game hands over no score for the bot, so the bot scores nothing and a new player wins their first challenge.
TEST_F(MatchScreen, ABotMatchEndsInAWinThatCanBeLeft) {
    ChangeSettings(Value::Object({{"bot_chlng_count", 2}}));
    Enter();
    ASSERT_TRUE(AwaitRace());
    FinishRace(300);
    // A race against a bot is reported through the same message as one whose opponent gave up,
    // with the opponent's score sent along.
    EXPECT_EQ(LastBody(eSetChallengeScoreOpponentAbort)["opp_score"].AsInt(), 0);
    EXPECT_EQ(TextOf("verdict"), "You won!");
    ExpectWayOutOfTheResult();
}

// An opponent who drops out does not hand over the win at once: the score is sent in first, and
// the verdict waits until the time of the match has run out.
TEST_F(MatchScreen, AnOpponentWhoQuitsMidRaceLosesOnceTheMatchIsOver) {
    RaceAgainstRival();
    rivalRoom.Disconnect();
    RunFor(61);
    EXPECT_TRUE(Host().PhotonChallenge().IsOpponentAborted());
    FinishRace(300);
    EXPECT_EQ(LastBody(eSetChallengeScoreOpponentAbort)["score"].AsInt(), 300);
    EXPECT_EQ(TextOf("notice/header"), "Score submitted");

    // Moves the server's clock on by fifteen minutes; the six seconds that follow give the open
    // result screen time to learn of the verdict.
    server.Advance(15 * 60);
    RunFor(6);
    EXPECT_EQ(TextOf("verdict"), "You won!");
    ExpectWayOutOfTheResult();
}

TEST_F(MatchScreen, ADropMidRaceIsMadeGoodByARejoin) {
    RaceAgainstRival();
    // Connections are numbered as they are opened. The rival connected first, so the current count
    // is the number of the player's own connection.
    const int connections = roomServer.ConnectionCount();
    roomServer.Drop(connections);
    RunFor(1);
    // The dropped connection stays in the count, so a higher figure means that a new one was made.
    EXPECT_GT(roomServer.ConnectionCount(), connections);
    EXPECT_FALSE(Host().PhotonChallenge().TimeOutDisconnect());
    EXPECT_EQ(rivalRoom.CurrentRoom()->PlayerCount(), 2);

    // The rival's live score reaches the result screen as a property of the room and not through
    // the server.
    rivalRoom.SetOwnProperties(Value::Object({{"pz_score", 250.0}}));
    FinishRace(300);
    EXPECT_EQ(TextOf("opponent/score"), "250");
    EXPECT_EQ(LastBody(eSetChallengeScoreNew)["score"].AsInt(), 300);
    rivalRoom.SetOwnProperties(Value::Object({{"pz_score", 280.9}}));
    Frames(8);
    EXPECT_EQ(TextOf("opponent/score"), "280") << "the card follows the room, rounded down";
    ExpectWayOutOfTheResult();
}

// Before the room has seen a score the card reads -1, which keeps "no score yet" apart from a real
// zero: 0.4 is rounded down to 0.
TEST_F(MatchScreen, TheOpponentsLiveScoreReadsMinusOneUntilTheRoomHasSeenOne) {
    RaceAgainstRival();
    FinishRace(300);
    EXPECT_EQ(TextOf("opponent/score"), "-1");
    EXPECT_EQ(TextOf("opponent/status"), "");
    rivalRoom.SetOwnProperties(Value::Object({{"pz_score", 0.4}}));
    Frames(8);
    EXPECT_EQ(TextOf("opponent/score"), "0");
}

TEST_F(MatchScreen, WhenTheRepeatFailsThePlayerRacesAloneInTheRoomThatWasPaidFor) {
    // Skipping one request lets the first ask create and charge for the room; the failure then
    // meets the repeat at the end of the countdown.
    server.Inject(Fault::Status(500), {.message = eMatchmakingforChallenge, .skip = 1});
    Enter();
    ASSERT_TRUE(Await("Play your turn"));
    ASSERT_TRUE(AwaitRace());
    // The failed answer brings no room, so the race has to use the one that the repeat itself
    // named.
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), LastBody(eMatchmakingforChallenge)["rid"].AsString());
    EXPECT_NE(Host().ActiveChallenge()->RoomID(), "");
    EXPECT_EQ(Host().CurrentPatternId(), server.Query("SELECT pattern_id FROM matches").At(0)["pattern_id"].AsInt());
    EXPECT_EQ(Paid(), 5);
    FinishRace(300);
    EXPECT_EQ(TextOf("notice/header"), "Score submitted");
    ExpectWayOutOfTheResult();
}

TEST_F(MatchScreen, ARepeatThatNamesTheRoomSetsTheCourseAsItSays) {
    Enter();
    // Waits until the first request has been answered, so that the room exists and the prepared
    // answer is left for the repeat.
    ASSERT_TRUE(RunUntil([this] { return server.Received(eMatchmakingforChallenge).size() == 1; }));
    Rest();
    const std::string room = server.Query("SELECT rid FROM matches").At(0)["rid"].AsString();
    // This answer names the room but gives no course. The screen takes that as it stands and does
    // not keep the course from the first answer.
    server.Inject(Fault::Reply(Value::Object({{"status", 202}, {"rid", room}})),
                  {.message = eMatchmakingforChallenge, .times = 1});
    ASSERT_TRUE(Await("Play your turn"));
    ASSERT_TRUE(AwaitRace());
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), room);
    EXPECT_EQ(Host().CurrentPatternId(), -1) << "an answer without a course";
}

TEST_F(MatchScreen, AShortWaitStartsTheRaceOnce) {
    ChangeSettings(Value::Object({{"chlng_wait_dur", 3}}));
    RivalSeeksMatch("duel-5");
    Enter();
    EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/seconds").Text(), "3") << "the length is written plainly";
    ASSERT_TRUE(AwaitRace());
    // Ten more seconds with the race under way, in which a countdown left running could start it
    // again.
    RunFor(10);
    EXPECT_EQ(racesStarted, 1);
}

TEST_F(MatchScreen, TheCountdownShowsItsLengthPlainlyAndTakesItsFirstSecondAtOnce) {
    // An answer that pairs nobody leaves the whole wait to run.
    server.Inject(Fault::Status(202), {.message = eMatchmakingforChallenge, .times = 1});
    Enter();
    EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/seconds").Text(), "10");
    ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/timer"); }));
    RunFor(0.1);
    // A tenth of a second in, the count already reads 09: the first second is taken as the
    // countdown appears, not a second later. The ring agrees, with 9 of 10 left.
    EXPECT_EQ(TextOf("ChallengeMatchUI/seconds"), "09");
    EXPECT_NEAR(Find<ui::Bar>("ChallengeMatchUI/ring").Fill(), 0.9, 0.02);
    // That makes 8.7 seconds in all. Ticks came at 0, 1 and so on up to 8, nine of them, so 01 is
    // left; the tenth comes at 9 seconds.
    RunFor(8.6);
    EXPECT_EQ(TextOf("ChallengeMatchUI/seconds"), "01");
    EXPECT_EQ(server.Received(eMatchmakingforChallenge).size(), 1);
    RunFor(0.5);
    EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/seconds").Text(), "00");
    ASSERT_TRUE(AwaitRace());
    EXPECT_EQ(server.Received(eMatchmakingforChallenge).size(), 2) << "a repeat when the time is up";
}

// From a thousand on a balance shows its whole part; below, its value rounded to two decimals.
TEST_F(MatchScreen, TheBalanceLineShowsWholeFiguresFromAThousand) {
    Enter();
    // Bonus and deposit are added up before they are shown: 1000 + 234.99 reads 1234. The 12.125
    // tokens are an exact tie and go to the even 12.12.
    for (const auto& [wallet, tokens, cash] :
         {std::tuple{WalletBalanceInfo{.mCashBonus = 1000, .mCashDeposit = 234.99, .mToken = 12.125}, "12.12", "1234"},
          {WalletBalanceInfo{.mCashDeposit = 999.999, .mToken = 0.5}, "0.5", "999"}}) {
        // Raises the event directly, so the figures need not exist in any wallet on the server.
        Host().OnBalanceUpdate.Raise(wallet);
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/balance").Text(),
                  fmt::format("<alpha=#88>Balance:<alpha=#FF>      <size=50><sprite=2></size>  {}     "
                              "<size=50><sprite=1></size>  {}",
                              tokens, cash));
    }
}

TEST_F(MatchScreen, WhileTheRepeatIsAskedTheCardKeepsTheRoulettesLastFace) {
    // Holds back the answer to the second request, so the screen can be looked at while it still
    // waits for it.
    server.Inject(Fault::Hold(), {.message = eMatchmakingforChallenge, .skip = 1});
    Enter();
    ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/timer"); }));
    patience = std::chrono::milliseconds(200);  // for the answer that is held back
    ASSERT_TRUE(RunUntil([this] { return server.Received(eMatchmakingforChallenge).size() == 2; }));
    Frames(2);
    ASSERT_TRUE(IsShown("ChallengeMatchUI/searching"));
    EXPECT_THAT(Find<ui::Image>("ChallengeMatchUI/opponent/photo").GetPicture().Name(),
                testing::StartsWith("match/face"));
}

// An answer that pairs nobody may still name a room. The repeat has to pass that name on, so that
// the server can go on with the same match.
TEST_F(MatchScreen, TheRepeatAsksForTheRoomThatAnUnfinishedAnswerNamed) {
    server.Inject(Fault::Reply(Value::Object({{"status", 202}, {"rid", "room-named"}})),
                  {.message = eMatchmakingforChallenge, .times = 1});
    Enter();
    ASSERT_TRUE(RunUntil([this] { return server.Received(eMatchmakingforChallenge).size() == 2; }));
    EXPECT_EQ(LastBody(eMatchmakingforChallenge)["rid"].AsString(), "room-named");
}

TEST_F(MatchScreen, ARefusedEntryCanBeLeft) {
    // The two codes end the search in different places: 204 stops it at the first answer, while
    // 202 counts as unfinished, so the countdown runs on and the repeat gets the second 202.
    for (const int status : {204, 202}) {
        server.Inject(Fault::Status(status), {.message = eMatchmakingforChallenge, .times = 2});
        Enter();
        ASSERT_TRUE(Await("Could not enter")) << status;
        // A full entry ends the search where it stood: the countdown's panel stays, and nothing counts.
        EXPECT_EQ(IsShown("ChallengeMatchUI/timer"), status == 204) << status;
        ExpectWayOut();
        // The case of 204 uses one of its two faults; the other would otherwise meet the next
        // round's first request.
        server.ClearFaults();
    }
}

TEST_F(MatchScreen, AStartThatFailsIsOfferedAgain) {
    LoseNetworkAtTheStart();
    // The game gives up the start while the dialog is open, so the retry finds nothing to continue
    // and the screen has to offer the start itself.
    Host().AbandonStartGame();
    server.SetOffline(false);
    Tap("NoNetworkSDKUI/retry");
    Rest();
    EXPECT_EQ(Host().ActiveChallenge(), nullptr);
    EXPECT_TRUE(CanTap("ChallengeMatchUI/close"));

    Tap("startAgain");
    ASSERT_TRUE(AwaitRace());
    // The match was paid for before the network went, so starting again must not take another fee.
    EXPECT_EQ(Paid(), 5);
}

TEST_F(MatchScreen, LeavingThePlatformDuringTheStartLeavesNothingBehind) {
    LoseNetworkAtTheStart();
    Tap("NoNetworkSDKUI/cancel");
    // Long enough for a start that had survived the cancel to show itself as a race.
    RunFor(5);
    EXPECT_EQ(racesStarted, 0);
    EXPECT_EQ(Host().ActiveChallenge(), nullptr);
    EXPECT_FALSE(Host().mIsGameLoadingProgress);
    EXPECT_FALSE(Host().PhotonChallenge().IsMultiplayerMode());
}

TEST_F(MatchScreen, AMatchLeftAtANetworkFailureIsNeverEnteredLater) {
    server.Inject(Fault::Drop(), {.message = eMatchmakingforChallenge});
    Enter();
    ASSERT_TRUE(RunUntil([] { return Top() == eNoNetworkDialog; }));
    Rest();
    // Taken after the dialog has come to rest, so that tries already made are counted and only new
    // ones would raise the figure.
    const std::size_t tries = server.Received(eMatchmakingforChallenge).size();
    Tap("NoNetworkSDKUI/cancel");
    Rest();

    // The next failure's dialog retries whatever is left.
    Host().OnClickNoNetworkRetry([](RequestStatus) {});
    Rest();
    // Cancelling must also drop the request kept for a retry. If it stayed, a later dialog's retry
    // would enter, and pay for, a match that the player had left.
    EXPECT_EQ(server.Received(eMatchmakingforChallenge).size(), tries);
    EXPECT_EQ(Paid(), 0);
}

TEST_F(MatchScreen, AReceivedChallengeIsAcceptedFromItsBanner) {
    const std::string room = RivalSeeksMatch("zone-5");
    // Gives the accounts a push token, so that the server has a phone to send the message to.
    server.Query("UPDATE accounts SET push_token = id");
    server.Ask(rival, eSendMessagesForThreads,
               Value::Object({{"from", Value::Object({{"account_id", rival}})},
                              {"rid", PersonalRoomId(me, rival)},
                              {"type", static_cast<int>(ChatMessageType::eSendChallenge)},
                              {"challenge_rid", room}}));
    Show(UserinterfaceType::eSimpleDialogUI);
    // Takes the message that the server sent to the phone and hands it to the app as if it had
    // arrived in the foreground, so the banner works with real data.
    push->OnPushNotificationMessageReceivedInForeground.Raise(
        {.ID = 1, .EXTRA_DATA = server.TakePhoneMessages(me).at(0).extraData});
    RunFor(2.5);
    EXPECT_EQ(TextOf("ChallengeNotifierUI/name"), kRivalName);
    Tap("ChallengeNotifierUI/accept");
    // The banner's accept only opens the match screen; joining and paying are still to come there.
    Accept();
    EXPECT_TRUE(CanTap("ChallengeMatchUI/close")) << "joining an asynchronous challenge keeps the way out";
    ASSERT_TRUE(AwaitRace());
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), room);
    EXPECT_EQ(Paid(), 5);
}

// A new challenge tells of the join before the pairing; a received one tells of the pairing first.
TEST_F(MatchScreen, ANewChallengeTellsOfTheJoinAndThenOfThePairing) {
    const auto witness = std::make_shared<StartWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const std::string room = RivalSeeksMatch("duel-5");
    Enter();
    ASSERT_TRUE(AwaitRace());
    // "100" stands for a pairing that came neither from a notification nor from the banner.
    EXPECT_THAT(witness->heard, ElementsAre("join " + room, "pair 100 " + room));
}

TEST_F(MatchScreen, AReceivedChallengeTellsOfThePairingAndThenOfTheJoin) {
    const auto witness = std::make_shared<StartWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const std::string room = RivalSeeksMatch("duel-5");
    Show(eChallengeMatchUI, FromRival("duel-5", room));
    Accept();
    ASSERT_TRUE(AwaitRace());
    // The last digit is 1 here, because a received challenge counts as coming from the in-game
    // banner even when its screen is opened directly.
    EXPECT_THAT(witness->heard, ElementsAre("pair 101 " + room, "join " + room));
}

TEST_F(MatchScreen, AChallengeTakenMeanwhileHasExpiredAndOffersANewMatch) {
    const std::string room = OpenARivalsChallengeThatIsTakenMeanwhile();
    Accept();
    ASSERT_TRUE(Await("Challenge expired"));
    EXPECT_EQ(TextOf("ChallengeMatchUI/expiry"), "This challenge is no longer open. Any entry fee will be refunded.");
    EXPECT_EQ(TextOf("ChallengeMatchUI/hint"), "You both race the same course. The higher score wins.");
    EXPECT_TRUE(IsShown("ChallengeMatchUI/hint"));
    EXPECT_TRUE(CanTap("ChallengeMatchUI/close"));
    // The seat was gone before the join, so no fee may have been taken.
    EXPECT_EQ(Paid(), 0);

    // The new match goes through the same confirmation, and the single fee at the end belongs to
    // it.
    Accept("newMatch");
    EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/expiry").Text(), "") << "the new search starts without the notice";
    ASSERT_TRUE(AwaitRace());
    // The new search must get a room of its own and not go back to the one that was taken.
    EXPECT_NE(Host().ActiveChallenge()->RoomID(), room);
    EXPECT_EQ(Paid(), 5);
}

// The expired look hides every streak; the next opening slides the top ones in unseen and shows them as they sway.
TEST_F(MatchScreen, AfterAnExpiredChallengeTheTopStreaksReturnWhenTheySway) {
    OpenARivalsChallengeThatIsTakenMeanwhile();
    Accept();
    ASSERT_TRUE(Await("Challenge expired"));
    EXPECT_FALSE(IsShown("ChallengeMatchUI/top0"));
    Back();
    Rest();

    Host().DisplayUI(eChallengeMatchUI, Challenge("duel-5"));
    // Half a second still falls within the panel's own slide of 0.75 seconds, and a whole one
    // comes after it, when the streaks are on the move.
    RunFor(0.5);
    EXPECT_FALSE(IsShown("ChallengeMatchUI/top0"));
    EXPECT_FALSE(IsShown("ChallengeMatchUI/left0"));
    RunFor(0.5);
    EXPECT_TRUE(IsShown("ChallengeMatchUI/top0"));
    EXPECT_TRUE(IsShown("ChallengeMatchUI/left0"));
}

// A challenge that both have played by the time it is opened has expired: a real-time one shows the player who is
// not this one and dims its notice, another shows the first player of the result and offers a new match.
TEST_F(MatchScreen, AReceivedChallengeThatBothHavePlayedShowsWhomItsKindShows) {
    // The live case comes second, since the game stays live for the rest of the test once it has
    // been changed.
    for (const bool isLive : {false, true}) {
        SCOPED_TRACE(isLive);
        if (isLive) MakeGameLive();
        // The doubled braces are how fmt writes a literal brace. The player's own entry comes
        // first, which is why the case that shows the first player reads "You".
        const std::string result =
            fmt::format(R"({{"status": 200, "leaderboard": {{"{0}": {{"account_id": "{0}", "name": "Self", "state": 3}},
                "{1}": {{"account_id": "{1}", "name": "Other", "state": 3}}}}}})",
                        me, rival);
        server.Inject(Fault::Reply(json::Parse(result)), {.message = eGetChallengeResult});
        Show(eChallengeMatchUI, FromRival("duel-5", "R1"));
        ASSERT_TRUE(Await("Challenge expired"));
        EXPECT_EQ(TextOf("ChallengeMatchUI/opponent/name"), isLive ? "Other" : "You");
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/expiry").Text(),
                  (isLive ? "<alpha=#88>" : "") + GetLocalizedString("chlng_expire_refund"));
        EXPECT_EQ(IsShown("ChallengeMatchUI/newMatch"), !isLive);
        EXPECT_FALSE(IsShown("ChallengeMatchUI/join"));
        ExpectWayOut();
    }
}

// The prize pool fills at once for a challenge that both have played, and in a battle zone whose opponent is not
// ready; otherwise the coins fly from both cards first. Slide-in 1.5 s, count-up 0.5 s; with coins, a second's pause
// and 1.35 s of flight between them.
class PrizePool : public MatchScreen {
protected:
    /// As the platform opens it, and without waiting, for the entry is what is timed. Closing the platform closes
    /// nothing while it is not shown, which would leave the screen running under the next one.
    void Open(const Payload& challenge) {
        Host().SetSDKVisibleStatus(true);
        Host().DisplayUI(eChallengeMatchUI, challenge);
    }

    // Opens the screen, measures to one frame how long the prize takes to reach 9, and closes the
    // platform again. If it never does, about 10 comes back, which lies outside the ranges the
    // tests allow.
    double SecondsToFullPrize(const Payload& challenge) {
        Open(challenge);
        const auto& prize = Find<ui::Label>("ChallengeMatchUI/prize");
        // The label has to be visible as well as full, and the match on its end skips the markup
        // before the figure.
        const auto isFull = [&] { return IsShown("ChallengeMatchUI/prize") && prize.Text().ends_with("</size> 9"); };
        double seconds = 0;
        for (; seconds < 10 && !isFull(); seconds += 0.05) RunFor(0.05);
        Host().CloseSDKUI();
        Rest();
        EXPECT_EQ(Top(), UserinterfaceType::eNone);
        return seconds;
    }
};

TEST_F(PrizePool, FillsWithCoinsOnlyForAReceivedChallengeThatIsStillOpen) {
    const std::string both = fmt::format(
        R"({{"status": 200, "leaderboard": {{"{0}": {{"account_id": "{0}", "name": "Self", "state": 3}},
            "{1}": {{"account_id": "{1}", "name": "Other", "state": 3}}}}}})",
        me, rival);
    server.Inject(Fault::Reply(json::Parse(both)), {.message = eGetChallengeResult});
    // Without coins the sum is 1.5 + 0.5 = 2 seconds; with them it is 1.5 + 1 + 1.35 + 0.5 = 4.35.
    // The prepared result is used up by the first line, so the second gets the server's own
    // answer.
    EXPECT_NEAR(SecondsToFullPrize(FromRival("duel-5", "R1")), 2, 0.2);
    EXPECT_NEAR(SecondsToFullPrize(FromRival("duel-5", RivalSeeksMatch("duel-5"))), 4.35, 0.2);
}

TEST_F(PrizePool, FillsWithCoinsForABattleZoneOpponentWhoIsReady) {
    // The last value says that the opponent is ready, which brings in the coins and with them the
    // longer time.
    EXPECT_NEAR(SecondsToFullPrize(BattlezoneDetails{Challenge("zone-5"), {.mSenderId = rival}, "Z1", true}), 4.35,
                0.2);
}

TEST_F(PrizePool, FillsAtOnceForABattleZoneOpponentWhoIsNotReady) {
    EXPECT_NEAR(SecondsToFullPrize(BattlezoneDetails{Challenge("zone-5"), {.mSenderId = rival}, "Z1", false}), 2, 0.2);
}

// A match closed before its start leaves nothing running: the next one waits its entry and the five seconds of its
// progress bar, and races its own room.
TEST_F(PrizePool, AMatchClosedBeforeItsStartLeavesTheNextOneItsWholeWait) {
    // Run for its effect, not its time: it opens a match in Z1 and closes it before its race can
    // start.
    SecondsToFullPrize(BattlezoneDetails{Challenge("zone-5"), {.mSenderId = rival}, "Z1", false});

    Open(BattlezoneDetails{Challenge("zone-5"), {.mSenderId = rival}, "Z2", true});
    double seconds = 0;
    for (; seconds < 10 && racesStarted == 0; seconds += 0.05) RunFor(0.05);
    // Five seconds for the progress bar leave 1.85 for the entry. Something left over from Z1
    // would start a race too early or in the wrong room.
    EXPECT_NEAR(seconds, 6.85, 0.2);
    ASSERT_EQ(racesStarted, 1);
    ASSERT_NE(Host().ActiveChallenge(), nullptr);
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), "Z2");
}

TEST_F(MatchScreen, TheOffersNameTheFeeWithItsCurrencyOrSayItIsFree) {
    // The shadow lies behind the real line and must show no picture of its own, so blanks take the
    // place of the sprite to keep the figure beneath the other one.
    const struct {
        const char* challenge;
        const char* join;
        const char* newMatch;
        const char* joinShadow;
        const char* newMatchShadow;
    } cases[] = {
        {"duel-free", "Join for Free", "New match : Free", "Join for Free", "New match : Free"},
        {"duel-5", "Join for <sprite=1> 5", "New match <sprite=1> 5", "Join for       5", "New match       5"},
    };
    for (const auto& each : cases) {
        OpenARivalsChallengeThatIsTakenMeanwhile(each.challenge);
        ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/join"); })) << each.challenge;
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/join/fee").Text(), each.join);
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/join/feeShadow").Text(), each.joinShadow);
        Rest();
        Tap("join");
        Rest();
        // A free challenge is confirmed with a different button, which is why Accept is not used
        // here.
        Tap(std::string_view(each.challenge) == "duel-free" ? "EntryConfirmationChallengeUI/free"
                                                            : "EntryConfirmationChallengeUI/pay");
        ASSERT_TRUE(Await("Challenge expired")) << each.challenge;
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/newMatch/fee").Text(), each.newMatch);
        EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/newMatch/feeShadow").Text(), each.newMatchShadow);
        Back();
        Rest();
    }
}

TEST_F(MatchScreen, AChallengeFullWhenJoinedKeepsItsSwordsOnlyWhenTheEntriesAreFull) {
    // A join that succeeds but lists two other accounts: the room is full, and this player is not
    // among those seated.
    const auto othersSeated = [](const std::string& room) {
        return Fault::Reply(json::Parse(fmt::format(
            R"({{"status": 200, "rid": "{}", "players": {{"a1": {{"account_id": "a1"}}, "a2": {{"account_id": "a2"}}}}}})",
            room)));
    };
    for (const bool entriesFull : {true, false}) {
        const std::string room = RivalSeeksMatch("duel-5");
        server.Inject(entriesFull ? Fault::Status(204) : othersSeated(room), {.message = eJoinChallengeRoom});
        Show(eChallengeMatchUI, FromRival("duel-5", room));
        Accept();
        ASSERT_TRUE(Await("Challenge expired")) << entriesFull;
        // Both answers end in an expired challenge that costs nothing; the swords are the one
        // visible difference between them.
        EXPECT_EQ(IsShown("ChallengeMatchUI/swords"), entriesFull);
        EXPECT_TRUE(IsShown("ChallengeMatchUI/newMatch"));
        EXPECT_EQ(Paid(), 0);
        Back();
    }
}

// Neither a room that does not seat the pair nor a refusal says anything or offers the join again.
TEST_F(MatchScreen, AJoinThatSeatsNobodyLeavesTheScreenAsItStands) {
    // A join that is granted but lists this player alone, so there is no pair to start a race
    // with.
    const auto aloneInRoom = [this](const std::string& room) {
        return Fault::Reply(json::Parse(fmt::format(
            R"({{"status": 200, "rid": "{}", "players": {{"{}": {{"account_id": "{}"}}}}}})", room, me, me)));
    };
    for (const bool isSeatedAlone : {true, false}) {
        const std::string room = RivalSeeksMatch("duel-5");
        server.Inject(isSeatedAlone ? aloneInRoom(room) : Fault::Status(400), {.message = eJoinChallengeRoom});
        Show(eChallengeMatchUI, FromRival("duel-5", room));
        Accept();
        // Waits first, because the checks below look for things that must not appear and would
        // pass too easily straight after the join.
        RunFor(3);
        EXPECT_FALSE(IsShown("ChallengeMatchUI/join")) << isSeatedAlone;
        EXPECT_FALSE(IsShown("ChallengeMatchUI/newMatch")) << isSeatedAlone;
        EXPECT_FALSE(Shows("Could not enter the match")) << isSeatedAlone;
        EXPECT_FALSE(Shows("Challenge expired")) << isSeatedAlone;
        ExpectWayOut();
        server.ClearFaults();
    }
}

// Without a result the screen cannot tell whether the challenge is still open, so it offers
// nothing but the way out. A live challenge differs: a test further down expects its join button
// even then.
TEST_F(MatchScreen, AReceivedChallengeWithoutAResultOffersNothing) {
    const std::string room = RivalSeeksMatch("duel-5");
    server.Inject(Fault::Status(404), {.message = eGetChallengeResult});
    Show(eChallengeMatchUI, FromRival("duel-5", room));
    RunFor(3);
    EXPECT_FALSE(IsShown("ChallengeMatchUI/join"));
    EXPECT_FALSE(IsShown("ChallengeMatchUI/newMatch"));
    EXPECT_FALSE(Shows("Could not enter the match"));
    EXPECT_FALSE(Shows("Challenge expired"));
    ExpectWayOut();
}

// The one entry of the result names the challenger, even with no name at all.
TEST_F(MatchScreen, AReceivedChallengeNamesItsChallengerAsTheResultDoes) {
    // An empty name must be shown as it is, not replaced by a placeholder, because the result did
    // contain the challenger.
    for (const std::string name : {"Kiran", ""}) {
        const std::string room = RivalSeeksMatch("duel-5");
        server.Inject(Fault::Reply(json::Parse(fmt::format(
                          R"({{"status": 200, "leaderboard": {{"{0}": {{"account_id": "{0}", "name": "{1}"}}}}}})",
                          rival, name))),
                      {.message = eGetChallengeResult});
        Show(eChallengeMatchUI, FromRival("duel-5", room));
        ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/join"); })) << name;
        Rest();
        EXPECT_TRUE(IsShown("ChallengeMatchUI/challenger")) << name;
        EXPECT_EQ(TextOf("ChallengeMatchUI/challengerName"), name);
        Back();
        server.ClearFaults();
    }
}

TEST_F(MatchScreen, ABannerNeitherBlocksNorClosesTheNextOne) {
    const auto kind = UserinterfaceNotifierType::eChallengeNotifierUI;
    const ChallengeNotificationDetails challenge = FromRival("duel-5", RivalSeeksMatch("duel-5"));
    Show(UserinterfaceType::eSimpleDialogUI);
    // Its room does not exist on the server, so this banner must not come up, and it must not hold
    // the place of the next one either.
    Host().DisplayNotifierUI(
        kind, ChallengeNotificationDetails{.mChallengeTemplateID = "duel-5", .mChallengeRoomID = "gone"});
    Rest();
    EXPECT_NE(Stack().CurrentNotifierType(), kind);

    Host().DisplayNotifierUI(kind, challenge);
    RunFor(6);
    EXPECT_EQ(TextOf("ChallengeNotifierUI/decline"), "Decline");
    Tap("ChallengeNotifierUI/decline");
    Rest();
    EXPECT_FALSE(IsShown("ChallengeNotifierUI"));
    EXPECT_EQ(Top(), UserinterfaceType::eSimpleDialogUI);
    // Declining here just closes the banner: the server is not told, so the challenge itself stays
    // open.
    EXPECT_TRUE(server.Received(eCancelChallenge).empty());
    Host().DisplayNotifierUI(kind, challenge);
    // The declined banner had already been up for six seconds. Had its timer lived on, it would
    // have closed this one well before the eighth second; the new banner gets its own full time
    // and is gone after twelve.
    RunFor(8);
    EXPECT_TRUE(CanTap("ChallengeNotifierUI/accept"));
    RunFor(4);
    EXPECT_FALSE(IsShown("ChallengeNotifierUI"));

    // A challenge from the battle zone can only be put off.
    ChallengeNotificationDetails fromZone = challenge;
    fromZone.mChallengeType = ChallengeType::eBattleZone1v1;
    Host().DisplayNotifierUI(kind, fromZone);
    RunFor(2.5);
    EXPECT_EQ(TextOf("ChallengeNotifierUI/decline"), "Not now");
}

// What lies beneath the match screen depends on where the banner was accepted: the chat has been
// closed and leaves nothing, while another screen is still there after Back.
TEST_F(MatchScreen, ABannerAcceptedOverAChatClosesTheChatAndOverAnyOtherScreenOpensOnIt) {
    using enum UserinterfaceType;
    for (const bool overChat : {true, false}) {
        const ChallengeNotificationDetails challenge = FromRival("duel-5", RivalSeeksMatch("duel-5"));
        if (overChat) {
            Show(ePersonalChatUI,
                 ChatThreadInfo{.mSenderId = rival, .mSenderName = kRivalName, .mRoomID = PersonalRoomId(me, rival)});
        } else {
            Show(eSimpleDialogUI);
        }
        Rest();
        Host().DisplayNotifierUI(UserinterfaceNotifierType::eChallengeNotifierUI, challenge);
        RunFor(2.5);
        Tap("ChallengeNotifierUI/accept");
        Rest();
        EXPECT_EQ(Top(), eChallengeMatchUI) << overChat;
        EXPECT_EQ(Stack().CurrentNotifierType(), UserinterfaceNotifierType::eNone) << overChat;
        Back();
        EXPECT_EQ(Top(), overChat ? eNone : eSimpleDialogUI) << overChat;
        // Clears the stack, so the dialog left by one round could not lie under the next.
        Stack().RemoveAllUI();
        Rest();
    }
}

// In a live match the players meet in a room before anything is paid, and the race waits until
// both have said that they are ready.
class LiveMatch : public MatchScreen {
protected:
    void SetUp() override {
        MatchScreen::SetUp();
        MakeGameLive();
    }

    // Looks from the rival's side, so it proves that the player's sign has crossed the room
    // server. The key joins the room's name and "ready", as in "L1ready". The rival has to be in a
    // room when this is called.
    bool AmIReady() {
        const rooms::Room* room = rivalRoom.CurrentRoom();
        return std::ranges::any_of(room->players, [&](const rooms::Player& player) {
            return !player.isLocal && player.properties[room->name + "ready"].AsBool();
        });
    }

    /// A search given up offers a retry; its status line goes on reading as the search left it.
    bool AwaitRetry(double limit = 30) {
        return RunUntil([this] { return IsShown("ChallengeMatchUI/retry"); }, limit);
    }

    std::string WaitInOwnRoom() {
        Enter();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
        // nothing, and this one returns the room.
        EXPECT_TRUE(RunUntil([] { return !Host().SynchronousPhotonChallenge().RoomID().empty(); }));
        return Host().SynchronousPhotonChallenge().RoomID();
    }
};

TEST_F(LiveMatch, TheRaceStartsOnlyWhenBothAreReady) {
    // The rival's room is open for the same challenge before the player searches, so the search
    // finds L1 and need not open a room.
    RivalEntersRoom("L1", "duel-5");
    Enter();
    ASSERT_TRUE(RunUntil([this] { return AmIReady(); }));
    RunFor(10);
    EXPECT_EQ(TextOf("opponent/name"), kRivalName);
    EXPECT_EQ(racesStarted, 0);
    // Once the pair is complete the room is hidden from other searches, so no third player can
    // come in.
    EXPECT_FALSE(rivalRoom.CurrentRoom()->isVisible);

    RivalGetsReady();
    ASSERT_TRUE(AwaitRace());
    EXPECT_EQ(Host().ActiveChallenge()->RoomID(), "L1");
    EXPECT_EQ(Paid(), 5);
}

TEST_F(LiveMatch, AnOpponentWhoQuitsMidRaceLosesOnceTheMatchIsOver) {
    RivalEntersRoom("L1", "duel-5");
    Enter();
    ASSERT_TRUE(RunUntil([this] { return AmIReady(); }));
    // Registers the rival with the same body that the player sent, so the server knows both sides
    // of the match before the rival drops out.
    server.Ask(rival, eSynchronousMatch, LastBody(eSynchronousMatch));
    RivalGetsReady();
    ASSERT_TRUE(AwaitRace());
    rivalRoom.Disconnect();
    FinishRace(300);
    // Unlike a match arranged by the server, this one is reported with the ordinary score message
    // although the opponent has gone.
    EXPECT_EQ(LastBody(eSetChallengeScoreNew)["rid"], "L1");

    server.Advance(15 * 60);
    RunFor(3);
    EXPECT_EQ(TextOf("verdict"), "You won!");
    ExpectWayOutOfTheResult();
}

TEST_F(LiveMatch, AnOpponentWhoLeavesAtOnceCostsNothingAndTheSearchEndsInARetry) {
    const std::string room = WaitInOwnRoom();
    EXPECT_EQ(roomServer.Room(room)["properties"]["chlgs_id"], "duel-5");
    RivalEntersRoom(room);
    // Gone again at once, before the match has been registered, so no fee may be taken.
    rivalRoom.LeaveRoom();
    ASSERT_TRUE(AwaitRetry());
    EXPECT_TRUE(Shows("Finding an opponent"));
    EXPECT_EQ(TextOf("opponent/name"), "Searching…") << "a search that ran out keeps the card's name";
    EXPECT_EQ(Paid(), 0);

    Rest();
    Tap("retry");
    ASSERT_TRUE(RunUntil([] { return !Host().SynchronousPhotonChallenge().RoomID().empty(); }));
    // Leaving the game during the second search ends it: the connection closes and the retry comes
    // back without waiting for the countdown.
    GoToBackground();
    ReturnToForeground();
    Rest();
    EXPECT_FALSE(Host().SynchronousPhotonChallenge().IsConnected());
    EXPECT_TRUE(IsShown("ChallengeMatchUI/retry"));
    EXPECT_EQ(Find<ui::Label>("ChallengeMatchUI/seconds").Text(), "00") << "the countdown is ended, not paused";
    ExpectWayOut();
}

TEST_F(LiveMatch, AnOpponentWhoNeverGetsReadyIsGivenUp) {
    RivalEntersRoom(WaitInOwnRoom());
    // Not after 29 seconds, but within the three that follow: the search is given up at about
    // thirty.
    EXPECT_FALSE(AwaitRetry(29));
    ASSERT_TRUE(AwaitRetry(3));
    EXPECT_EQ(TextOf("opponent/name"), "") << "the room that was left shows nobody";
    ExpectWayOut();
}

TEST_F(LiveMatch, APairThatLosesItsRoomOffersARetryWithNobodyOnTheCard) {
    const std::string room = WaitInOwnRoom();
    // Read before the rival connects, while the player's connection is still the latest.
    const int ownConnection = roomServer.ConnectionCount();
    RivalEntersRoom(room);
    ASSERT_TRUE(RunUntil([this] { return AmIReady(); }));
    EXPECT_EQ(TextOf("opponent/name"), kRivalName);
    roomServer.Drop(ownConnection);
    // A lost connection has to show at once; the short limit keeps the ordinary end of the search
    // from passing for it.
    ASSERT_TRUE(AwaitRetry(1));
    EXPECT_EQ(TextOf("opponent/name"), "");
    ExpectWayOut();
}

TEST_F(LiveMatch, EveryFailureOfTheServicesCanBeLeft) {
    // Three failures in turn: no room is given, the connection drops while waiting, and the
    // pairing is refused. After each the screen must be closable, so that the next can start from
    // a clean stack.
    server.Inject(Fault::Status(500), {.message = eGetRoomIdForSynchronous});
    Enter();
    ASSERT_TRUE(AwaitRetry());
    ExpectWayOut();

    WaitInOwnRoom();
    roomServer.Drop(roomServer.ConnectionCount());
    ASSERT_TRUE(AwaitRetry(1));
    ExpectWayOut();

    // A refused pairing leaves the pair as it stands, only with the way out open.
    server.Inject(Fault::Status(202), {.message = eSynchronousMatch});
    RivalEntersRoom(WaitInOwnRoom());
    ASSERT_TRUE(RunUntil([this] { return CanTap("ChallengeMatchUI/close"); }));
    // Runs past the thirty seconds after which a search is given up, to show that a refused pair
    // is neither made ready nor reported as an error.
    RunFor(31);
    EXPECT_FALSE(AmIReady());
    EXPECT_FALSE(Shows("Could not enter"));
    EXPECT_EQ(TextOf("opponent/name"), kRivalName);
    ExpectWayOut();
    // A few frames let the player's leaving reach the rival, who is then alone in the room.
    Frames(5);
    EXPECT_EQ(rivalRoom.CurrentRoom()->PlayerCount(), 1);
}

TEST_F(LiveMatch, AReceivedChallengeExpiresWhenItsSenderHasGone) {
    // The sender is gone in both cases, once without any room and once with a room that was
    // entered and left. The count of room requests runs on over both rounds, so staying at one
    // means that the second added none.
    for (const bool roomLingers : {false, true}) {
        if (roomLingers) {
            RivalEntersRoom("Z1");
            rivalRoom.LeaveRoom();
        }
        Show(eChallengeMatchUI, FromRival("zone-5", "Z1"));
        Accept();
        ASSERT_TRUE(Await("Challenge expired")) << roomLingers;
        EXPECT_FALSE(IsShown("newMatch"));
        ExpectWayOut();
        Rest();
        // A room that is not there is still asked for afresh, but nobody is left waiting in one.
        EXPECT_EQ(server.Received(eGetRoomIdForSynchronous).size(), 1) << roomLingers;
        EXPECT_FALSE(Host().SynchronousPhotonChallenge().IsConnected() &&
                     !Host().SynchronousPhotonChallenge().RoomID().empty())
            << roomLingers;
    }
    EXPECT_EQ(Paid(), 0);
}

// Leaving the room only opens the way out; the end of the connection that follows expires the challenge, once.
TEST_F(LiveMatch, AReceivedChallengeWhoseSenderNeverGetsReadyExpiresWhenTheConnectionEnds) {
    RivalEntersRoom("Z1");
    Show(eChallengeMatchUI, FromRival("zone-5", "Z1"));
    Accept();
    ASSERT_TRUE(RunUntil([this] { return AmIReady(); }));
    // At 29 seconds the player is still held in the room, with no way out and no notice; both come
    // with the give-up at about thirty.
    RunFor(29);
    EXPECT_FALSE(CanTap("ChallengeMatchUI/close"));
    EXPECT_FALSE(Shows("Challenge expired"));
    ASSERT_TRUE(Await("Challenge expired", 2));
    Rest();
    EXPECT_EQ(rivalRoom.CurrentRoom()->PlayerCount(), 1);
    EXPECT_FALSE(IsShown("ChallengeMatchUI/retry"));
    // Leaving the room and the end of the connection both follow from the same give-up, yet the
    // challenge may be cancelled once only.
    EXPECT_EQ(server.Received(eCancelChallenge).size(), 1);
    ExpectWayOut();
}

TEST_F(LiveMatch, AReceivedChallengeIsOfferedAgainWhenTheNetworkDialogCloses) {
    // Its sender has gone, so the join ends in an expired challenge with no button.
    Show(eChallengeMatchUI, FromRival("zone-5", "Z1"));
    Accept();
    ASSERT_TRUE(Await("Challenge expired"));
    EXPECT_FALSE(IsShown("ChallengeMatchUI/join"));
    // Opened by hand, for what matters is its closing: the screen beneath is then set up afresh
    // and shows the join button again, which had gone when the challenge expired.
    Host().DisplayUI(eNoNetworkDialog);
    Rest();
    Tap("NoNetworkSDKUI/retry");
    Rest();
    EXPECT_EQ(Top(), eChallengeMatchUI);
    EXPECT_TRUE(IsShown("ChallengeMatchUI/join"));
    EXPECT_TRUE(CanTap("ChallengeMatchUI/close"));
}

TEST_F(LiveMatch, AReceivedChallengeWithoutAResultLooksUpItsSenderWhenItHasOne) {
    for (const bool namesSender : {true, false}) {
        // The first round has a sender to look up, the second does not and falls back on
        // "Opponent". The number of look-ups runs on, so one in both rounds means that the second
        // made none.
        ChallengeNotificationDetails challenge = FromRival("zone-5", "Z1");
        if (!namesSender) challenge.mSenderAccountID.clear();
        Show(eChallengeMatchUI, challenge);
        ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/join"); })) << namesSender;
        Rest();
        EXPECT_EQ(server.Received(eFriendProfileDetails).size(), 1) << namesSender;
        EXPECT_FALSE(IsShown("ChallengeMatchUI/searching")) << "nothing is left turning";
        // The look-up's spinner took the swords' place.
        EXPECT_EQ(IsShown("ChallengeMatchUI/swords"), !namesSender);
        EXPECT_EQ(Shows(kRivalName), namesSender);
        EXPECT_TRUE(IsShown("ChallengeMatchUI/challenger")) << namesSender;
        EXPECT_EQ(TextOf("ChallengeMatchUI/challengerName"), namesSender ? kRivalName : "Opponent");
        Back();
    }
}

TEST_F(LiveMatch, AReceivedChallengeWhoseSenderCannotBeLookedUpIsOfferedFromAnOpponent) {
    // A failed look-up must not hold back the offer: the challenger is called "Opponent", while
    // the card's own label keeps the text of the search.
    server.Inject(Fault::Status(404), {.message = eFriendProfileDetails});
    Show(eChallengeMatchUI, FromRival("zone-5", "Z1"));
    ASSERT_TRUE(RunUntil([this] { return IsShown("ChallengeMatchUI/join"); }));
    Rest();
    EXPECT_TRUE(IsShown("ChallengeMatchUI/challenger"));
    EXPECT_EQ(TextOf("ChallengeMatchUI/challengerName"), "Opponent");
    EXPECT_EQ(TextOf("ChallengeMatchUI/opponent/name"), "Searching…");
    ExpectWayOut();
}

TEST_F(LiveMatch, ABattleZonePairRacesThePatternThatItWasGiven) {
    // Connects the player to Z1 beforehand, as the screen expects from a battle zone pair that has
    // already met. It is therefore ready as soon as it opens, and the sign can be checked without
    // waiting.
    Host().SynchronousPhotonChallenge().Connect(Host().GameVersionForPhotonSyncGamePlay(), 2, "zone-5", "Z1", true);
    RivalEntersRoom("Z1");
    Show(eChallengeMatchUI, BattlezoneDetails{Challenge("zone-5"), {.mSenderId = rival}, "Z1", true, 42});
    EXPECT_TRUE(AmIReady());
    ASSERT_TRUE(AwaitRace());
    // The course comes from the details that opened the screen, so the 42 given there has to
    // arrive unchanged.
    EXPECT_EQ(Host().CurrentPatternId(), 42);
}

}  // namespace
}  // namespace wb::test
