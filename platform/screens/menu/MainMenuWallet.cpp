/*
 * Shows the wallet and turns its buttons into screens, links and the steps of the KYC check.
 * Balances are drawn from the held wallet first and again on each balance update, for as long as
 * the tab is displayed. The KYC status comes with the same wallet data and decides both the look
 * of its card and what a tap on it opens. A video check runs through the platform, a short wait
 * and a server request before its result is shown.
 */
#include "platform/screens/menu/MainMenuWallet.h"

#include "platform/client/core/account/KYCClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/CheckoutRecords.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {
namespace {

// The options on which the transaction history opens.
constexpr int kTokenHistory = 0;
constexpr int kCashHistory = 1;
constexpr int kTicketHistory = 3;

// Builds rich text with the currency sign at its own size and slightly raised, then a space and
// the amount. UpdateBalance uses sign size 60 for the total and 30 for the parts.
std::string Rupees(double inAmount, int inSignSize) {
    return text::Format("<size={0}><voffset=0.4em>₹</voffset></size> {1}", inSignSize, PlainAmount(inAmount));
}

/// The view's state for it; empty for an unknown one.
std::string_view KYCLook(KYCStatus inStatus) {
    using enum KYCStatus;
    // Has no default, so a compiler that warns about unhandled enumerators can point out a new
    // status; until it is added, the empty look is returned. Several statuses share one look:
    // eReSubmitted and eVideoKYCInitiated, for example, both give processing.
    switch (inStatus) {
        case eNotSubmitted: return "missing";
        case eInProcessing:
        case eReSubmitted:
        case eIntermediateAccepted:
        case eIntermediateReject:
        case eIntermediateBan:
        case eVideoKYCInitiated: return "processing";
        case eAccepted:
        case eVideoKYCAccepted: return "approved";
        case eRejected:
        case eBlocked:
        case eVideoKYCRejected:
        case eVideoKYCForcedRejected: return "rejected";
    }
    return {};
}

// Counts as 0 while no profile is held, so a missing profile never uses up the limit tested in
// OnClickKYCStatus.
int VideoKYCCount() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    return profile ? profile->CurrentVideoKYCCount() : 0;
}

void Open(UserinterfaceType inScreen) {
    PlayTap();
    Host().DisplayUI(inScreen);
}

// The option travels as the payload of the screen, which opens on that part of the history.
void OpenHistory(int inOption) {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eTransactionUI, inOption);
}

}  // namespace

void MainMenuWallet::Bind(ui::View& view) {
    view.Button("addCash").OnClick(this, &MainMenuWallet::OnClickAddCash);
    view.Button("withdraw").OnClick(this, &MainMenuWallet::OnClickWithdrawCash);
    // Both earning buttons lead to the same handler and are reported as the same event.
    view.Button("earnBonus").OnClick(this, &MainMenuWallet::OnClickEarnTokens);
    view.Button("earnTokens").OnClick(this, &MainMenuWallet::OnClickEarnTokens);
    view.Button("cashHistory").OnClick(this, &MainMenuWallet::OnClickCashTransactionHistory);
    view.Button("tokens/history").OnClick(this, &MainMenuWallet::OnClickTokenTransactionHistory);
    view.Button("tickets/history").OnClick(this, &MainMenuWallet::OnClickTicketTransactionHistory);
    view.Button("aboutTickets").OnClick(this, &MainMenuWallet::OnClickTicketsAbout);
    view.Button("kyc").OnClick(this, &MainMenuWallet::OnClickKYCStatus);
    view.Button("coupons").OnClick(this, &MainMenuWallet::OnClickMyCoupons);
    view.Button("specialCode").OnClick(this, &MainMenuWallet::OnClickYoutubeCard);
    view.Button("terms").OnClick(this, &MainMenuWallet::OnClickTermsAndConditions);
    view.Button("privacy").OnClick(this, &MainMenuWallet::OnClickPrivacyPolicy);
    view.Button("contact").OnClick(this, &MainMenuWallet::OnClickContact);
}

