/*
 * Runs the overlays that the race modes share. ResetCountdown starts the count and OnFrame
 * advances it; its end resumes the race, raises OnCountdownFinish and schedules the first tutorial
 * of the mode that has not been shown yet. Closing a tutorial looks for the next one in the same
 * way. Apart from that, ShowConfirmDialog keeps a pair of actions until a button or the Back key
 * answers, after which the dialog and both actions are dropped.
 */
#include "game/menus/race/CommonScreenHandler.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/menus/race/InGameUIController.h"
#include "game/shell/Constants.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float maxCountdownTime = 4;
constexpr char kShowTutorialCall[] = "ShowTutorial";

Handle<CommonScreenHandler> instance;

}  // namespace

WB_REGISTER_COMPONENT(CommonScreenHandler);

CommonScreenHandler* CommonScreenHandler::I() {
    // The search is the fallback while OnCreated has not yet recorded an instance, or once the
    // recorded one is gone.
    return instance ? instance.Get() : Object::FindComponent<CommonScreenHandler>();
}

void CommonScreenHandler::Bind(ui::View& view) {
    uilabel_Countdown = view.Label("countdown");
    collectItemsScreen = view.Item("collectTutorial");
    avoidItemsScreen = view.Item("avoidTutorial");
    checkpointTutorialScreen = view.Item("checkPointTutorial");
    view.Button("collectTutorial/ok").OnClick(this, &CommonScreenHandler::DisableCollectItemsScreen);
    view.Button("avoidTutorial/ok").OnClick(this, &CommonScreenHandler::DisableAvoidItemsScreen);
    view.Button("checkPointTutorial/ok").OnClick(this, &CommonScreenHandler::DisableCheckpointTutorialScreen);

    m_exitConfirmationScreen = view.Item("confirmExit");
    m_restartConfirmationScreen = view.Item("confirmRestart");
    for (const ui::View& dialog : {view.Part("confirmExit"), view.Part("confirmRestart")}) {
        dialog.Button("yes").OnClick(this, &CommonScreenHandler::OnConfirm);
        dialog.Button("no").OnClick(this, &CommonScreenHandler::OnCancel);
    }
}

void CommonScreenHandler::OnCreated() {
    instance = this;
}

void CommonScreenHandler::ResetCountdown() {
    isCountdownFinished = false;
    isAnyTutorialScreenActive = false;
    elapsedTime = 0;
    // Without a fresh starting point, the first frame would add all the real time since the last
    // countdown and could end the new one at once.
    oldTimeSinceStart = Time::Unscaled();
    // The last run's tutorial would otherwise open in the middle of the countdown, whose end resumes the race under it.
    CancelCall(kShowTutorialCall);
    uilabel_Countdown->SetText({});
    uilabel_Countdown->Show();
}

void CommonScreenHandler::OnFrame() {
    if (!isCountdownFinished) UpdateCountdown();
    const bool isAsking = m_exitConfirmationScreen->IsVisible() || m_restartConfirmationScreen->IsVisible();
    // Back counts as "no", so it runs the cancel action as the button does.
    if (isAsking && input::WasPressed(input::Key::Back)) OnCancel();
}

void CommonScreenHandler::UpdateCountdown() {
    const double timeSinceStart = Time::Unscaled();
    // std::exchange stores the new reading and returns the old one, which leaves the real time of
    // one frame. A paused or slowed race does not hold up the count.
    elapsedTime += static_cast<float>(timeSinceStart - std::exchange(oldTimeSinceStart, timeSinceStart));
    const float remaining = maxCountdownTime - elapsedTime;
    // The cast drops the fraction: 3.2 seconds left reads "3" and 1.0 reads "1". The last second
    // reads "GO!".
    uilabel_Countdown->SetText(remaining >= 1 ? std::to_string(static_cast<int>(remaining)) : "GO!");
    if (remaining >= 0) return;

    // Set before the event is raised, so that a listener asking IsCountdownFinished gets true, and
    // the next frame does not finish the countdown again.
    isCountdownFinished = true;
    PauseRace(false);
    uilabel_Countdown->Hide();
    OnCountdownFinish.Raise();
    ActivateRequiredTutorialScreen();
}

