/*
 * Offers the battle zone and reports the choice by how it closes: with `true` for start, without a
 * value for cancel or back. The buttons are off from OnInitialize until the slide-in is complete,
 * and off again once a choice is made.
 */
#include "platform/screens/common/info/PlazoroIntroUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(PlazoroIntroUI);

void PlazoroIntroUI::Bind(ui::View& view) {
    mButtons = view.Item("buttons");
    view.Button("start").OnClick(this, &PlazoroIntroUI::OnClickBattleZoneOKButton);
    view.Button("cancel").OnClick(this, &PlazoroIntroUI::OnClickClose);
}

void PlazoroIntroUI::OnInitialize(UserinterfaceType, const Payload&) {
    mButtons->SetInteractable(false);
}

void PlazoroIntroUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    // The buttons come on before the caller's callback runs, so it finds the screen ready for use.
    SlidingPopup::OnDisplay([this, inDisplayCompleteCallback] {
        mButtons->SetInteractable(true);
        inDisplayCompleteCallback();
    });
}

void PlazoroIntroUI::OnBackButtonPressed() {
    PlayBack();
    mButtons->SetInteractable(false);
    CloseWith();
}

void PlazoroIntroUI::OnClickBattleZoneOKButton() {
    PlayTap();
    mButtons->SetInteractable(false);
    CloseWith(true);
}

}  // namespace wb::platform