void MainMenuWallet::OnPreDisplay() {
    Host().GetBalanceInfo();
    const ui::View view = GetView();
    view.Label("tokens/caption").SetText(GetLocalizedString("tokens") + " <sprite=2>");
    view.Label("tickets/caption").SetText(GetLocalizedString("tickets") + " <sprite=2>");
    // Only sets a state on the view; OnClickWithdrawCash reads the same setting again when the
    // button is tapped.
    view.Item("withdraw").Set("available", SDK().MirvoSDKSettings().CashOutEnabled());
    view.Item("deposits").SetVisible(Host().CashInEnabled());
    view.Item("specialCode").Hide();
    // Draws the wallet already held, so the amounts do not stay blank while the balance requested
    // above is on its way.
    UpdateBalance(Host().UserWalletInfo());
    Host().OnBalanceUpdate.Add(this, &MainMenuWallet::UpdateBalance);
}

void MainMenuWallet::OnHide() {
    // Has to match the Add in OnPreDisplay; without it, updates would go on drawing into a hidden
    // tab.
    Host().OnBalanceUpdate.Remove(this, &MainMenuWallet::UpdateBalance);
}

void MainMenuWallet::UpdateBalance(const WalletBalanceInfo& info) {
    const ui::View view = GetView();
    view.Label("total").SetText(Rupees(info.GetBalance(VirtualCurrency::eCash), 60));
    view.Label("deposits/amount").SetText(Rupees(info.CashDeposit(), 30));
    view.Label("winnings/amount").SetText(Rupees(info.CashWinning(), 30));
    view.Label("bonus/amount").SetText(Rupees(info.BonusCash(), 30));
    view.Label("tokens/amount").SetText(PlainAmount(info.GetBalance(VirtualCurrency::eRallToken)));
    view.Label("tickets/amount").SetText(PlainAmount(info.GetBalance(VirtualCurrency::eGoldTicket)));
    // Redrawn with the amounts, so a status change that arrives with a balance update needs no
    // event of its own.
    ShowKYCStatus(info.KYCStatus());
}

void MainMenuWallet::ShowKYCStatus(KYCStatus inStatus) {
    const ui::View kyc = GetView().Part("kyc");
    const std::string_view look = KYCLook(inStatus);
    kyc.Label("status").SetText(GetTextForKYCStatus(inStatus));
    // The icon is left out both for an unknown status and for one where nothing was submitted,
    // although the latter does have a look.
    kyc.Item("statusIcon").SetVisible(!look.empty() && inStatus != KYCStatus::eNotSubmitted);
    // An unknown status changes the text but keeps the previous look of the card.
    if (!look.empty()) kyc.Root().SetLook(look);
}

void MainMenuWallet::OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // Any screen that was open above may have changed the balance, so it is requested whichever
    // one closed.
    Host().GetBalanceInfo();
    // The type of the payload is tested before the screen it came from, so feedback with KYC data
    // is handled the same way from any screen.
    if (const auto* feedback = inData.As<KYCStatusFeedback>(); feedback && feedback->KYCData()) {
        // The selection opens again only if the player agreed and the status is one of the four
        // that KYCLook maps to rejected.
        if (feedback->Agreed() && KYCLook(feedback->KYCData()->KYCStatus()) == "rejected")
            Host().DisplayUI(UserinterfaceType::eKYCSelectionUI);
    } else if (fromUI == UserinterfaceType::eYoutuberSpecailCodeUI) {
        SDK().Profile().UpdatePlayerProfileInfo();
        // The card is hidden only when the payload holds true; an absent one counts as false and
        // the card stays as it is.
        if (inData.Or(false)) GetView().Item("specialCode").Hide();
    }
}

void MainMenuWallet::OnClickAddCash() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eAddCashUI, AddCashData{AddCashSource::eWallet});
}

void MainMenuWallet::OnClickWithdrawCash() {
    PlayTap();
    // Reported before the setting is checked, so taps made while withdrawals are disabled are
    // counted too.
    Events().OnTapWalletWithdrawal();
    if (!SDK().MirvoSDKSettings().CashOutEnabled()) return showCashoutDisabledUI();
    Host().DisplayUI(UserinterfaceType::eWithdrawCashUI, WithdrawCashData{WithdrawCashFromUI::eWallet});
}

