/*
 * Checks the pause menu in endless, friend challenge, checkpoint and contest races: what it shows,
 * how the race comes back, and what leaving or restarting banks. Each test starts a race, opens
 * the menu by Back or the button and then follows one way out of it. Resuming goes through a
 * three-second count during which the race stays paused, so the tests separate the moment the
 * panel hides from the moment the race runs. Restart and home each ask a question first, and the
 * run is banked on its confirmation.
 */
#include "game/legacy/ChallengeFriendManager.h"
#include "tests/game/menus/race/RaceScreensTest.h"

namespace wb::test {
namespace {

using Pause = RaceScreensTest;

TEST_F(Pause, ResumesThreeSecondsAfterTheTap) {
    StartOnOpenWater();
    Back();
    const Vec3 stoppedAt = Position();
    // 12 s is longer than the nine that a contest allows, and the menu still has to be there: a
    // normal pause has no time-out.
    RunFor(12);
    EXPECT_FALSE(IsShown("nitro"));
    Tap("resume");
    RunFor(0.5);
    // Back during the count must not reopen the menu.
    Back();
    EXPECT_FALSE(IsShown("pauseMenu"));
    const auto& count = Find<ui::Label>("resumeCountdown");
    // Starts with the figure already on screen, then adds a text whenever it differs from the last
    // one, so each step is recorded once however many frames it lasts.
    std::vector<std::string> shown{count.Text()};
    while (count.IsVisible()) {
        Frame();
        if (count.Text() != shown.back()) shown.push_back(count.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"})) << "the last step writes 0 for a frame";
    EXPECT_EQ(Position(), stoppedAt);
    // The label hides one frame before the race runs, which is why the position above is still the
    // old one.
    Frame();
    EXPECT_FALSE(Race().IsGamePaused());
    std::vector<std::string> printed;
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Info) printed.emplace_back(line);
    });
    Tap("PauseButton");
    EXPECT_TRUE(Await("resume", 1));
    EXPECT_THAT(printed, testing::Contains("PauseButton")) << "the button names itself on the console";
}

TEST_F(Pause, AFriendChallengesPanelNamesTheFriendAndWhatToBeat) {
    StartOnOpenWater(game::GameMode::kGameModeChallenge);
    auto& challenges = game::ChallengeFriendManager::SharedInstance();
    game::ChallengeData received("Ravi Shankar Kumar", "fb1");
    received.challengeScore = 1234;
    challenges.acceptRequestList() = std::vector{received};
    // The index points into the list set just before, so the list has to be filled first.
    challenges.SetAcceptingChallangeEntryIndex(0);
    // Any mode but sending reads the received challenges.
    challenges.SetCurrentChallangeMode(game::eChallengeMode::eChallengeMode_UnKnown);
    // A friend challenge has no levels and no objectives.
    Frame();
    EXPECT_EQ(TextOf("PlayUIHandler/level"), "-");
    EXPECT_TRUE(IsShown("PlayUIHandler/coins"));
    EXPECT_FALSE(IsShown("PlayUIHandler/cells"));
    Back();
    // The name is lower-cased, and a long one is cut and ends in dots. The short name further down
    // appears whole.
    EXPECT_EQ(TextOf("challenge/name"), "competing: ravi shankar...");
    EXPECT_EQ(TextOf("challenge/distance"), "target: 1234");
    EXPECT_EQ(TextOf("challenge/coins"), "coins:   0");

    Tap("restart");
    // When sending, the friend is found by ID in this dictionary instead of by an index in the
    // list.
    challenges.sendingDict()["fb2"] = game::ChallengeData("Asha", "fb2");
    challenges.SetChallangingFBID("fb2");
    challenges.SetCurrentChallangeMode(game::eChallengeMode::eChallengeMode_Send);
    // Declining the restart brings the pause panel back with fresh texts, which is how the new
    // mode gets onto it.
    Tap("confirmRestart/no");
    EXPECT_EQ(TextOf("challenge/name"), "challanging: asha");
    EXPECT_THAT(TextOf("challenge/distance"), testing::StartsWith("distance: "));
    EXPECT_THAT(TextOf("challenge/distance"), testing::EndsWith("m"));
}

TEST_F(Pause, AsksBeforeARestartAndBanksTheRunOnce) {
    StartOnOpenWater();
    State().UpdateSessionCoins(7);
    Back();
    Tap("restart");
    // Back answers the question with no, so the menu stays and restart can be tapped again.
    Back();
    EXPECT_TRUE(Race().IsGamePaused());
    Tap("restart");
    Tap("confirmRestart/yes");
    // A second confirmation finds the answer used up. Were it to run again, the totals below would
    // read 2 games instead of 1.
    Common().OnConfirm();
    EXPECT_EQ(State().GetTotalGamesPlayed(), 1);
    EXPECT_EQ(State().GetTotalCoinsInLifetime(), 7);
    EXPECT_EQ(TextOf("PlayUIHandler/coins"), "00000000");

    // A pause is refused during the countdown, so Back has to wait until the player has control.
    AwaitControl();
    Back();
    Tap("home");
    Tap("confirmExit/yes");
    ASSERT_TRUE(AwaitScene("UI"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State().GetTotalGamesPlayed(), 2);
}

TEST_F(Pause, ACheckPointRestartBringsThePedalsAndReadOutsBackWithTheCountdown) {
    StartOnOpenWater(game::GameMode::kGameModeCheckPoint);
    EXPECT_TRUE(IsShown("accelerate") && IsShown("CheckPointUIHandler/time"));
    Back();
    RunFor(0.5);
    EXPECT_FALSE(IsShown("accelerate")) << "the pause panel is one of the screens without pedals";
    EXPECT_FALSE(IsShown("CheckPointUIHandler/time"));
    Tap("restart");
    EXPECT_FALSE(IsShown("accelerate"));
    Tap("confirmRestart/yes");
    EXPECT_FALSE(IsShown("pauseMenu"));
    // The new countdown is still running here, and the pedals and read-outs have to wait for its
    // end.
    RunFor(1.5);
    EXPECT_FALSE(IsShown("accelerate"));
    EXPECT_FALSE(IsShown("CheckPointUIHandler/time"));
    AwaitControl();
    Frame();
    EXPECT_TRUE(IsShown("accelerate") && IsShown("CheckPointUIHandler/time"));
}

// The panel fades in real time but goes only after as long again of race time, so the pedals wait for the race.
TEST_F(Pause, TheCheckPointPedalsComeBackOnlyOnceTheRaceRunsAgain) {
    StartOnOpenWater(game::GameMode::kGameModeCheckPoint);
    Back();
    Tap("resume");
    RunFor(1);
    EXPECT_TRUE(Race().IsGamePaused());
    EXPECT_FALSE(IsShown("pauseMenu"));
    EXPECT_FALSE(IsShown("accelerate"));
    ASSERT_TRUE(RunUntil([] { return !Race().IsGamePaused(); }, 3));
    // 0.2 s of race time is still within the panel's second span. Together with the next 0.3 s it
    // is past it.
    RunFor(0.2);
    EXPECT_FALSE(IsShown("accelerate"));
    RunFor(0.3);
    EXPECT_TRUE(IsShown("accelerate"));
}

TEST_F(Pause, AContestEndsNineSecondsIntoAPauseUnlessItIsResumed) {
    EnterContestMode();
    StartOnOpenWater();
    // Press and release are split so that the label can be read while the key is still down.
    KeyDown(input::Key::Back);
    EXPECT_EQ(Find<ui::Label>("timeLeft").Text(), "9") << "the time-out's first step comes within the pause";
    KeyUp(input::Key::Back);
    // The count drops by one each second: 9 at the start, 1 after 8.3 s.
    RunFor(8.3);
    EXPECT_EQ(TextOf("timeLeft"), "1");
    EXPECT_FALSE(IsShown("restart"));
    Tap("resume");
    RunFor(4);
    EXPECT_FALSE(Race().IsGamePaused());

    Back();
    RunFor(5);
    Back();  // buys no more time
    // 5 + 4.4 = 9.4 s is past the nine-second limit. Had the Back in between started the time
    // anew, 4.4 s would not be enough and no result would show.
    RunFor(4.4);
    EXPECT_TRUE(IsShown("result/submitting"));
}

}  // namespace
}  // namespace wb::test
