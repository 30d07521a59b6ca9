#pragma once

#include "platform/screens/common/SlidingPopup.h"

namespace wb::platform {

/// Introduces the battle zone, once. It closes with `true` when the player wants to start a battle.
class PlazoroIntroUI : public SlidingPopup {
public:
    PlazoroIntroUI() : SlidingPopup(UserinterfaceType::ePlazoroIntro) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override;
    void OnClickBattleZoneOKButton();
    void OnClickClose() { OnBackButtonPressed(); }

    Handle<ui::Widget> mButtons;
};

}  // namespace wb::platform
