#pragma once

#include "platform/screens/common/SlidingPopup.h"

namespace wb::platform {

/// Invites a player of free contests to make a deposit.
class CashPromptUI : public SlidingPopup {
public:
    CashPromptUI() : SlidingPopup(UserinterfaceType::eCashPrompt) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType, const Payload&) override {}
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnHide() override;
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnClickDepositNow();
    void OnClickClose() { CloseWith(); }
};

}  // namespace wb::platform
