/*
 * Lets the player withdraw winnings, from the limits the server reports to the order's status
 * screen. Opening asks for the withdrawal details, and until they arrive the withdraw button stays
 * disabled. A tap first settles any earlier payout whose result is unknown, then judges the
 * amount, asks for the identity state where the verdict calls for it, and only then books the
 * order. Replies are bound to the screen being shown, and what dialogs and status screens report
 * comes back through one overlay handler. That handler keeps the day's figures in step with new
 * payouts, or has them fetched again when they may be out of date.
 */
#include "platform/screens/wallet/withdrawal/WithdrawCashUI.h"

#include <cmath>

#include "engine/text/Unicode.h"
#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/wallet/identity/KYCStates.h"
#include "platform/screens/wallet/identity/VideoCheck.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/screens/wallet/withdrawal/WithdrawalDialogs.h"
#include "platform/screens/wallet/withdrawal/WithdrawalRules.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

constexpr int kCountryPrefixLength = 2;
constexpr int kWithdrawalsTab = 2;

const SDKSettings& Settings() {
    return SDK().MirvoSDKSettings();
}

std::string Labelled(std::string_view inKey, const text::Argument& inRupees) {
    return GetLocalizedString(inKey) + ": ₹" + text::ToString(inRupees);
}

// Without rules for this payment mode the result is empty, so no lone "note" heading appears.
std::string RulesText() {
    const std::optional<std::vector<std::string>> rules = Settings().GetTransactionRules(TransactionMode::ePayTm);
    if (!rules) return {};
    std::string note = " <size=45><alpha=#FF> " + GetLocalizedString("note") + "\n </size>\n<align=left><alpha=#77>";
    for (const std::string& rule : *rules) note += "•<indent=3.57%>" + GetLocalizedString(rule) + "</indent>\n\n";
    return note + "</align>";
}

}  // namespace

WB_REGISTER_COMPONENT(WithdrawCashUI);

void WithdrawCashUI::Bind(ui::View& view) {
    mWithdrawInput = view.Field("amount");
    mWithdrawInput->Changed.Add(this, &WithdrawCashUI::OnAmountValueChanged);
    mWithdrawButton = view.Button("withdraw").OnClick(this, &WithdrawCashUI::OnClickWithdraw);
    mWinningBalanceText = view.Label("winnings");
    mDetails = view.Item("details");
    mUnavailable = view.Item("unavailable");
    mAlertPanel = view.Item("alert");
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &WithdrawCashUI::OnClickClose);
    view.Button("history").OnClick(this, &WithdrawCashUI::OnClickTransactionHistory);
    view.Button("proceed").OnClick(this, &WithdrawCashUI::OnClickProceedInAlertPanel);
    view.Button("notNow").OnClick(this, &WithdrawCashUI::OnClickNotNowInAlertPanel);
}

void WithdrawCashUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mWithdrawCashData = inData.Or<WithdrawCashData>();
    mShowsEarlierPayout = false;
    mAlertPanel->Hide();
    // Later balance changes arrive through this subscription; the call after it fills the label at
    // once from the balance already held.
    Follow(Host().OnBalanceUpdate, &WithdrawCashUI::UpdateBalance);
    UpdateBalance(Host().UserWalletInfo());
    RequestDetails();
}

void WithdrawCashUI::RequestDetails() {
    // Dropped before the amount is cleared, because the button's state depends on it: old limits
    // must not serve for a new withdrawal while fresh ones are on their way.
    mServerData.reset();
    OnAmountValueChanged("");
    mDetails->Hide();
    mUnavailable->Hide();
    ShowLoading(ServerMessageType::ePlayerWithdrawDetails);
    SDK().Wallet().GetPlayerWithdrawDetails(WhileShown(&WithdrawCashUI::OnDetails));
}

void WithdrawCashUI::OnDetails(RequestStatus inStatus, const PlayerWithdrawDetailServerResponse* inReply) {
    mLoadingPanel->Hide();
    if (inStatus == RequestStatus::eExpired) return;  // answered again after the refresh
    if (!IsOk(inStatus, inReply)) return mUnavailable->Show();
    mServerData = *inReply;
    UpdateDetails();
    // Back from an order that is still unsettled, the player is not sent to it again unasked.
    if (!std::exchange(mShowsEarlierPayout, false)) SettleEarlierPayout([] {});
}

