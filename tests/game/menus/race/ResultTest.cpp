/*
 * Follows a run from the crash to whatever comes after it: the save-me offer, the sensitivity
 * prompt, the result page, the gem store or a contest's submission. The tests end a run with Kill,
 * damage or a direct call to the result handler, then check the page and the totals kept in State.
 * Several call a handler again after the tap that already ran it, because a run must be banked and
 * restarted once however often it is asked for. Contest tests have to choose their mode before the
 * race loads.
 */
#include <algorithm>
#include <cmath>

#include "game/menus/race/ObjectiveCompleteSuccessPanel.h"
#include "game/race/hud/HealthBar.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "tests/game/menus/race/RaceScreensTest.h"

namespace wb::test {
namespace {

using namespace game;
using ControlSystemConstants::kSaveMe;

class Result : public RaceScreensTest {
protected:
    // The number of save-mes the player owns, which are spent before gems.
    static int SaveMes() { return State().GetCountOfAvailableOneTimeUseAddon(kSaveMe); }
};

TEST_F(Result, CountsTheRunUpAndRestartsOnce) {
    StartOnOpenWater();
    State().UpdateSessionCoins(500);
    RunFor(1);
    Ski().Kill();
    ASSERT_TRUE(Await("result"));
    // The page appears with its numbers still counting up. The count takes 1 / 1.3 s, about 0.77
    // s, so the 0.8 s that follow see it finished.
    EXPECT_LT(std::stoi(TextOf("result/coins")), 500);
    RunFor(0.8);
    EXPECT_EQ(TextOf("result/coins"), "500");
    EXPECT_EQ(TextOf("result/score"), std::to_string(State().GetSessionScore()));
    EXPECT_EQ(TextOf("result/distance"), std::to_string(State().GetSessionDistanceCovered()) + " M");
    EXPECT_FALSE(IsShown("submitting"));

    Tap("result/restart");
    // The tap has already restarted the run, and this second call must not do so again.
    Results().OnRestart();
    RunFor(1);
    EXPECT_EQ(storage::prefs::GetInt("TotalEndlessCurrentLevel"), 2);
    EXPECT_FALSE(IsShown("result"));
    EXPECT_TRUE(IsShown("nitro"));

    Ski().Kill();
    ASSERT_TRUE(Await("result"));
    RunFor(0.8);
    // The new run starts without the old one's coins, which are by now part of the lifetime total.
    EXPECT_EQ(TextOf("result/coins"), "0");
    Tap("result/home");
    ASSERT_TRUE(AwaitScene("UI"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State().GetTotalCoinsInLifetime(), 500);
}

TEST(ResultCounts, CountUpInSinglePrecisionAndCutTowardZero) {
    // The share shown is seconds * 1.3, held between 0 and 1: 1000 at 0.5 s gives 650, 7 gives
    // 4.55 and so 4, and 0.77 s is just past the end. The last two numbers are beyond what a float
    // holds exactly: 16777217 becomes 16777216, and 20000001 at 0.6 s gives 15600001 where exact
    // arithmetic would give 15600000.
    const struct {
        int number;
        double seconds;
        int shown;
    } cases[] = {{1000, 0.5, 650},         {7, 0.5, 4}, {500, -1, 0}, {500, 0.77, 500}, {16777217, 1, 16777216},
                 {20000001, 0.6, 15600001}};
    for (const auto& [number, seconds, shown] : cases)
        EXPECT_EQ(CountUp::LerpNumber(number, seconds), shown) << number << " at " << seconds;
}

TEST_F(Result, ASaveMeIsPaidWithOneOwnedThenWithAGemAndLapsesAfterTwoSeconds) {
    StartOnOpenWater();
    Results().SetOffersSaveMe(true);
    State().SetTotalGems(5);
    ASSERT_EQ(SaveMes(), 1);
    // The first crash takes the one owned save-me and leaves 5 gems. The second finds none owned
    // and takes a gem, leaving 4.
    for (const int gemsLeft : {5, 4}) {
        Ski().Kill();
        Frame();
        Tap("save");
        EXPECT_FALSE(Ski().IsPlayerDead());
        EXPECT_EQ(SaveMes(), 0);
        EXPECT_EQ(State().GetTotalGemsInLifetime(), gemsLeft);
        RunFor(6);
    }
    // A revived run has not ended, so no game is counted until the offer lapses further down.
    EXPECT_EQ(State().GetTotalGamesPlayed(), 0);

    Ski().Kill();
    RunFor(1);
    const ui::Bar& bar = Find<ui::Bar>("saveMe/timer");
    // The fill moves in steps of one unit of width. Above 100 units a step is less than 0.01, well
    // within the 0.05 allowed when the offer is half over.
    ASSERT_GT(bar.Size().x, 100);
    const float units = bar.Fill() * static_cast<float>(static_cast<int>(bar.Size().x));
    EXPECT_NEAR(bar.Fill(), 0.5, 0.05);
    EXPECT_FLOAT_EQ(units, std::trunc(units)) << "the bar shrinks in whole units";
    ASSERT_TRUE(Await("result"));
    EXPECT_EQ(State().GetTotalGamesPlayed(), 1);
    EXPECT_EQ(State().GetTotalGemsInLifetime(), 4);
}

TEST_F(Result, HomeKeepsTheRacePausedUntilTheMenuIsOnItsWay) {
    StartOnOpenWater();
    Ski().Kill();
    ASSERT_TRUE(Await("result"));
    Results().OnHome();
    // The scale stays 0 through the call itself and returns to 1 with the next frame, so the race
    // can't move on behind the page in between.
    EXPECT_EQ(Time::Scale(), 0);
    Frame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AwaitScene("UI"));
}

TEST_F(Result, WithNothingToPayThePlayerIsAskedToBuyGems) {
    StartOnOpenWater();
    State().SetTotalGems(0);
    // Uses up the one save-me the player owns. With no gems either, tapping save has to lead to
    // the question about buying some.
    State().UseAddon(kSaveMe);
    Results().SetEnableSaveMeScreen(true);
    Frame();
    Tap("save");
    Tap("buyGems/no");
    EXPECT_TRUE(Await("result"));
}

// Going to the store from the offer banks what the run earned, as the end of a run would.
TEST_F(Result, GoingToBuyGemsKeepsTheRunsCoinsAndOpensTheStore) {
    StartOnOpenWater();
    State().SetTotalGems(0);
    State().UseAddon(kSaveMe);
    const int coins = State().GetTotalCoinsInLifetime();
    State().UpdateSessionCoins(300);
    Results().SetEnableSaveMeScreen(true);
    Frame();
    Tap("save");
    Tap("buyGems/yes");
    ASSERT_TRUE(AwaitScene("UI"));
    EXPECT_EQ(State().GetTotalCoinsInLifetime(), coins + 300);
    RunFor(2);
    EXPECT_TRUE(IsShown("StorePage"));
    EXPECT_EQ(storage::prefs::GetInt("StartWithPage"), 0);
}

TEST_F(Result, TheSensitivityPromptComesOnceAfterTheThirdRun) {
    StartOnOpenWater();
    std::vector<std::string> printed;
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Info) printed.emplace_back(line);
    });
    for (int run = 1; run <= 5; ++run) {
        Ski().Kill();
        ASSERT_TRUE(RunUntil([] { return Race().IsGamePaused(); }));
        RunFor(0.2);
        // The prompt belongs to the fourth crash, when three runs are behind the player. The fifth
        // pass proves that it does not come back.
        ASSERT_EQ(IsShown("sensitivity"), run == 4);
        if (run == 4) Tap("sensitivity/no");
        RunFor(0.2);
        Tap("result/restart");
        RunFor(0.5);
    }
    EXPECT_EQ(std::ranges::count(printed, "OnSensitivityControlCancel 1"), 1) << "the answer is told on the console";
}

