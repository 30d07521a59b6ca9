#pragma once

#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// Sound, steering and graphics. The two sliders are saved when the page is left.
class Options final : public UIPageBase {
public:
    void OnEnter() override;

private:
    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override;
    void OnQuit() override { SaveSliderValues(); }

    // Each is named after the state that shows, and switches to the other.
    void OnClickMusicOn() { SetMusic(false); }
    void OnClickMusicOff() { SetMusic(true); }
    void OnClickSfxOn() { SetSfx(false); }
    void OnClickSfxOff() { SetSfx(true); }
    void OnClickTap() { SetControl(true); }
    void OnClickTilt() { SetControl(false); }
    void OnClickAbout();
    void OnClickCredit();
    void OnClickSupport();

    void SetMusic(bool isOn);
    void SetSfx(bool isOn);
    void SetControl(bool isTap);
    void ShowChoices();
    void SaveSliderValues();

    Handle<ui::Slider> m_sliderSensitivity;
    Handle<ui::Slider> m_sliderQuality;
};

}  // namespace wb::game
