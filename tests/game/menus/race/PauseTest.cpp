#include "tests/game/menus/race/RaceScreensTest.h"

namespace wb::test {
namespace {

using Pause = RaceScreensTest;

TEST_F(Pause, ResumesThreeSecondsAfterTheTap) {
    StartOnOpenWater();
    Back();
    const Vec3 stoppedAt = Position();
    RunFor(12);
    EXPECT_FALSE(IsShown("nitro"));
    Tap("resume");
    RunFor(0.5);
    Back();
    EXPECT_FALSE(IsShown("pauseMenu"));
    RunFor(2.2);
    EXPECT_EQ(TextOf("resumeCountdown"), "1");
    EXPECT_EQ(Position(), stoppedAt);
    RunFor(0.5);
    EXPECT_FALSE(Race().IsGamePaused());
    Tap("PauseButton");
    EXPECT_TRUE(Await("resume", 1));
}

TEST_F(Pause, AsksBeforeARestartAndBanksTheRunOnce) {
    StartOnOpenWater();
    State().UpdateSessionCoins(7);
    Back();
    Tap("restart");
    Back();
    EXPECT_TRUE(Race().IsGamePaused());
    Tap("restart");
    Tap("confirmRestart/yes");
    Common().OnConfirm();
    EXPECT_EQ(State().GetTotalGamesPlayed(), 1);
    EXPECT_EQ(State().GetTotalCoinsInLifetime(), 7);
    EXPECT_EQ(TextOf("PlayUIHandler/coins"), "00000000");

    AwaitControl();
    Back();
    Tap("home");
    Tap("confirmExit/yes");
    ASSERT_TRUE(AwaitScene("UI"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State().GetTotalGamesPlayed(), 2);
}

TEST_F(Pause, AContestEndsNineSecondsIntoAPauseUnlessItIsResumed) {
    EnterContestMode();
    StartOnOpenWater();
    Back();
    RunFor(8.3);
    EXPECT_EQ(TextOf("timeLeft"), "1");
    EXPECT_FALSE(IsShown("restart"));
    Tap("resume");
    RunFor(4);
    EXPECT_FALSE(Race().IsGamePaused());

    Back();
    RunFor(5);
    Back();  // buys no more time
    RunFor(4.4);
    EXPECT_TRUE(IsShown("result/submitting"));
}

}  // namespace
}  // namespace wb::test
