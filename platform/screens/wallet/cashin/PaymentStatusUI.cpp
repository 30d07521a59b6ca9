/*
 * Shows how a deposit ended beside the wallet's balance. OnInitialize keeps the payment data and
 * picks a set of text keys by its status; ShowOutcome then reads the amount, the transaction id
 * and the rewards from that kept copy, so the data has to be stored first. The balance takes a
 * path of its own: the wallet held now, then later updates.
 */
#include "platform/screens/wallet/cashin/PaymentStatusUI.h"

#include "platform/client/core/account/BalanceClient.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(PaymentStatusUI);

void PaymentStatusUI::Bind(ui::View& view) {
    mOutcome = view.Attach<OutcomePanel>("outcome");
    mCashBalanceText = view.Label("balance");
    for (const char* name : {"back", "addMore", "retry"})
        view.Button(name).OnClick(this, &PaymentStatusUI::OnBackButtonPressed);
    view.Button("home").OnClick(this, &PaymentStatusUI::OnClickBackHome);
    view.Button("contact").OnClick(this, &PaymentStatusUI::OnClickContactUs);
}

void PaymentStatusUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    Follow(Host().OnBalanceUpdate, &PaymentStatusUI::UpdateBalance);
    // The wallet already held fills the label at once; without one the label waits for the next
    // update.
    if (const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet()) UpdateBalance(*wallet);
    // Without a payment to tell of, whatever the last display showed stays.
    const PaymentStatusData* data = inData.As<PaymentStatusData>();
    if (!data) return;
    mPaymentStatusData = *data;
    const auto status = data->PaymentStatusDetails().CashInStatus();
    // A status outside these three hides the result and the actions, and the switch below then
    // matches no case, so no texts are set and no success is told.
    const bool known = status == CashInTransactionStatus::eTransactionSuccess ||
                       status == CashInTransactionStatus::eTransactionPending ||
                       status == CashInTransactionStatus::eTransactionFailed;
    GetView().Item("result").SetVisible(known);
    GetView().Item("actions").SetVisible(known);
    switch (data->PaymentStatusDetails().CashInStatus()) {
        case CashInTransactionStatus::eTransactionSuccess:
            ShowOutcome(Outcome::eSuccess, "payment_success_header", "payment_success_status", "");
            // Told only for a paid deposit, once the screen's texts are in place; each display
            // with such data tells it again.
            return Events().OnCashInSuccess();
        case CashInTransactionStatus::eTransactionPending:
            return ShowOutcome(Outcome::ePending, "payment_pending_header", "payment_pending_status",
                               "payment_pending_desc");
        case CashInTransactionStatus::eTransactionFailed:
            return ShowOutcome(Outcome::eFailure, "payment_fail_header", "payment_fail_status", "payment_fail_desc");
    }
}

void PaymentStatusUI::ShowOutcome(Outcome inOutcome, std::string_view inHeaderKey, std::string_view inStatusKey,
                                  std::string_view inDescriptionKey) {
    const ui::View view = GetView();
    const bool isPaid = inOutcome == Outcome::eSuccess;
    mOutcome->Show(inOutcome, GetLocalizedString(inHeaderKey),
                   FormatLocalized(inStatusKey, mPaymentStatusData.Amount()));
    view.Item("adviceCard").SetVisible(!isPaid);
    // A paid deposit has no advice, so its description key is never looked up.
    if (!isPaid) view.Label("advice").SetText(GetLocalizedString(inDescriptionKey));

    const std::string& id = mPaymentStatusData.PaymentStatusDetails().TransactionId();
    // Without a transaction id the line is blank rather than a caption with nothing after it.
    view.Label("details").SetText(id.empty() ? "" : GetLocalizedString("tnxn_id") + ": " + id);
    // Passing no list hides the bonus panel, so rewards tied to an unpaid deposit are not shown as
    // won.
    ShowRewards(isPaid ? mPaymentStatusData.ExclusiveItems() : std::nullopt);
    view.Item("addMore").SetVisible(isPaid);
    view.Item("unpaid").SetVisible(!isPaid);
}

/// An exclusive pack shows its bonus panel even when it has no boosters to put in it.
void PaymentStatusUI::ShowRewards(const std::optional<std::vector<WonReward>>& inRewards) {
    const ui::View view = GetView();
    view.Item("bonus").SetVisible(inRewards.has_value());
    const std::vector<WonReward> rewards = inRewards.value_or(std::vector<WonReward>());
    // Refers to the local list, so it is valid only until this function returns; two rewards fill
    // cells 0 and 1.
    const auto fill = [&](ui::View& cell, int index) {
        cell.Image("picture").SetPicture(Host().MirvoUISettings().GetRewardSprite(rewards[index].RewardType()));
        cell.Label("count").SetText(text::ToString(rewards[index].Amount()));
    };
    view.Template("RewardItem").Fill(view.Item("rewards"), static_cast<int>(rewards.size()), fill);
}

void PaymentStatusUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    mCashBalanceText->SetText(WalletBalanceLine(inWallet));
}

void PaymentStatusUI::OnClickBackHome() {
    PlayTap();
    // Closes down to the screen named in the kept payment data, so after a display without a
    // payment it still follows the earlier one.
    Host().CloseTillUI(mPaymentStatusData.SourceUI());
}

void PaymentStatusUI::OnClickContactUs() {
    OpenAccountLink("payment_contact_url");
}

}  // namespace wb::platform
