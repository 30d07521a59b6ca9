/*
 * Plays races through the RaceScreensTest fixture and checks what the player sees: countdown,
 * distance banner, nitro button, add-on banners, questions, tutorials and the level pages. A test
 * loads a race, brings on a state by keys, taps, passing time or a directly raised event, and then
 * reads widgets by name. Several tests pause the race before they raise events by hand, so that
 * the read-outs follow the values they feed in. Order matters throughout: preferences, handlers
 * and screens keep their state from one step to the next within a test.
 */
#include "game/menus/race/CheckPointResultMenuHandler.h"
#include "game/menus/race/CheckPointStatistics.h"
#include "game/menus/race/InGameUIController.h"
#include "game/menus/race/UIInputsHandlerCheckpoint.h"
#include "game/race/hud/UINotification.h"
#include "game/shell/state/CS_AddOnHandler.h"
#include "game/shell/state/CS_PowerupHandler.h"
#include "tests/game/menus/race/RaceScreensTest.h"

namespace wb::test {
namespace {

using namespace game;
using Hud = RaceScreensTest;

TEST_F(Hud, CountsDownInRealTimeAndRefusesToPauseMeanwhile) {
    LoadRace();
    // With the game clock stopped, a countdown that used scaled time would stay at "3". Its end
    // has to set the scale back to 1, which the last check reads.
    Time::SetScale(0);
    for (const char* figure : {"3", "2", "1", "GO!"}) {
        RunFor(0.4);
        EXPECT_EQ(TextOf("countdown"), figure);
        Back();
        Tap("PauseButton");
        EXPECT_FALSE(Race().IsGamePaused());
        // Each figure is waited out before the next is read. "GO!" has no successor, so for it the
        // wait ends when the label hides rather than when its text changes.
        ASSERT_TRUE(RunUntil([&] { return !IsShown("countdown") || TextOf("countdown") != figure; }, 1));
    }
    EXPECT_TRUE(Common().IsCountdownFinished());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hud, AnnouncesFiveHundredMetresAndThenEveryThousand) {
    StartOnOpenWater();
    Race().PauseGame(true);
    // The label isn't cleared between steps. 1510.5 lies in no milestone's window, so the text
    // written at 1010.5 is still there.
    const std::pair<float, const char*> steps[] = {
        {510.5f, "500 M"}, {1010.5f, "1000 M"}, {1510.5f, "1000 M"}, {2010.5f, "2000 M"}};
    for (const auto& [metres, banner] : steps) {
        State().Notify(ControlSystemNotificationType::kCSNScoreUpdate,
                       {{"SessionDistance", metres}, {"SessionCoins", 42}});
        EXPECT_EQ(Find<ui::Label>("objectiveText").Text(), banner) << metres;
    }
    // The distance takes nine digits and loses its fraction, so 2010.5 reads 000002010. The coins
    // take eight.
    EXPECT_EQ(Find<ui::Label>("PlayUIHandler/distance").Text(), "000002010");
    EXPECT_EQ(Find<ui::Label>("PlayUIHandler/coins").Text(), "00000042");
}

// A milestone's window is [target, target + 50); the target moves on only past 500 m, and then by 1000.
TEST_F(Hud, AMilestoneShowsWithinItsWindowAndMovesOnOnlyPastItsMark) {
    StartOnOpenWater();
    Race().PauseGame(true);
    auto& banner = Find<ui::Label>("objectiveText");
    // The values sit on both sides of the window's edges: 499.9 is just short of 500, 2049.9 is
    // still inside the window that ends at 2050, and 2060 is past it.
    const std::pair<float, const char*> steps[] = {
        {499.9f, ""},     {500, "500 M"}, {520, "500 M"},      {560, ""},  {1000, "1000 M"},
        {1020, "1000 M"}, {1500, ""},     {2049.9f, "2000 M"}, {2060, ""}, {3000, "3000 M"}};
    for (const auto& [metres, shown] : steps) {
        // Cleared before every step, so an empty text afterwards means that this update wrote
        // nothing, not that an old line was left standing.
        banner.SetText("");
        State().Notify(ControlSystemNotificationType::kCSNScoreUpdate,
                       {{"SessionDistance", metres}, {"SessionCoins", 0}});
        EXPECT_EQ(banner.Text(), shown) << metres;
    }
}

// A line that comes while the last one holds leaves with it: that one's slide-out stays due.
TEST_F(Hud, AMilestoneLineThatComesDuringAnothersHoldLeavesWithIt) {
    StartOnOpenWater();
    auto& hud = *game::InGameUIController::SharedInstance();
    const ui::Widget& banner = Find("objectiveBanner");
    hud.DisplayNotification("500 M");
    RunFor(1);
    EXPECT_EQ(banner.Alpha(), 1);
    hud.DisplayNotification("1000 M");
    // This is 1.5 s after the first line but 0.5 s after the second. Had the second line renewed
    // the hold, the banner would still be at full alpha here.
    RunFor(0.5);
    EXPECT_LT(banner.Alpha(), 1) << "the first line's 0.8 s hold after its slide-in is over";
    EXPECT_EQ(Find<ui::Label>("objectiveText").Text(), "1000 M");
}

TEST_F(Hud, SpaceFiresTheNitroWhichThenHasToRefill) {
    StartOnOpenWater();
    const ui::Widget& button = Find("nitro");
    Key(input::Key::Space);
    EXPECT_TRUE(State().IsNitroActive());
    RunFor(1);
    EXPECT_FALSE(CanTap("nitro"));
    EXPECT_LT(Find<ui::Image>("nitroGauge").Fill(), 0.9f);

    // The button and the gauge share one threshold: as soon as the button wakes, the gauge has to
    // read above 0.9.
    ASSERT_TRUE(RunUntil([&] { return button.IsInteractable(); }, 90));
    EXPECT_GT(Find<ui::Image>("nitroGauge").Fill(), 0.9f);
}

// The button is ready only above 90 % of the tank; armour holds it off from its start to its end.
TEST_F(Hud, TheNitroButtonWakesAboveNinetyPercentAndSleepsUnderArmour) {
    StartOnOpenWater();
    Race().PauseGame(true);
    auto& nitro = *Object::FindComponent<CS_PowerupHandler>();
    const ui::Widget& button = Find("nitro");
    const float tank = State().GetCurrentNitroStrength();
    // The strength in the tank stays as it is and the full duration changes, which moves the ratio
    // of the two. The update notification then makes the HUD work out gauge and button again.
    const auto showTankOf = [&](float full) {
        nitro.SetPowerupParameter("Duration", full, kSelectedJetSki);
        nitro.NotifyAboutPowerup(PowerupType::kPowerupNitro, PowerupState::kPowerupUpdated);
        return button.IsInteractable();
    };
    // Dividing by 0.9f and back may miss 0.9f by a rounding step. The loops therefore walk the
    // divisor one float at a time, up while the ratio is too high and down while it is too low,
    // until the ratio is exactly 0.9f.
    float atNinety = tank / 0.9f;
    while (tank / atNinety > 0.9f) atNinety = std::nextafter(atNinety, 1e9f);
    while (tank / atNinety < 0.9f) atNinety = std::nextafter(atNinety, 0.0f);
    ASSERT_EQ(tank / atNinety, 0.9f);
    // Exactly 90 % is not enough, and a full duration one float smaller is. A comparison with >=
    // in place of > would fail here.
    EXPECT_FALSE(showTankOf(atNinety));
    EXPECT_TRUE(showTankOf(std::nextafter(atNinety, 0.0f)));
    EXPECT_FLOAT_EQ(Find<ui::Image>("nitroGauge").Fill(), 0.9f);

    // The tank still reads as ready from the step before, so from here to the Finished event
    // armour alone decides the button. Consumed comes in the middle and must not wake it.
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::Armour, AddOnState::Started);
    EXPECT_FALSE(button.IsInteractable());
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::Armour, AddOnState::Consumed);
    EXPECT_FALSE(button.IsInteractable());
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::Armour, AddOnState::Finished);
    EXPECT_TRUE(button.IsInteractable());
    // A nitro that starts puts the button to sleep at once, though the tank's reading has not
    // changed.
    nitro.NotifyAboutPowerup(PowerupType::kPowerupNitro, PowerupState::kPowerupStarted);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Hud, TheMagnetsBannerStaysWhileItRuns) {
    StartOnOpenWater();
    State().UseAddon(ControlSystemConstants::kCoinMagnet);
    RunFor(3);
    EXPECT_TRUE(Shows("MAGNET"));
    EXPECT_TRUE(RunUntil([&] { return !Shows("MAGNET"); }));
    // The text has to be emptied as well, not just hidden with its plate.
    EXPECT_EQ(Find<ui::Label>("eventText").Text(), "");
}

