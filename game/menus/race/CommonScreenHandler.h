#pragma once

#include <functional>
#include <vector>

#include "game/menus/race/RaceScreen.h"

namespace wb::game {

enum class ConfirmAlertType { kConfirmAlertTypeNone, kConfirmAlertTypeExit, kConfirmAlertTypeRestart };

/// The screens of every race mode: the start countdown, the first-time tutorials and the two confirmations.
class CommonScreenHandler : public RaceScreen {
public:
    using Action = std::function<void()>;

    /// Null outside the race.
    static CommonScreenHandler* I();
    static inline Event<> OnCountdownFinish;

    /// The countdown runs in real time.
    void ResetCountdown();
    bool IsCountdownFinished() const { return isCountdownFinished; }
    bool IsAnyTutorialScreenActive() const { return isAnyTutorialScreenActive; }

    void ShowConfirmDialog(ConfirmAlertType type, Action confirmAction, Action cancelAction);
    void OnConfirm() { Answer(m_confirmAction); }
    void OnCancel() { Answer(m_cancelAction); }
    void DismissConfirmDialog();

    void DisableCollectItemsScreen() { CloseTutorial(*collectItemsScreen); }
    void DisableAvoidItemsScreen() { CloseTutorial(*avoidItemsScreen); }
    void DisableCheckpointTutorialScreen() { CloseTutorial(*checkpointTutorialScreen); }

    void GotoLeaderBoardScreeen();

    /// What may stand over a check-point race: both questions and its tutorial.
    std::vector<ui::Widget*> CheckPointScreens() const {
        return {m_exitConfirmationScreen, m_restartConfirmationScreen, checkpointTutorialScreen};
    }

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnStart() override { ResetCountdown(); }
    void OnFrame() override;

    void UpdateCountdown();
    void ActivateRequiredTutorialScreen();
    void ShowTutorial(ui::Widget& screen, const char* shownKey);
    void CloseTutorial(ui::Widget& screen);
    void Answer(Action action);
    ui::Widget* Dialog(ConfirmAlertType type) const;

    Handle<ui::Label> uilabel_Countdown;
    Handle<ui::Widget> avoidItemsScreen;
    Handle<ui::Widget> collectItemsScreen;
    Handle<ui::Widget> checkpointTutorialScreen;
    Handle<ui::Widget> m_exitConfirmationScreen;
    Handle<ui::Widget> m_restartConfirmationScreen;
    Action m_confirmAction;
    Action m_cancelAction;
    ConfirmAlertType m_currentAlertType = ConfirmAlertType::kConfirmAlertTypeNone;
    double oldTimeSinceStart = 0;  // the real clock at the previous frame
    float elapsedTime = 0;
    bool isCountdownFinished = false;
    bool isAnyTutorialScreenActive = false;
};

}  // namespace wb::game
