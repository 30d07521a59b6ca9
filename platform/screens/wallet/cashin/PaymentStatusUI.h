/*
 * Declares the screen that reports a deposit: OnInitialize takes the payload, ShowOutcome turns it
 * into texts and visible parts, and ShowRewards fills the bonus, while UpdateBalance follows the
 * wallet separately.
 */
#pragma once

#include "platform/screens/wallet/parts/OutcomePanel.h"
#include "platform/ui/payloads/WalletPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

struct WalletBalanceInfo;

/// How one deposit ended: paid, pending or failed.
class PaymentStatusUI : public SDKUserInterface {
public:
    PaymentStatusUI() : SDKUserInterface(UserinterfaceType::ePaymentStatusUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void ShowOutcome(Outcome inOutcome, std::string_view inHeaderKey, std::string_view inStatusKey,
                     std::string_view inDescriptionKey);
    void ShowRewards(const std::optional<std::vector<WonReward>>& inRewards);
    void UpdateBalance(const WalletBalanceInfo& inWallet);
    void OnClickBackHome();
    void OnClickContactUs();

    // Replaced only when a display brings a payment; ShowOutcome and the home button read it
    // afterwards.
    PaymentStatusData mPaymentStatusData;
    Handle<OutcomePanel> mOutcome;
    Handle<ui::Label> mCashBalanceText;
};

}  // namespace wb::platform