TEST_F(Result, SwitchingTheScreensOffAndOnDropsAResultAskedForByThePrompt) {
    StartOnOpenWater();
    Results().OnSensitivityControlCancel();
    Object& screens = Results().Owner();
    // The result asked for above is still due when the screens go off, and switching them on again
    // must not bring it back.
    screens.SetActive(false);
    screens.SetActive(true);
    RunFor(1);
    EXPECT_FALSE(IsShown("result"));
    EXPECT_FALSE(Race().IsGamePaused());

    // The same request without the switching does open the page, so the empty screen above was not
    // due to broken handlers.
    Results().OnSensitivityControlCancel();
    RunFor(1);
    EXPECT_TRUE(IsShown("result"));
}

TEST_F(Result, TheLevelUpPanelLeadsOnToTheResult) {
    StartOnOpenWater();
    // The panel is inactive until now, so the search has to include inactive objects.
    Object::FindComponent<ObjectiveCompleteSuccessPanel>(Search::All)->Owner().SetActive(true);
    EXPECT_EQ(TextOf("ObjectiveCompleteSuccessPanel/level"), std::to_string(State().CurrentLevelNumber() + 1));
    Back();
    EXPECT_TRUE(Await("result", 1));
}

// The keyboard's save and hurt keys act only on a running race: a hit under the pause menu or a revival during the
// crash would run the race on behind a panel.
TEST_F(Result, TheSaveAndHurtKeysActOnlyWhileTheRaceRuns) {
    StartOnOpenWater();
    const int health = State().GetCurrentHealth();
    Key(input::Key::X);
    EXPECT_LT(State().GetCurrentHealth(), health);

    Back();
    ASSERT_TRUE(Race().IsGamePaused());
    const int paused = State().GetCurrentHealth();
    Key(input::Key::X);
    EXPECT_EQ(State().GetCurrentHealth(), paused);
    Key(input::Key::R);
    EXPECT_EQ(State().GetCurrentHealth(), paused);
    Tap("resume");
    ASSERT_TRUE(RunUntil([] { return !Race().IsGamePaused(); }, 5));

    Ski().Kill();
    // The crash is under way but no page is open yet. A revival at this point would leave the
    // result to come up over a running race.
    Frame();
    Key(input::Key::R);
    EXPECT_TRUE(Ski().IsPlayerDead());
    EXPECT_TRUE(Await("result"));
}