void MainMenuWallet::showCashoutDisabledUI() {
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = 1,
                                        .mLocalizedHeader = GetLocalizedString("cash_out_disabled_header"),
                                        .mLocalizedDescription = GetLocalizedString("cash_out_disabled_desc"),
                                        .mLocalizedYesBtnText = GetLocalizedString("ok"),
                                        .mLocalizedNoBtnText = GetLocalizedString("")});
}

void MainMenuWallet::OnClickEarnTokens() {
    Events().OnTapEarnMoreMainMenuWallet();
    Open(UserinterfaceType::eTasksUI);
}

void MainMenuWallet::OnClickTokenTransactionHistory() {
    OpenHistory(kTokenHistory);
}

void MainMenuWallet::OnClickCashTransactionHistory() {
    OpenHistory(kCashHistory);
}

void MainMenuWallet::OnClickTicketTransactionHistory() {
    OpenHistory(kTicketHistory);
}

void MainMenuWallet::OnClickTicketsAbout() {
    Open(UserinterfaceType::eAboutTickets);
}

void MainMenuWallet::OnClickMyCoupons() {
    Open(UserinterfaceType::eMyCouponsUI);
}

void MainMenuWallet::OnClickYoutubeCard() {
    Open(UserinterfaceType::eYoutuberSpecailCodeUI);
}

void MainMenuWallet::OnClickTermsAndConditions() {
    ui::Window::Current().OpenLink(GetLocalizedString("t_and_c_url"));
}

void MainMenuWallet::OnClickPrivacyPolicy() {
    ui::Window::Current().OpenLink(GetLocalizedString("p_policy_url"));
}

void MainMenuWallet::OnClickContact() {
    Events().OnTapWalletScreenContactUs();
    // The account id is put into the localized address, so the page that opens can tell which
    // account is asking.
    ui::Window::Current().OpenLink(FormatLocalized("wallet_contact_url", SDK().AccountId()));
}

void MainMenuWallet::OnClickKYCStatus() {
    const KYCStatus status = Host().UserWalletInfo().KYCStatus();
    const bool isVideoBegun = status == KYCStatus::eVideoKYCInitiated;
    // With a limit of 3, counts of 0, 1 and 2 start another video check. At 3 the next branch
    // applies and the player chooses a method again, as does one who has submitted nothing. All
    // other statuses open the status screen.
    if (isVideoBegun && VideoKYCCount() < SDK().MirvoSDKSettings().MaxVideoKYCSubmitLimit()) {
        PlayTap();
        SDK().PlatformUtilities().InitiateSelfKyc(Guard(this, &MainMenuWallet::OnSelfKycInitiated));
    } else if (isVideoBegun || status == KYCStatus::eNotSubmitted) {
        Open(UserinterfaceType::eKYCSelectionUI);
    } else {
        Open(UserinterfaceType::eKYCStatusUI);
    }
}

void MainMenuWallet::OnSelfKycInitiated(const SelfKycInitResponse& inResponse) {
    // Both values are optional and are dereferenced below, so a response lacking either ends the
    // attempt here. A tab that is no longer running starts no routine.
    if (!inResponse.mUserId || !inResponse.mHash || !IsRunning()) return;
    StartRoutine(WaitAndRespondFotKYC(*inResponse.mUserId, *inResponse.mHash));
}

// The strings are taken by value because the routine is suspended before it uses them; references
// could outlive the response they came from.
Routine MainMenuWallet::WaitAndRespondFotKYC(std::string inUserId, std::string inHash) {
    co_await WaitUnscaled(0.1f);
    const auto onReply = [this](RequestStatus status, const VideoKYCServerResponse* reply) {
        if (!IsOk(status, reply)) return;
        // Adds one to the count in the held profile to number this attempt: with 1 held, it is
        // reported as attempt 2.
        Events().OnVideoKYCSubmission(VideoKYCCount() + 1, reply->DeclineReason(), reply->KYCStatus(), reply->State());
        // The submission is reported in any case, but the screen opens only if the tab is still
        // running, so a late reply does not bring it up over something else.
        if (IsRunning()) Host().DisplayUI(UserinterfaceType::eKYCStatusUI);
    };
    SDK().KYC().UpdateVideoKYCDetails(inUserId, inHash, {this, onReply});
}

}  // namespace wb::platform
