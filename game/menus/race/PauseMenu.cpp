/*
 * Takes a pause from the button to the return to the race. OnPause stops the race, fades the panel
 * in and hides the banners. Resuming fades the panel out, counts down while the race still stands,
 * and only then calls OnResume to let it run. Restart and home go through Ask, where a yes
 * unpauses and acts, and a no brings the panel back.
 */
#include "game/menus/race/PauseMenu.h"

#include "engine/core/Time.h"
#include "game/menus/race/HudView.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float transitionTime = 0.33f;
constexpr float kResumeCountFrom = 4;  // shown cut down to 3, 2, 1 and at last 0
constexpr char kDisableCall[] = "DisableGO";

}  // namespace

PauseMenu::PauseMenu(HudView& hud) : HUDItems(hud.HUDItems()), mPauseButton(hud.PauseButton()) {}

void PauseMenu::Bind(ui::View& view) {
    pauseMenuGO = view.Item("pauseMenu");
    uiLabel_Countdown = view.Label("resumeCountdown");
    view.Button("resume").OnClick(this, &PauseMenu::ResumeAfterCountdown);
    view.Button("restart").OnClick(this, &PauseMenu::OnRestart);
    view.Button("home").OnClick(this, &PauseMenu::OnHome);
    // The end of the start countdown resumes the race, so the button keeps to the back key's rules.
    mPauseButton->OnClick(this, &PauseMenu::PauseGameOnBackButton);
}

void PauseMenu::PauseGameOnBackButton() {
    // Every screen of the race pauses it, the resume countdown and the tutorials included.
    if (CommonScreenHandler::I()->IsCountdownFinished() && !IsRacePaused() && !IsPlayerDead() && !IsInCinematicShot())
        OnPause();
}

void PauseMenu::OnPause() {
    PlayButtonSound();
    // A resume less than transitionTime ago still has its DisableGO pending; left alone, it would
    // hide the panel just opened and bring the banners back during the pause.
    CancelCall(kDisableCall);
    EnableGOwithAlphaTransition(*pauseMenuGO, transitionTime);
    PauseRace(true);
    InGameUIController::SharedInstance()->ShowNotificationArea(false);
}

void PauseMenu::OnResume() {
    PlayButtonSound();
    DisableGOwithAlphaTransition(*pauseMenuGO, transitionTime);
    CallLater(kDisableCall, transitionTime, [this] { DisableGO(); });
    PauseRace(false);
}

void PauseMenu::DisableGO() {
    DisablePauseMenu();
    InGameUIController::SharedInstance()->ShowNotificationArea(true);
}

void PauseMenu::ResumeAfterCountdown() {
    // A second click would otherwise start another countdown beside the first.
    if (isInResumeCountdown) return;
    DisableGOwithAlphaTransition(*pauseMenuGO, transitionTime);
    StartRoutine(CountDownToResume());
}

Routine PauseMenu::CountDownToResume() {
    isInResumeCountdown = true;
    float count = kResumeCountFrom;
    uiLabel_Countdown->Show();
    // The last step may write a 0 for a frame.
    while (count >= 1 && IsRacePaused()) {
        // Real time, as game time stands still in a pause. From 4, a first step of 0.02 gives
        // 3.98, shown as 3, so the whole count lasts about three seconds.
        count -= Time::UnscaledDelta();
        uiLabel_Countdown->SetText(std::to_string(static_cast<int>(count)));
        co_await NextFrame();
    }
    uiLabel_Countdown->Hide();
    isInResumeCountdown = false;
    OnResume();
}

void PauseMenu::OnRestart() {
    PlayButtonSound();
    Ask(ConfirmAlertType::kConfirmAlertTypeRestart, &PauseMenu::RestartLevel);
}

void PauseMenu::OnHome() {
    Ask(ConfirmAlertType::kConfirmAlertTypeExit, &PauseMenu::LoadHomeScene);
}

void PauseMenu::Ask(ConfirmAlertType question, void (PauseMenu::*confirmedAction)()) {
    // The pointer names a PauseMenu method, but the call is virtual, so an override such as
    // PauseMenuHandlerCheckpoint::RestartLevel is what runs.
    const auto onConfirm = [this, confirmedAction] {
        PauseRace(false);
        (this->*confirmedAction)();
        DisableGO();
    };
    CommonScreenHandler::I()->ShowConfirmDialog(question, Guard(this, onConfirm),
                                                Guard(this, &PauseMenu::EnablePauseMenu));
    // The race stays paused behind the question, so a refusal needs no more than the panel shown
    // again.
    DisablePauseMenu();
}

void PauseMenu::RestartLevel() {
    ControlSystem::SharedInstance().OnSessionFinished();
    GameController::SharedInstance().ResetGame();
}

void PauseMenu::LoadHomeScene() {
    // GoToMenu resets the session state, so the session has to be finished first.
    ControlSystem::SharedInstance().OnSessionFinished();
    GoToMenu();
}

}  // namespace wb::game