// Each add-on names its banner; a used one shows and goes, a running one stays until it finishes.
TEST_F(Hud, EachAddOnAnnouncesItselfByItsOwnWordAndOnlyAtItsOwnMoment) {
    StartOnOpenWater();
    Race().PauseGame(true);
    auto& banners = *Object::FindComponent<UINotification>();
    // A hidden plate counts as an empty banner, whatever text its label still holds.
    const auto banner = [&] { return IsShown("eventPlate") ? TextOf("eventText") : ""; };
    // The first four rows pair an add-on with the state that announces it. The next four take the
    // same add-ons in another state, and the last two are add-ons that stay silent even in a state
    // that announces others.
    const std::tuple<AddOn, AddOnState, const char*> cases[] = {
        {AddOn::MegaCoins, AddOnState::Consumed, "MEGACOINS"},
        {AddOn::NearMiss, AddOnState::Consumed, "NEAR MISS"},
        {AddOn::CoinMagnet, AddOnState::Started, "MAGNET"},
        {AddOn::ScoreMultiplier, AddOnState::Started, "MULTIPLIER"},
        {AddOn::MegaCoins, AddOnState::Started, ""},
        {AddOn::NearMiss, AddOnState::Finished, ""},
        {AddOn::CoinMagnet, AddOnState::Consumed, ""},
        {AddOn::ScoreMultiplier, AddOnState::AboutToFinish, ""},
        {AddOn::Armour, AddOnState::Started, ""},
        {AddOn::SaveMe, AddOnState::Consumed, ""},
    };
    for (const auto& [addon, state, shown] : cases) {
        // Ends the banner of the row before, so that it neither blocks this row's banner nor
        // passes for it.
        banners.CompleteGameEventAnimation();
        CS_AddOnHandler::OnAddonUpdate.Raise(addon, state);
        EXPECT_EQ(banner(), shown) << static_cast<int>(addon) << " " << static_cast<int>(state);
    }

    // A running add-on's banner ends with it, and the next banner may take the screen.
    banners.CompleteGameEventAnimation();
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::ScoreMultiplier, AddOnState::Started);
    RunFor(3);
    EXPECT_EQ(banner(), "MULTIPLIER");
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::ScoreMultiplier, AddOnState::Finished);
    // Checked without a frame in between: Finished has to free the screen at once, or the near
    // miss raised next could find it taken.
    EXPECT_FALSE(banners.IsShowingGameEventNotification());
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::NearMiss, AddOnState::Consumed);
    EXPECT_EQ(banner(), "NEAR MISS");
}

