/*
 * Declares the screen for the result of the identity check, whose visible parts follow from one
 * optional record of the last known status.
 */
#pragma once

#include <optional>

#include "platform/screens/wallet/parts/OutcomePanel.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Where the identity check stands: in review, accepted, failed or blocked.
class KYCStatusUI : public SDKUserInterface {
public:
    KYCStatusUI() : SDKUserInterface(UserinterfaceType::eKYCStatusUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    // The data held stays on screen during the new request, unless a good reply replaces it.
    void OnResume() override { CheckStatus(); }
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    // Takes the same path as the screen's own buttons, so the feedback payload is sent this way
    // too.
    void OnBackButtonPressed() override { OnClickCloseButton(); }

    void CheckStatus();
    void OnStatus(RequestStatus inStatus, const KYCStatusServerInfo* inReply);
    void ShowData();
    /// False for a state that has nothing to show.
    bool ShowOutcome();
    // Missing data reads as not submitted, so callers can test the state without checking mData
    // first.
    KYCStatus State() const { return mData ? mData->KYCStatus() : KYCStatus::eNotSubmitted; }

    void OnClickCloseButton();
    void OnClickYesButton();
    void OnClickContact();

    std::optional<KYCStatusUIData> mData;
    Handle<OutcomePanel> mOutcome;
    Handle<ui::Widget> mUnavailable, mLoadingPanel;
};

}  // namespace wb::platform
