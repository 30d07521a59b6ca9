/*
 * Follows one payout order on screen. OnInitialize stores the order and starts two things: a
 * patience timer and the first status request. Each pending answer schedules the next request, and
 * a final one picks a panel, reports the cash-out and ends the chain. The panel functions all go
 * through ShowPanel, which keeps the visible widgets and mWithdrawalSatus in step. Closing hands
 * that status and the amount back to the screen below.
 */
#include "platform/screens/wallet/withdrawal/WithdrawalStatusUI.h"

#include "engine/log/Log.h"
#include "platform/client/core/VQDebug.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/wallet/identity/KYCStates.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// Counted from the arrival of a pending answer, not from the sending of the request, so the
// requests of one chain do not overlap.
constexpr float kPollSeconds = 2;
constexpr float kPatienceSeconds = 10;  // for how long the player is kept waiting; the polling goes on after it

}  // namespace

WB_REGISTER_COMPONENT(WithdrawalStatusUI);

void WithdrawalStatusUI::Bind(ui::View& view) {
    mOutcome = view.Attach<OutcomePanel>("outcome");
    mResult = view.Item("result");
    mUnsettled = view.Item("unsettled");
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &WithdrawalStatusUI::OnClickClose);
    view.Button("ok").OnClick(this, &WithdrawalStatusUI::OnClickClose);
    view.Button("contact").OnClick(this, &WithdrawalStatusUI::OnClickContactUs);
}

void WithdrawalStatusUI::Reset() {
    const ui::View view = GetView();
    view.Label("queries").SetText(GetLocalizedString("for_any_queries") + ": ");
    view.Label("order/caption").SetText(GetLocalizedString("tnxn_id") + ":");
    view.Label("outcome/description").SetText("");
}

void WithdrawalStatusUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    if (inData.IsEmpty()) return;
    mData = inData.Or<WithdrawalUIData>();
    // Any other payload leaves whatever the last payout showed.
    if (!inData.As<WithdrawalUIData>()) return;
    // Clears the verdict of an earlier payout, so that closing without a panel reports eUnknown.
    mWithdrawalSatus = WithdrawStatusPanelType::eUnknown;
    const ui::View view = GetView();
    view.Label("order").SetText(mData.OrderId());
    view.Label("amount").SetText(text::Format("{0}: ₹ {1}", GetLocalizedString("amount"), mData.Amount()));
    mResult->Hide();
    mUnsettled->Hide();
    // Without an order id there is nothing to ask for: no loading, no timer and no request, and
    // the screen can be closed at once.
    mLoadingPanel->SetVisible(!mData.OrderId().empty());
    if (mData.OrderId().empty()) return;

    // Started before the request, so that an answer finds the timer in place when it cancels it.
    CallLater("Patience", kPatienceSeconds, WhileShown(&WithdrawalStatusUI::ShowUnknown));
    CheckOrder();
}

void WithdrawalStatusUI::CheckOrder() {
    SDK().Wallet().CheckOrderIdStatus(mData.OrderId(), WhileShown(&WithdrawalStatusUI::OnOrderStatus));
}

// Sorts an answer into three groups: ask again, give up with the unknown panel, or take it as
// final. Only the first group schedules another request.
void WithdrawalStatusUI::OnOrderStatus(RequestStatus inStatus, const CheckOrderStatusServerResponse* inReply) {
    if (inStatus == RequestStatus::eExpired) return;  // answered again after the refresh
    if (inStatus != RequestStatus::eSuccess || !inReply) return ShowUnknown();

    const ServerStatusCode code = inReply->Status();
    // The patience timer keeps running here. If the order is still pending after 10 seconds,
    // ShowUnknown replaces the loading panel, and a later final answer can still replace the
    // unknown panel.
    if (code == ServerStatusCode::ePending || code == ServerStatusCode::eNotFound)
        return CallLater("Poll", kPollSeconds, WhileShown(&WithdrawalStatusUI::CheckOrder));
    if (code != ServerStatusCode::eOk && code != ServerStatusCode::eUnAuthorized) return ShowUnknown();

    // Either answer ends the check, also when it names no panel; then the screen says that the outcome is not known.
    CancelCall("Patience");
    mLoadingPanel->Hide();
    // If patience ran out earlier, the unknown panel is already up and says enough. Otherwise this
    // notice fills the gap until ShowPanel hides it, or stays when the answer has no result or a
    // gateway status not handled below.
    mUnsettled->SetVisible(!mResult->IsVisible());
    if (!inReply->Result()) return;
    const std::string& gateway = inReply->Result()->Status();
    // A failure is shown for both accepted codes, but a payout counts as initiated only with eOk.
    if (gateway == "FAILURE") {
        ShowFailed(inReply->Result()->StatusCode());
    } else if (code == ServerStatusCode::eOk && (gateway == "SUCCESS" || gateway == "PENDING")) {
        ShowInitiated();
        // A payout pending at the gateway shows the same panel as a successful one, but only the
        // successful one raises this event.
        if (gateway == "SUCCESS") Events().OnWithdrawalSuccess();
    }
    // Reported for every gateway status that comes with eOk, including one that opened no panel.
    // As a final answer schedules no further poll, it is not repeated by this chain.
    if (code == ServerStatusCode::eOk) ReportCashOut(gateway);
}