TEST_F(Result, AContestAllowsNoRevivalAndNoWayAroundItsResult) {
    EnterContestMode();
    StartOnOpenWater();
    Results().SetOffersSaveMe(true);
    const int health = State().GetCurrentHealth();
    Key(input::Key::X);
    Key(input::Key::R);
    // Equal health alone could also come from a hurt undone by a save. The unspent save-me rules
    // that out.
    EXPECT_EQ(State().GetCurrentHealth(), health);
    EXPECT_EQ(SaveMes(), 1);
    EXPECT_FALSE(Results().OfferSaveMe());

    Results().ShowSensitivityControlScreen();
    RunFor(0.2);
    // Either answer to the prompt leads to the run's end. In a contest that has to be the
    // submission, without a home button to slip past it.
    Tap("sensitivity/yes");
    RunFor(1);
    EXPECT_TRUE(IsShown("submitting"));
    EXPECT_FALSE(IsShown("result/home"));

    // Nothing is active on the platform to take the score.
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(0.5);
    EXPECT_FALSE(IsShown("BlackBGHolder/cover"));
}

TEST_F(Result, AContestLeftFromThePauseMenuGoesToThePlatformAndStaysOver) {
    SignIn();
    platform::TournamentBasicDetails tournament;
    platform::Host().SetActiveTournament(&tournament);
    EnterContestMode();
    StartOnOpenWater();
    Back();
    Tap("home");
    // The platform's screen is due between 3.8 s and 4.3 s after the tap: not yet here, and within
    // the 0.5 s that follow.
    RunFor(3.8);
    EXPECT_FALSE(platform::Host().IsSDKUIVisible());
    ASSERT_TRUE(RunUntil([] { return platform::Host().IsSDKUIVisible(); }, 0.5));

    const Vec3 parkedAt = Position();
    // Time keeps its normal scale behind the platform's screen, so the craft must be held in place
    // by other means than a stopped clock.
    EXPECT_FALSE(RunUntil([] { return Time::Scale() != 1; }, 12));
    EXPECT_LT(glm::distance(Position(), parkedAt), 1);

    // The start event comes before the screen closes. Afterwards a new race has to be running at
    // speed, with the cover gone.
    platform::Host().OnStartGameEvent.Raise(1);
    platform::Host().CloseSDKUI();
    RunFor(6);
    EXPECT_EQ(Scenes::Current(), "ChunkTestBed");
    EXPECT_FALSE(IsShown("BlackBGHolder/cover"));
    EXPECT_GT(Speed(), 10);
}

TEST_F(Result, ARestartShowsTheFullHealthBarFromItsFirstFrame) {
    StartOnOpenWater();
    RunFor(1);
    State().TakeDamage("HeadonDamage");
    ASSERT_TRUE(Await("result"));
    RunFor(0.8);
    Tap("result/restart");
    Results().OnRestart();
    ASSERT_TRUE(Await("healthBar/track"));
    // The frame advances after the checks, so the first pass sees the bar just as it appeared. A
    // bar that filled up over several frames would fail on frame 0.
    for (int frame = 0; frame < 30; ++frame, Frame()) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(IsShown("healthBar/track"));
        ASSERT_EQ(Count("healthBar/segment"), BlinkHealthBar::totalHealthBars);
    }
}

}  // namespace
}  // namespace wb::test