TEST_F(Hud, AQuestionShowsTheDialogOfItsKindAndItsAnswerRunsOnce) {
    LoadRace();
    int confirmed = 0;
    int cancelled = 0;
    const auto ask = [&](ConfirmAlertType type) {
        Common().ShowConfirmDialog(
            type, [&] { ++confirmed; }, [&] { ++cancelled; });
    };
    // This kind opens no dialog but still takes the two callbacks, so an answer can be given. The
    // first OnConfirm uses it up and the second finds nothing to run.
    ask(ConfirmAlertType::kConfirmAlertTypeNone);
    EXPECT_FALSE(IsShown("confirmExit"));
    EXPECT_FALSE(IsShown("confirmRestart"));
    Common().OnConfirm();
    Common().OnConfirm();
    EXPECT_EQ(confirmed, 1);

    // A second question does not close the first, and the answer closes only the newer one.
    ask(ConfirmAlertType::kConfirmAlertTypeExit);
    ask(ConfirmAlertType::kConfirmAlertTypeRestart);
    EXPECT_TRUE(IsShown("confirmExit"));
    EXPECT_TRUE(IsShown("confirmRestart"));
    Back();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(IsShown("confirmExit"));
    EXPECT_FALSE(IsShown("confirmRestart"));
    // The older dialog is still on screen, but no answer is pending any more, so neither count
    // changes.
    Back();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Hud, TheLeaderboardShortcutGoesStraightToTheFriendsPage) {
    StartOnOpenWater();
    State().UpdateSessionCoins(40);
    Race().PauseGame(true);
    Common().GotoLeaderBoardScreeen();
    // The page to open, the time scale and the emptied session are all settled before the scene
    // changes, which takes another frame.
    EXPECT_EQ(storage::prefs::GetInt("StartWithPage"), 16);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State().GetSessionCoins(), 0);
    Frame();
    EXPECT_EQ(Scenes::Current(), "UI");
}