void WithdrawalStatusUI::ReportCashOut(const std::string& inGatewayStatus) const {
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    // With no wallet held, the report goes out with eNotSubmitted instead of being dropped.
    const KYCStatus identity = wallet ? wallet->KYCStatus() : KYCStatus::eNotSubmitted;
    const PlayerProfileInfo profile = ProfileOrEmpty();
    Events().OnCashOut(mData.CashOutFromUI(), static_cast<int>(mData.Amount()), inGatewayStatus, identity,
                       IsVideoKYC(identity) ? KYCSubmissionTypes::eVideoKYC : KYCSubmissionTypes::eManualKYC,
                       profile.UsedReferralCode(), profile.YoutuberRefCode(), mData.MinmumAnount(),
                       profile.GetTotalTournamentsPlayed(), profile.GetTotalChallengesPlayed());
}

void WithdrawalStatusUI::ShowInitiated() {
    ShowPanel(WithdrawStatusPanelType::eInitiated, Outcome::eSuccess, "withdraw_initiated_header",
              "withdraw_initiated_desc");
}

void WithdrawalStatusUI::ShowFailed(const std::string& inStatusCode) {
    const std::string reason = SDK().MirvoSDKSettings().GetLocalizationForStatusCodeKey(inStatusCode);
    // The conditional makes a temporary string that lives until ShowPanel returns, so ShowPanel
    // must not keep the views it is given. The configured reason is passed through
    // GetLocalizedString like the fallback key.
    ShowPanel(WithdrawStatusPanelType::eFailed, Outcome::eFailure, "withdraw_failed_header",
              reason.empty() ? "withdraw_failed_desc" : reason);
    Events().OnUIImpressionWithdrawalFailure();
    // The platform's debug trail: the console, and its file while debugging is on.
    const std::string line = " transaction status code  " + inStatusCode;
    if (SDK().IsDebugEnabled()) return VQDebug::Log(line);
    log::Info("{}", line);
}

// Reached when a request fails and when patience runs out. In the second case polling continues
// behind the panel.
void WithdrawalStatusUI::ShowUnknown() {
    ShowPanel(WithdrawStatusPanelType::eUnknown, Outcome::ePending, "withdraw_unknown_header", "withdraw_unknown_desc");
}

void WithdrawalStatusUI::ShowPanel(WithdrawStatusPanelType inType, Outcome inOutcome, std::string_view inHeaderKey,
                                   std::string_view inDescriptionKey) {
    // Without this, a failure shown after 4 seconds would be overwritten by the unknown panel at
    // 10. The poll timer is left alone, which lets polling outlast the unknown panel.
    CancelCall("Patience");
    mWithdrawalSatus = inType;
    mOutcome->Show(inOutcome, GetLocalizedString(inHeaderKey), GetLocalizedString(inDescriptionKey));
    mResult->Show();
    mUnsettled->Hide();
    mLoadingPanel->Hide();
}

void WithdrawalStatusUI::OnBackButtonPressed() {
    PlayBack();
    OnClickClose();
}

void WithdrawalStatusUI::OnClickClose() {
    // Also holds for the back button, which comes through here. The wait is bounded, since the
    // patience timer hides the loading panel after 10 seconds.
    if (mLoadingPanel->IsVisible()) return;
    Events().OnTapWithdrawalFailureClose();
    PlayTap();
    CloseWith(WithdrawalUIFeedback{mWithdrawalSatus, mData.Amount()});
}

void WithdrawalStatusUI::OnClickContactUs() {
    OpenAccountLink("withdraw_contact_url");
}

}  // namespace wb::platform
