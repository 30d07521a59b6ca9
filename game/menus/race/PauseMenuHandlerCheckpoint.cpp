/*
 * Adds to the shared pause menu the goal of the check-point level and control over the pedals,
 * UIInput. Once the start countdown is over, OnFrame sets the read-outs from the pause state and
 * the pedals from the list of screens that OnStart collects. A restart hides both, and the end of
 * the next countdown shows them again.
 */
#include "game/menus/race/PauseMenuHandlerCheckpoint.h"

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "game/menus/race/CheckPointResultMenuHandler.h"
#include "game/menus/race/CheckPointUIHandler.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

/// Writes the level's goal on the pause panel whenever it is shown.
class PauseMenuGetStatsCheckPoint : public ui::Controller {
    void OnEnabled() override {
        const ControlSystem& state = ControlSystem::SharedInstance();
        // The fraction is dropped: 125.9 becomes 125, written as 2:05 with the seconds padded to
        // two digits.
        const int seconds = static_cast<int>(state.GetCurrentCheckPointMaxTime());
        const ui::View view = GetView();
        view.Label("level").SetText(text::Format("escape point: {0}", state.GetCheckPointLevel() + 1));
        view.Label("timeObjective").SetText(text::Format("reach target in {0}:{1:00} min", seconds / 60, seconds % 60));
        view.Label("distanceObjective")
            .SetText(text::Format("distance - {0} M", state.GetCurrentCheckPointTargetDistance()));
    }
};

}  // namespace

PauseMenuHandlerCheckpoint::PauseMenuHandlerCheckpoint(CheckPointUIHandler& hud)
    : PauseMenu(hud), UIInput(hud.UIInput()) {}

void PauseMenuHandlerCheckpoint::Bind(ui::View& view) {
    PauseMenu::Bind(view);
    view.Attach<PauseMenuGetStatsCheckPoint>("pauseMenu");
}

void PauseMenuHandlerCheckpoint::OnHome() {
    // The shared OnHome makes no sound, unlike its OnRestart.
    PlayButtonSound();
    PauseMenu::OnHome();
}

void PauseMenuHandlerCheckpoint::OnStart() {
    // Bind has found pauseMenuGO by now; the other entries are borrowed from two other handlers,
    // which have to exist before this runs.
    MenusNotRequireUIInputs = {pauseMenuGO};
    for (ui::Widget* screen : CommonScreenHandler::I()->CheckPointScreens())
        MenusNotRequireUIInputs.emplace_back(screen);
    for (ui::Widget* page : CheckPointResultMenuHandler::Instance()->Pages())
        MenusNotRequireUIInputs.emplace_back(page);
}

void PauseMenuHandlerCheckpoint::OnEnabled() {
    CommonScreenHandler::OnCountdownFinish.Add(this, &PauseMenuHandlerCheckpoint::OnCountdownFinish);
}

void PauseMenuHandlerCheckpoint::OnDisabled() {
    CommonScreenHandler::OnCountdownFinish.Remove(this, &PauseMenuHandlerCheckpoint::OnCountdownFinish);
}

void PauseMenuHandlerCheckpoint::OnCountdownFinish() {
    UIInput->Show();
    HUDItems->Show();
}

// The pedals and the read-outs come back when the next start countdown ends.
void PauseMenuHandlerCheckpoint::RestartLevel() {
    PlayButtonSound();
    // Hidden at once, with no fade: an entry left visible would keep the pedals away after the
    // next countdown.
    for (ui::Widget* screen : MenusNotRequireUIInputs) screen->Hide();
    ControlSystem::SharedInstance().OnSessionFinished();
    GameController::SharedInstance().ResetGame();
    UIInput->Hide();
    HUDItems->Hide();
}

void PauseMenuHandlerCheckpoint::LoadHomeScene() {
    PlayButtonSound();
    PauseMenu::LoadHomeScene();
}

bool PauseMenuHandlerCheckpoint::IsInCinematicShot() const {
    return CBoatFollow::isInCheckpointCinematicCameraMode();
}

// A panel that has faded out still counts until it is hidden, so after a resume the pedals stay
// away for about another third of a second.
bool PauseMenuHandlerCheckpoint::IsAnyMenuShown() const {
    return std::ranges::any_of(MenusNotRequireUIInputs, [](const ui::Widget* screen) { return screen->IsVisible(); });
}

void PauseMenuHandlerCheckpoint::OnFrame() {
    if (CommonScreenHandler::I()->IsCountdownFinished()) {
        HUDItems->SetVisible(!IsRacePaused());
        UIInput->SetVisible(!IsAnyMenuShown());
        if (input::WasPressed(input::Key::Back)) PauseGameOnBackButton();
    }
    // Comes last so that the shot overrides whatever visibility was set above.
    if (IsInCinematicShot()) {
        HUDItems->Hide();
        UIInput->Hide();
    }
}

}  // namespace wb::game
