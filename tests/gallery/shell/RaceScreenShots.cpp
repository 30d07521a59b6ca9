/*
 * Drives races through their tutorials, pause menus, results and banners, and photographs each
 * screen at several sizes. Some screens are reached by playing or tapping, others are switched on
 * directly through their handlers. Since panels can stay open, the tests close or hide one before
 * showing the next, and the order of the steps is part of the setup. Game mode and preferences are
 * set at particular points around LoadRace.
 */
#include "engine/core/Template.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "game/menus/objectives/ObjectiveCell.h"
#include "game/menus/objectives/ObjectiveCompletePanel.h"
#include "game/menus/race/CheckPointResultMenuHandler.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/menus/race/InGameUIController.h"
#include "game/menus/race/ObjectiveCompleteSuccessPanel.h"
#include "game/race/hud/UINotification.h"
#include "game/shell/KSMainGameController.h"
#include "tests/support/race/RaceTest.h"

namespace wb::test {
namespace {

using namespace game;

class RaceScreens : public RaceTest {
protected:
    void OnLaunched() override {
        RaceTest::OnLaunched();
        frameSeconds = 0.04;
        render::SetQualityLevel(render::kHighestQuality, true);
    }

    void Take(std::string_view name) {
        // Gives a newly opened screen about ten frames of 0.04 seconds before the first picture.
        RunFor(0.4);
        ShootAt(std::string(name) + ".4x3", 1024, 768);
        ShootAt(std::string(name) + ".1920x1080", 1920, 1080);
        Shoot(name, ui::Theme::Game);
    }
};

TEST_F(RaceScreens, Practice) {
    LoadRace();
    // Clears the marks that the two lessons were seen, after loading and before the race runs on,
    // so that both lessons come up and pause it.
    storage::prefs::Remove("cIsCollectItemsScreenShown");
    storage::prefs::Remove("cIsAvoidItemsScreenShown");
    RunFor(1);
    Take("CommonScreenHandler.countdown");
    for (const std::string lesson : {"collectTutorial", "avoidTutorial"}) {
        ASSERT_TRUE(RunUntil([&] {
            // Health is refilled at every check so that hits can't end the ride before the lesson
            // arrives. The wait ends at whichever pause comes first, so the names must be listed
            // in the order in which the lessons appear.
            State().RestoreFullHealth();
            return Race().IsGamePaused();
        }));
        Take("CommonScreenHandler." + lesson);
        Tap(lesson + "/ok");
    }
    // Coins and a running magnet give the play screen something to show.
    State().UpdateSessionCoins(128);
    State().UseAddon(ControlSystemConstants::kCoinMagnet);
    Take("PlayUIHandler");

    Back();
    Take("PauseMenuHandler");
    Tap("PauseMenuHandler/home");
    Take("CommonScreenHandler.confirmExit");
    // Back closes the question and leaves the pause menu open for its next button.
    Back();
    Tap("PauseMenuHandler/restart");
    Take("CommonScreenHandler.confirmRestart");
    Back();
    Find("PauseMenuHandler/pauseMenu").Hide();

    // The offer has to be switched on before the crash, as the crash brings up the result flow.
    GameResultMenuHandler::I()->SetOffersSaveMe(true);
    Ski().Kill();
    Take("GameResultMenuHandler.saveMe");
    // With no gems left, tapping save leads to the offer to buy some instead of saving the ride.
    State().SetTotalGems(0);
    State().UseAddon(ControlSystemConstants::kSaveMe);
    Tap("save");
    Take("GameResultMenuHandler.buyGems");
    Tap("buyGems/no");
    // Declining lets the run end, and the result is photographed once the race has paused and a
    // second has passed.
    ASSERT_TRUE(RunUntil([] { return Race().IsGamePaused(); }));
    RunFor(1);
    Take("GameResultMenuHandler");

    Find("result").Hide();
    GameResultMenuHandler::I()->ShowSensitivityControlScreen();
    Take("GameResultMenuHandler.sensitivity");
    Find("sensitivity").Hide();
    // Search::All also finds panels that are still inactive, which is why the owner is switched on
    // afterwards.
    Object::FindComponent<ObjectiveCompleteSuccessPanel>(Search::All)->Owner().SetActive(true);
    Take("ObjectiveCompleteSuccessPanel");
    Find("ObjectiveCompleteSuccessPanel").Hide();
    auto& objectives = *Object::FindComponent<ObjectiveCompletePanel>(Search::All);
    objectives.Owner().SetActive(true);
    // The game hands out no objectives, so the panel's rows are those that a level with objectives would show.
    const std::array<SaveTable, 3> samples{
        SaveTable{{"title", "Collect {0} Coins"}, {"numericTarget", 250}, {"curState", 2}, {"complexity", 1}},
        SaveTable{{"title", "Cover {0} m"},
                  {"numericTarget", 1500},
                  {"curState", 1},
                  {"inProgressTargetData", 920.0f},
                  {"complexity", 2}},
        SaveTable{{"title", "Use Nitro {0} times"},
                  {"numericTarget", 3},
                  {"curState", 1},
                  {"inProgressTargetData", 1.0f},
                  {"complexity", 3}}};
    // Adds one cell per sample. The first has curState 2 and no progress value; the others stand
    // at 920 of 1500 and 1 of 3.
    for (const SaveTable& sample : samples)
        objectives.GetView().Item("cells").Add<ObjectiveCompleteCell>().SetContent(sample);
    Take("ObjectiveCompletePanel");
}

TEST_F(RaceScreens, Banners) {
    LoadRace();
    AwaitControl();
    InGameUIController::SharedInstance()->DisplayNotification("1000 M");
    Object::FindComponent<UINotification>()->DisplayGameEventNotification(GameEventType::HighScore, "HIGH SCORE",
                                                                          /*playFullAnime*/ false);
    Take("PlayUIHandler.banners");
}

TEST_F(RaceScreens, Contest) {
    Template("Prefabs/Shell/CanvasHolder").Instantiate();
    // The contest mode must be set before the race loads, and the canvas holder is created before
    // either.
    KSMainGameController::SharedInstance().SetGameMode(eGameMode::eContest);
    LoadRace();
    AwaitControl();
    Back();
    Take("PauseMenuHandler.contest");
    // In a contest, leaving through home leads to the result screen, photographed two seconds
    // later.
    Tap("PauseMenuHandler/home");
    RunFor(2);
    Take("GameResultMenuHandler.contest");
}

TEST_F(RaceScreens, CheckPoint) {
    storage::prefs::SetInt("CONTROLSTATUS", 1);
    LoadRace(GameMode::kGameModeCheckPoint);
    // As in the practice race, the mark is cleared after loading so that the tutorial pauses the
    // race.
    storage::prefs::Remove("cIsCheckpointTutorialScreenShown");
    ASSERT_TRUE(RunUntil([] { return Race().IsGamePaused(); }));
    Take("CommonScreenHandler.checkPointTutorial");
    Tap("checkPointTutorial/ok");
    KeyDown(input::Key::Up);
    RunFor(1.5);
    Take("CheckPointUIHandler");
    Back();
    Take("PauseMenuHandlerCheckpoint");
    Tap("PauseMenuHandlerCheckpoint/resume");
    RunFor(3.5);
    // Sets the distance travelled to the full target, so the checkpoint counts as reached without
    // riding there.
    State().UpdatePlayerDisplacement(State().GetCurrentCheckPointTargetDistance());
    ASSERT_TRUE(RunUntil([] { return Race().IsGamePaused(); }));
    RunFor(1);
    Take("CheckPointResultMenuHandler");
    Tap("success/next");
    RunFor(5);
    // The failure screen is called up directly, with no need to lose a race.
    CheckPointResultMenuHandler::Instance()->ShowResultScreen(CheckPointState::kCheckPointFail);
    Take("CheckPointResultMenuHandler.failure");
}

}  // namespace
}  // namespace wb::test