TEST_F(Hud, ANewPlayerSeesEachTutorialOnce) {
    StartOnOpenWater();
    // Without these two keys the player counts as new, and the reset then starts a run in which
    // both lessons are due.
    storage::prefs::Remove("cIsCollectItemsScreenShown");
    storage::prefs::Remove("cIsAvoidItemsScreenShown");
    Race().ResetGame();
    // The keys that the player is already on close a lesson too, and do nothing else.
    for (const auto& [lesson, key] :
         {std::pair{"collectTutorial", input::Key::Space}, {"avoidTutorial", input::Key::Right}}) {
        ASSERT_TRUE(Await(lesson));
        EXPECT_TRUE(Race().IsGamePaused());
        // Back must not put the pause menu on top of a lesson, which has already paused the race.
        Back();
        EXPECT_FALSE(IsShown("pauseMenu"));
        Key(key);
        EXPECT_FALSE(IsShown(lesson)) << lesson;
        EXPECT_FALSE(Race().IsGamePaused()) << lesson;
        // Space fires the nitro in a running race, so the press that closes the lesson must not
        // reach the nitro as well.
        EXPECT_FALSE(State().IsNitroActive()) << lesson;
    }
    Race().ResetGame();
    // A pause within these 9 s would mean that a lesson came a second time.
    EXPECT_FALSE(RunUntil([] { return Race().IsGamePaused(); }, 9));
}

TEST_F(Hud, ALevelIsDrivenWithThePedalsAndUnlocksTheNext) {
    storage::prefs::SetInt("CONTROLSTATUS", 1);
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    Frames(2);
    // Describe counts levels from 0, so 1 is the second level, while the screens count from 1 and
    // call the first level "escape point: 1".
    EXPECT_EQ(CheckPointStatistics::Describe(1), "locked");
    Press("steerLeft");
    EXPECT_EQ(UIInputsHandlerCheckpoint::steerValue(), -1);
    Release();

    KeyDown(input::Key::Up);
    ASSERT_TRUE(RunUntil([&] { return Shows("Check point finished"); }, 60));
    KeyUp(input::Key::Up);
    // The end sequence is already playing, and Back must not pause it.
    Back();
    EXPECT_FALSE(Race().IsGamePaused());
    // Two seconds of game time while the end plays at 0.4 of normal speed.
    EXPECT_FALSE(Await("success", 4.8));
    // 2 s / 0.4 = 5 s of real time: the page must still be missing after 4.8 s and has to come
    // within the 0.5 s that follow.
    ASSERT_TRUE(Await("success", 0.5));
    EXPECT_EQ(TextOf("success/level"), "escape point: 1");
    // The stars earned are white, the others grey.
    const int earned = State().GetCurrentCheckPointStarsEarned();
    for (int star = 1; star <= 3; ++star) {
        const Color shown = Find<ui::Widget>("success/star" + std::to_string(star)).GetColor();
        const Color expected = star <= earned ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(shown, expected) << star << " of " << earned;
    }
    EXPECT_THAT(CheckPointStatistics::Describe(0), testing::StartsWith("Completed in 0:"));
    // The second level was "locked" before the run. A text that now begins with its goal shows
    // that finishing the first level opened it.
    EXPECT_THAT(CheckPointStatistics::Describe(1), testing::StartsWith("Reach "));

    Tap("success/next");
    RunFor(1);
    EXPECT_FALSE(IsShown("accelerate"));
    EXPECT_FALSE(IsShown("CheckPointUIHandler/time")) << "the read-outs wait for the next countdown";
    ASSERT_TRUE(Await("accelerate"));
    EXPECT_TRUE(IsShown("CheckPointUIHandler/time"));
    EXPECT_EQ(TextOf("CheckPointUIHandler/level"), "2");
}