void WithdrawCashUI::UpdateDetails() {
    const ui::View view = GetView();
    mDetails->Show();
    ShowMinimum();
    view.Label("dailyLimit").SetText(Labelled("dly_withdraw_limit", Settings().DailyWithdrawLimit()));
    // The first two characters of the contact number are cut off as the country code, which is
    // written back in readable form as "+91 ".
    view.Label("phone").SetText("+91 " + text::Substring(mServerData->ContactNo(), kCountryPrefixLength));
    view.Label("rules").SetText(RulesText());
    // The field is prefilled with all whole rupees that can be withdrawn: winnings of 250.75 give
    // "250" with a minimum of 100. With a minimum of 300 it stays empty, and the button disabled.
    const double rupees = std::trunc(Host().UserWalletInfo().CashWinning());
    OnAmountValueChanged(rupees >= static_cast<double>(Minimum()) ? text::ToString(rupees, "0") : "");
}

void WithdrawCashUI::ShowMinimum() {
    if (mServerData) GetView().Label("min").SetText(Labelled("min", Minimum()));
}

// The minimum depends on how many withdrawals were made so far; before the details arrive it is
// that of a first withdrawal.
std::int64_t WithdrawCashUI::Minimum() const {
    return Settings().CurrentMinimumWithdrawalLimit(mServerData ? mServerData->TotalWithdrawals() : 0);
}

void WithdrawCashUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    mWinningBalanceText->SetText(Labelled("winning_balance", text::Round(inWallet.CashWinning(), 2)));
}

// Handles both typing and text set by the screen. The button needs loaded details as well as a
// text left after trimming, so a lone "0" does not enable it.
void WithdrawCashUI::OnAmountValueChanged(const std::string& inText) {
    mWithdrawInput->SetText(WithoutLeadingZeros(inText));
    SetWithdrawButtonInteractability(mServerData && !mWithdrawInput->Text().empty());
}

void WithdrawCashUI::SetWithdrawButtonInteractability(bool inEnabled) {
    mWithdrawButton->SetInteractable(inEnabled);
}

void WithdrawCashUI::OnClickWithdraw() {
    // A check of the identity state asked without the loading panel still leads to a payout: wait for it.
    if (mLoadingPanel->IsVisible() || !IsOnTop() || SDK().Wallet().IsPayoutQueued() ||
        SDK().Queue().IsUnderWay(ServerMessageType::eKYCStatus))
        return;
    PlayTap();
    mWithdrawInput->SetFocus(false);
    // The amount is read at the tap and carried along, so a later change to the field cannot alter
    // what is judged and paid.
    SettleEarlierPayout([this, amount = ReadAmount(mWithdrawInput->Text())] { Withdraw(amount); });
}

void WithdrawCashUI::Withdraw(int inAmount) {
    // The details may have been dropped while an earlier payout was being checked, and there is
    // nothing to judge by without them.
    if (!mServerData) return;
    using enum WithdrawalVerdict;
    const WithdrawalVerdict verdict = JudgeWithdrawal(inAmount, Host().UserWalletInfo(), *mServerData, Settings());
    // The video check and the ban are told whatever the field holds; an amount that cannot be read goes no further.
    if (inAmount < 1 && verdict != eVideoCheckDue && verdict != eBanned) return;
    switch (verdict) {
        case eVideoCheckDue: return InitializeAlertPanel();
        case eBanned: return ShowWithdrawalDialog(WithdrawalDialog::eBanned);
        case eBelowMinimum: return ShowMinAmountDialog();
        case eAboveWinnings: return ShowWithdrawalDialog(WithdrawalDialog::eInsufficientWinnings);
        case eAboveDailyAmount: return ShowWithdrawalDialog(WithdrawalDialog::eDailyAmount);
        case eAboveDailyCount: return ShowWithdrawalDialog(WithdrawalDialog::eDailyCount);
        case eNeedsFullKYC:
            return ShowWithdrawalDialog(WithdrawalDialog::eFullKYCNeeded, Settings().MaximumWithdrawalLimitBeforeKYC());
        case eAskKYCStatus:
        case eAskKYCStatusQuietly: {
            const bool isUpperBand = verdict == eAskKYCStatus;
            // Only the upper band shows the panel; the quiet question runs unseen, which is why
            // OnClickWithdraw also looks for it in the queue.
            if (isUpperBand) ShowLoading(ServerMessageType::eKYCStatus);
            return SDK().KYC().GetKYCStatus(
                WhileShown([this, inAmount, isUpperBand](RequestStatus status, const KYCStatusServerInfo* reply) {
                    OnKYCStatus(inAmount, isUpperBand, status, reply);
                }));
        }
        case ePay: return PayOut(inAmount);
    }
}

