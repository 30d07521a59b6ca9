/*
 * Adds sounds to the sliding pop-up's coming and going, and leads to the deposit screen. Each
 * override plays its sound and then hands over to SlidingPopup, which does the actual showing and
 * hiding.
 */
#include "platform/screens/common/info/CashPromptUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(CashPromptUI);

void CashPromptUI::Bind(ui::View& view) {
    view.Button("deposit").OnClick(this, &CashPromptUI::OnClickDepositNow);
    view.Button("close").OnClick(this, &CashPromptUI::OnClickClose);
}

void CashPromptUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    Sounds().PlaySFX(SDKAudioClipType::eDialogSlideIn);
    SlidingPopup::OnDisplay(std::move(inDisplayCompleteCallback));
}

void CashPromptUI::OnHide() {
    Sounds().PlaySFX(SDKAudioClipType::eDialogSlideOut);
    SlidingPopup::OnHide();
}

void CashPromptUI::OnClickDepositNow() {
    PlayTap();
    // Closes first, so that the deposit screen is not opened on top of this prompt.
    CloseWith();
    Host().DisplayUI(UserinterfaceType::eAddCashUI);
}

}  // namespace wb::platform
