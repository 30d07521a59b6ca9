#pragma once

#include "game/menus/race/CommonScreenHandler.h"

namespace wb::game {

class HudView;

/// What the two pause menus share: the panel, the 3-2-1 before the race goes on, and the questions before leaving.
class PauseMenu : public RaceScreen {
public:
    explicit PauseMenu(HudView& hud);

    virtual void OnPause();
    void OnResume();
    virtual void ResumeAfterCountdown();
    void OnRestart();
    virtual void OnHome();
    virtual void RestartLevel();
    virtual void LoadHomeScene();

    /// Refused during a countdown or a cinematic shot, and while any other screen is up.
    void PauseGameOnBackButton();

    void EnablePauseMenu() { EnableGOwithAlphaTransition(*pauseMenuGO, 0); }
    void DisablePauseMenu() { pauseMenuGO->Hide(); }

    /// Puts the panel away and brings the banners back.
    void DisableGO();

protected:
    void Bind(ui::View& view) override;
    virtual bool IsInCinematicShot() const = 0;

    Handle<ui::Widget> HUDItems;
    Handle<ui::Widget> pauseMenuGO;

private:
    Routine CountDownToResume();
    void Ask(ConfirmAlertType question, void (PauseMenu::*confirmedAction)());

    Handle<ui::Button> mPauseButton;
    Handle<ui::Label> uiLabel_Countdown;
    bool isInResumeCountdown = false;
};

}  // namespace wb::game