// The amount comes from the tap that led here. A failed or empty answer ends the attempt without a
// payout.
void WithdrawCashUI::OnKYCStatus(int inAmount, bool inIsUpperBand, RequestStatus inStatus,
                                 const KYCStatusServerInfo* inReply) {
    mLoadingPanel->Hide();
    if (!IsOk(inStatus, inReply) || !inReply->Detail()) return;

    const KYCStatus identity = inReply->Detail()->KYCStatus();
    if (IsKYCAccepted(identity)) return PayOut(inAmount);
    // Below the verification band an unverified player needs no check, so nothing is asked of them.
    if (identity == KYCStatus::eNotSubmitted) {
        if (inIsUpperBand) ShowWithdrawalDialog(WithdrawalDialog::eKYCNeeded);
        return;
    }
    Host().DisplayUI(UserinterfaceType::eKYCStatusUI, KYCStatusUIData(*inReply->Detail()));
}

void WithdrawCashUI::PayOut(int inAmount) {
    ShowLoading(ServerMessageType::eCashOutViaPaytm);
    const auto onReply = [this, inAmount](RequestStatus status, const PaytmCheckOutServerResponse* reply) {
        OnPayout(inAmount, status, reply);
    };
    // The id is kept because a successful reply may lack one, and the status screen needs it to
    // follow the order.
    mOrderId = SDK().Wallet().CashWithdrawViaPaytm(inAmount, WhileShown(onReply));
}

void WithdrawCashUI::OnPayout(int inAmount, RequestStatus inStatus, const PaytmCheckOutServerResponse* inReply) {
    mLoadingPanel->Hide();
    if (inStatus != RequestStatus::eSuccess) return;
    switch (inReply ? inReply->Status() : ServerStatusCode{}) {
        case ServerStatusCode::eOk:
            return ShowPayout(inReply->OrderId().empty() ? mOrderId : inReply->OrderId(), inAmount);
        case ServerStatusCode::eInsufficientAmount:
            return ShowWithdrawalDialog(WithdrawalDialog::eInsufficientWinnings);
        case ServerStatusCode::ePending: return ShowCashoutDisabledUI();
        // Any other answer is passed over, once the order it may have booked is known.
        default: return SettleEarlierPayout([] {});
    }
}

// Guards against paying twice: `inOtherwise`, which may book a new payout, runs only when no
// unsettled one remains. With none on record it runs at once, before this call returns.
void WithdrawCashUI::SettleEarlierPayout(std::function<void()> inOtherwise) {
    const std::optional<UnsettledPayout> payout = SDK().Wallet().FindUnsettledPayout();
    if (!payout) return inOtherwise();

    ShowLoading(ServerMessageType::eCheckOrderIdStatus);
    const auto onReply = [this, payout, inOtherwise](RequestStatus status,
                                                     const CheckOrderStatusServerResponse* reply) {
        // The loading panel is left up here, since the same question is still to be answered.
        if (status == RequestStatus::eExpired) return;  // answered again after the refresh
        mLoadingPanel->Hide();
        // With the earlier order's fate still unknown, `inOtherwise` is not run, so no new payout
        // follows.
        if (status != RequestStatus::eSuccess) return;
        // An order that never reached the server is forgotten; one that it accepted is shown until it is known.
        if (reply && reply->Status() == ServerStatusCode::eNotFound && !payout->mIsAccepted)
            return SettleEarlierPayout(inOtherwise);
        mShowsEarlierPayout = true;
        ShowPayout(payout->mOrderId, payout->mAmount);
    };
    SDK().Wallet().CheckOrderIdStatus(payout->mOrderId, WhileShown(onReply));
}

void WithdrawCashUI::ShowPayout(const std::string& inOrderId, int inAmount) {
    // Emptied so that the amount just paid is not waiting for a second tap when the player
    // returns.
    mWithdrawInput->SetText("");
    Host().DisplayUI(
        UserinterfaceType::eWithdrawalStatusUI,
        WithdrawalUIData{inOrderId, inAmount, mWithdrawCashData.WithdrawCashFromUI(), static_cast<int>(Minimum())});
}

void WithdrawCashUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // A request that the ban forbade is never answered.
    if (fromUI == UserinterfaceType::eBanUI && !SDK().Queue().IsUnderWay(mAwaited)) mLoadingPanel->Hide();

    // The payload's type tells which kind of screen answered.
    if (const auto* answer = inData.As<SimpleDialogFeedback>()) OnDialogClosed(*answer);
    if (const auto* result = inData.As<WithdrawalUIFeedback>()) OnPayoutClosed(*result);
    if (const auto* check = inData.As<KYCStatusFeedback>(); check && check->Agreed() && check->KYCData()) {
        const KYCStatus identity = check->KYCData()->KYCStatus();
        if (identity == KYCStatus::eRejected || identity == KYCStatus::eBlocked)
            Host().DisplayUI(UserinterfaceType::eKYCSelectionUI);
    }
    ShowMinimum();
}

// The dialog's id is the WithdrawalDialog value it was opened with. For the ban, the button that
// declines opens the link, while the back key merely closes the dialog.
void WithdrawCashUI::OnDialogClosed(const SimpleDialogFeedback& inAnswer) {
    const auto dialog = static_cast<WithdrawalDialog>(inAnswer.ID());
    if (!inAnswer.Agreed()) {
        if (dialog == WithdrawalDialog::eBanned && !inAnswer.IsBackPressed()) OpenAccountLink("withdraw_ban_url");
    } else if (dialog == WithdrawalDialog::eKYCNeeded) {
        Host().DisplayUI(UserinterfaceType::eKYCSelectionUI);
    } else if (dialog == WithdrawalDialog::eFullKYCNeeded) {
        OpenAccountLink("full_kyc_url");
    }
}

void WithdrawCashUI::OnPayoutClosed(const WithdrawalUIFeedback& inResult) {
    if (mShowsEarlierPayout || inResult.Status() == WithdrawStatusPanelType::eUnknown) {
        // Raised for an unknown result too, so that OnDetails does not lead the player straight
        // back to the same order. The figures are fetched rather than added to, as the server may
        // have counted this payout already.
        mShowsEarlierPayout = true;
        return RequestDetails();
    }
    if (!mServerData || inResult.Status() != WithdrawStatusPanelType::eInitiated) return;
    // A new payout is added to the held figures, so the next one is judged against the daily
    // limits without asking the server: 1 withdrawal of 300 plus one of 200 gives 2 and 500.
    mServerData->SetTodaysWithdrawalCount(mServerData->TodaysWithdrawalCount() + 1);
    mServerData->SetTodaysWithdrawal(static_cast<int>(mServerData->TodaysWithdrawals() + inResult.Amount()));
}

void WithdrawCashUI::ShowMinAmountDialog() {
    ShowWithdrawalDialog(WithdrawalDialog::eMinimum, Minimum());
}

void WithdrawCashUI::ShowCashoutDisabledUI() {
    ShowWithdrawalDialog(WithdrawalDialog::eCashOutDisabled);
}

/// The video check that the identity state asks for, offered before any rule is tried.
void WithdrawCashUI::InitializeAlertPanel() {
    mAlertPanel->Show();
}

void WithdrawCashUI::OnClickProceedInAlertPanel() {
    PlayTap();
    // A forced video check is not bound by the attempt limit; otherwise a player without attempts
    // left goes to the choice of identity checks.
    const bool isForced = Host().UserWalletInfo().KYCStatus() == KYCStatus::eVideoKYCForcedRejected;
    if (!isForced && !HasVideoAttemptsLeft()) return Host().DisplayUI(UserinterfaceType::eKYCSelectionUI);
    // The panel stays, and the check's answer is handed to the server without a loading panel.
    StartVideoCheck(*this, nullptr, /*inNeedsUserId*/ true);
}

void WithdrawCashUI::OnClickNotNowInAlertPanel() {
    PlayBack();
    mAlertPanel->Hide();
}

void WithdrawCashUI::OnClickTransactionHistory() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eTransactionUI, kWithdrawalsTab);
}

void WithdrawCashUI::OnBackButtonPressed() {
    OnClickClose();
}

// Back peels off one layer at a time: an open alert closes first and the screen stays. While the
// awaited request is under way the tap does nothing more, but a loading panel whose request has
// left the queue does not hold the player.
void WithdrawCashUI::OnClickClose() {
    PlayBack();
    if (mAlertPanel->IsVisible()) return mAlertPanel->Hide();
    if (mLoadingPanel->IsVisible() && SDK().Queue().IsUnderWay(mAwaited)) return;
    CloseWith();
}

// The awaited type must match the request sent next to it, because closing the screen and
// returning from a ban both look it up in the queue to tell whether an answer can still come.
void WithdrawCashUI::ShowLoading(ServerMessageType inAwaited) {
    mAwaited = inAwaited;
    mLoadingPanel->Show();
}

}  // namespace wb::platform
