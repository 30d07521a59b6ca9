#include "game/menus/race/PauseMenuHandlerCheckpoint.h"

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "game/menus/race/CheckPointUIHandler.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

/// Writes the level's goal on the pause panel whenever it is shown.
class PauseMenuGetStatsCheckPoint : public ui::Controller {
    void OnEnabled() override {
        const ControlSystem& state = ControlSystem::SharedInstance();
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
    PlayButtonSound();
    PauseMenu::OnHome();
}

void PauseMenuHandlerCheckpoint::RestartLevel() {
    PlayButtonSound();
    PauseMenu::RestartLevel();
}

void PauseMenuHandlerCheckpoint::LoadHomeScene() {
    PlayButtonSound();
    PauseMenu::LoadHomeScene();
}

bool PauseMenuHandlerCheckpoint::IsInCinematicShot() const {
    return CBoatFollow::isInCheckpointCinematicCameraMode();
}

void PauseMenuHandlerCheckpoint::OnFrame() {
    const bool isRacing = CommonScreenHandler::I()->IsCountdownFinished() && !IsRacePaused() && !IsInCinematicShot();
    HUDItems->SetVisible(isRacing);
    UIInput->SetVisible(isRacing);
    if (input::WasPressed(input::Key::Back)) PauseGameOnBackButton();
}

}  // namespace wb::game