TEST_F(Hud, OnTheLastLevelReplayTakesThePlaceOfNext) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    // A game of one level, whose first level is its last.
    auto& levels = const_cast<SaveList&>(State().GetAllCheckpointChallenges());
    levels.erase(levels.begin() + 1, levels.end());
    CheckPointResultMenuHandler::Instance()->ShowResultScreen(CheckPointState::kCheckPointSuccess);
    ASSERT_TRUE(Await("success"));
    EXPECT_FALSE(IsShown("success/next"));
    const Object& replay = Find<ui::Widget>("success/replay").Owner();
    // Replay has to be the last child of its parent. Addresses are compared, so it must be this
    // very object and not one like it.
    EXPECT_EQ(&replay.Parent()->Child(replay.Parent()->ChildCount() - 1), &replay);
}

TEST_F(Hud, OnlyASuccessOrAFailureOpensAResultPage) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    // Neither value is a success or a failure. The call still pauses the race, but no page may
    // open.
    for (const auto state : {CheckPointState::kCheckPointInProgress, static_cast<CheckPointState>(0)}) {
        CheckPointResultMenuHandler::Instance()->ShowResultScreen(state);
        RunFor(0.3);
        EXPECT_TRUE(Race().IsGamePaused());
        EXPECT_FALSE(IsShown("success"));
        EXPECT_FALSE(IsShown("failure")) << static_cast<int>(state);
    }
}

TEST_F(Hud, ALevelPausesInTheBackgroundAndFailsWhenItsTimeIsUp) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    // Going to the background has to pause the race by itself, and the pause menu is still open on
    // return.
    GoToBackground();
    ReturnToForeground();
    RunFor(0.5);
    EXPECT_EQ(TextOf("timeObjective"), "reach target in 0:40 min");
    EXPECT_EQ(TextOf("distanceObjective"), "distance - 500 M");
    EXPECT_EQ(TextOf("PauseMenuHandlerCheckpoint/level"), "escape point: 1");
    Tap("resume");
    std::vector<std::string> printed;
    // The listener has to be in place before the time runs out to catch the line that announces
    // the result. It writes into printed, which is declared first and so outlives it.
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Info) printed.emplace_back(line);
    });

    ASSERT_TRUE(RunUntil([&] { return Shows("Time's up!"); }, 60));
    EXPECT_THAT(printed, testing::Contains("Show check point result screen"));
    // One second of game time while the end plays at 0.4 of normal speed.
    EXPECT_FALSE(Await("failure", 2.3));
    // 1 s / 0.4 = 2.5 s of real time, which falls between the 2.3 s without a page and the 0.5 s
    // allowed here.
    ASSERT_TRUE(Await("failure", 0.5));
    RunFor(1);  // the count-up is over after 1 / 1.3 s
    EXPECT_EQ(TextOf("failure/time"), "00:40 MIN");
    // A failed level opens nothing: the unlocked level stays at 0.
    EXPECT_EQ(State().GetUnlockedLevel(), 0);
    Tap("failure/upgrade");
    ASSERT_TRUE(AwaitScene("LoadingScene"));
    EXPECT_EQ(storage::prefs::GetInt("StartWithPage"), 2);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace wb::test