void CommonScreenHandler::ActivateRequiredTutorialScreen() {
    struct Tutorial {
        GameMode mode;
        const char* shownKey;
        float delaySeconds;
        ui::Widget* screen;
    };
    // Order matters within a mode, as the first unseen entry wins. A new player's endless race
    // offers the collect screen after 4 seconds; closing it starts the search again, and the avoid
    // screen follows 3 seconds later.
    const Tutorial tutorials[] = {
        {GameMode::kGameModeCheckPoint, "cIsCheckpointTutorialScreenShown", 2, checkpointTutorialScreen},
        {GameMode::kGameModeEndless, "cIsCollectItemsScreenShown", 4, collectItemsScreen},
        {GameMode::kGameModeEndless, "cIsAvoidItemsScreenShown", 3, avoidItemsScreen},
    };
    if (IsContestRace()) return;
    for (const Tutorial& next : tutorials) {
        if (next.mode != ControlSystem::SharedInstance().Mode() || storage::prefs::Has(next.shownKey)) continue;
        // The entry is captured by value because the table is gone by the time the call runs.
        return CallLater(kShowTutorialCall, next.delaySeconds,
                         [this, next] { ShowTutorial(*next.screen, next.shownKey); });
    }
}

void CommonScreenHandler::ShowTutorial(ui::Widget& screen, const char* shownKey) {
    // Leaving here does not write the key, so the tutorial is offered again after a later
    // countdown.
    if (IsPlayerDead() || IsRacePaused()) return;
    PauseRace(true);
    screen.Show();
    isAnyTutorialScreenActive = true;
    InGameUIController::SharedInstance()->ShowNotificationArea(false);
    // The search tests whether the key exists, not what it holds.
    storage::prefs::SetString(shownKey, "True");
}

void CommonScreenHandler::CloseTutorial(ui::Widget& screen) {
    PauseRace(false);
    screen.Hide();
    isAnyTutorialScreenActive = false;
    InGameUIController::SharedInstance()->ShowNotificationArea(true);
    ActivateRequiredTutorialScreen();
}

void CommonScreenHandler::ShowConfirmDialog(ConfirmAlertType type, Action confirmAction, Action cancelAction) {
    m_confirmAction = std::move(confirmAction);
    m_cancelAction = std::move(cancelAction);
    m_currentAlertType = type;
    if (ui::Widget* dialog = Dialog(type)) dialog->Show();
}

void CommonScreenHandler::DismissConfirmDialog() {
    // The dialog is found through the current type, so it must be hidden before the type goes back
    // to none.
    if (ui::Widget* dialog = Dialog(m_currentAlertType)) dialog->Hide();
    m_confirmAction = {};
    m_cancelAction = {};
    m_currentAlertType = ConfirmAlertType::kConfirmAlertTypeNone;
}

ui::Widget* CommonScreenHandler::Dialog(ConfirmAlertType type) const {
    switch (type) {
        case ConfirmAlertType::kConfirmAlertTypeExit: return m_exitConfirmationScreen;
        case ConfirmAlertType::kConfirmAlertTypeRestart: return m_restartConfirmationScreen;
        case ConfirmAlertType::kConfirmAlertTypeNone: break;
    }
    return nullptr;
}

// The action is taken as a copy, so it stays intact while it runs even if it clears the stored
// actions, for instance by dismissing the dialog itself.
void CommonScreenHandler::Answer(Action action) {
    PlayButtonSound();
    if (action) action();
    DismissConfirmDialog();
}

void CommonScreenHandler::GotoLeaderBoardScreeen() {
    const bool isEndless = ControlSystem::SharedInstance().Mode() == GameMode::kGameModeEndless;
    LogTap(isEndless ? "Endless : Tap Leaderboard" : "Check point: Tap Leaderboard");
    ControlSystem::SharedInstance().ResetAfterSession();
    // Leaves a note of the page the menu should start with, so it must be written before the scene
    // is loaded.
    storage::prefs::SetInt(Constants::kStartWithPage, static_cast<int>(MenuPage::FriendsLeaderboard));
    // Keeps the race's time scale from carrying over into the menu.
    Time::SetScale(1);
    Scenes::Load(SceneLoader::kMenuScene);
}

}  // namespace wb::game
