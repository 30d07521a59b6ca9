/*
 * Declares the screen that waits for the outcome of a payout. The base class calls in through the
 * overridden hooks, and the private functions below them form the polling chain and the panels it
 * ends in. The data members carry the order from OnInitialize through the asynchronous answers to
 * the closing of the screen.
 */
#pragma once

#include <string>

#include "platform/client/features/wallet/WithdrawalRecords.h"
#include "platform/screens/wallet/parts/OutcomePanel.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Follows one payout until the server says how it ended.
class WithdrawalStatusUI : public SDKUserInterface {
public:
    WithdrawalStatusUI() : SDKUserInterface(UserinterfaceType::eWithdrawalStatusUI) {}

private:
    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;

    void CheckOrder();
    void OnOrderStatus(RequestStatus inStatus, const CheckOrderStatusServerResponse* inReply);
    void ReportCashOut(const std::string& inGatewayStatus) const;
    void ShowInitiated();
    void ShowFailed(const std::string& inStatusCode);
    void ShowUnknown();
    void ShowPanel(WithdrawStatusPanelType inType, Outcome inOutcome, std::string_view inHeaderKey,
                   std::string_view inDescriptionKey);
    void OnClickClose();
    void OnClickContactUs();

    WithdrawalUIData mData;
    // Set with each panel and returned when the screen closes; eUnknown until an answer settles
    // it.
    WithdrawStatusPanelType mWithdrawalSatus{};
    Handle<OutcomePanel> mOutcome;
    // Once a payout is loaded, at most one of these three is visible, and none if it came without
    // an order id.
    Handle<ui::Widget> mResult, mUnsettled, mLoadingPanel;
};

}  // namespace wb::platform
