/*
 * Works out how a wallet covers an entry fee and shows the result as captioned lines with a single
 * fitting button. EntryPayment does the arithmetic; Show turns it into texts, and ShowButton picks
 * the button from the same figures. Show also stores the currency, which ShowLine uses for its
 * icons, and the missing cash, which the add-cash tap passes on. The wallet is read only in Show,
 * so a changed balance appears after the next call.
 */
#include "platform/screens/common/EntryPanel.h"

#include <algorithm>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {

EntryPayment::EntryPayment(const EntryFee& inFee, const WalletBalanceInfo& inWallet)
    : mBalance(inWallet.GetBalance(inFee.IsFree() ? VirtualCurrency::eRallToken : inFee.mCurrency)) {
    // A free entry has just the token balance to show; the other amounts stay 0, so it is never
    // short.
    if (inFee.IsFree()) return;
    mPayable = mBalance;
    if (inFee.IsCash()) {
        const double ownCash = inWallet.CashDeposit() + inWallet.CashWinning();
        // With a fee of 10, a bonus limit of 3, bonus cash of 5 and 4 in deposits and winnings, 3
        // comes from the bonus and 4 of the remaining 7 from own cash. That makes 7 payable and 3
        // missing, although the bonus beyond the limit is also in the wallet.
        mFromBonus = std::min({inFee.mBonusCashLimit, inWallet.BonusCash(), inFee.mAmount});
        mFromDeposits = std::min(inFee.mAmount - mFromBonus, ownCash);
        mPayable = mFromBonus + ownCash;
    }
    // Short only to the paisa, or 0.1 and 0.7 would fall short of 0.8; the figure itself is exact, so that
    // adding it covers a fee with finer parts.
    const double missing = inFee.IsCash() ? inFee.mAmount - mFromBonus - mFromDeposits : inFee.mAmount - mPayable;
    // A gap of 0.004 rounds to 0 and counts as paid; one of 0.006 is kept as 0.006, not as 0.01. A
    // surplus is negative here and becomes 0.
    mMissing = text::Round(missing, 2) > 0 ? missing : 0.0;
}

void EntryPanel::Bind(ui::View& view) {
    mLoadingPanel = view.Item("loading");
    for (const char* name : {"pay", "free"}) {
        view.Button(name).OnClick(this, [this] {
            // Both buttons raise the same event. Once the subscriber has switched loading on,
            // further taps raise nothing.
            if (!IsLoading()) Confirmed.Raise();
        });
    }
    view.Button("addAndPay").OnClick(this, &EntryPanel::OnClickAddMoreCash);
    view.Button("earnTokens").OnClick(this, &EntryPanel::OnClickEarnMoreTokens);
    view.Button("cancel").OnClick(this, [this] { Cancelled.Raise(); });
}

void EntryPanel::Show(const EntryFee& inFee) {
    const EntryPayment payment(inFee, Host().UserWalletInfo());
    const bool isFree = inFee.IsFree();
    const bool isShort = payment.IsShort();
    const bool usesBonus = inFee.IsCash() && inFee.mBonusCashLimit != 0;
    const bool isShortOfCash = isShort && inFee.IsCash();
    // Must be set before the first ShowLine, which takes each line's icon from it.
    mCurrency = isFree ? VirtualCurrency::eRallToken : inFee.mCurrency;
    // Only a shortage of cash gives an amount; a shortage of tokens leaves it at -1.
    mExtraAmount = isShortOfCash ? payment.mMissing : -1;

    // The free panel's balance and the bonus share are always plain.
    const Form usual = UsualForm();
    const Form balanceForm = isFree ? Form::ePlain : usual;
    const Form payingForm = PayingForm(inFee);
    ShowLine("balance", true, isFree ? "cur_balance" : "your_balance", Figure(payment.mBalance, balanceForm));
    ShowLine("fee", isFree || inFee.IsCash(), "entry_fee",
             isFree ? GetLocalizedString("free") : Figure(inFee.mAmount, usual));
    GetView().Item("fee/icon").SetVisible(!isFree);
    ShowLine("fromBonus", usesBonus, "from_bonus", Figure(payment.mFromBonus, Form::ePlain));
    ShowLine("fromDeposits", usesBonus, "from_deposits", Figure(payment.mFromDeposits, usual));
    // When cash is short this is the part that the wallet can cover, such as 7 of a fee of 10, and
    // the next line asks for the other 3. When tokens are short it still shows the whole fee.
    ShowLine("paying", !isFree, isShortOfCash ? "you_can_pay" : "you_are_paying",
             Figure(isShortOfCash ? payment.mPayable : inFee.mAmount, payingForm));
    ShowLine("remaining", !isFree, isShort ? "extra_required" : "rem_balance",
             isShort ? Figure(payment.mMissing, payingForm) : Figure(payment.mBalance - inFee.mAmount, usual));
    RootWidget().Set("isShort", isShort);
    // The challenge pop-up tints the token panel's remaining currency like its figure.
    const bool isTintedTokens = mFigures == Figures::ePlain && !isFree && !inFee.IsCash();
    const char* tint = !isTintedTokens ? "FFFFFF" : isShort ? "E85528" : "000000";
    GetView().Image("remaining/icon").SetColor(HexToColor(tint));
    ShowButton(inFee, payment);
    RootWidget().Show();
}

// Exactly one of the four buttons shows. A free entry is never short and never cash, so it gets
// only the free button; a paid one gets pay when covered, and otherwise add-and-pay for cash or
// earn-tokens for the rest.
void EntryPanel::ShowButton(const EntryFee& inFee, const EntryPayment& inPayment) {
    const ui::View view = GetView();
    view.Item("free").SetVisible(inFee.IsFree());
    view.Item("earnTokens").SetVisible(inPayment.IsShort() && !inFee.IsCash());
    const Form form = PayingForm(inFee);
    ShowLine("pay", !inFee.IsFree() && !inPayment.IsShort(), "pay", Figure(inFee.mAmount, form));
    ShowLine("addAndPay", inPayment.IsShort() && inFee.IsCash(), "add_and_pay", Figure(inPayment.mMissing, form));
}

// The texts and icon are written even for a hidden line, so every named part needs a caption, an
// amount and an icon.
void EntryPanel::ShowLine(const char* inName, bool inShown, std::string_view inCaptionKey, const std::string& inValue) {
    const ui::View line = GetView().Part(inName);
    line.Root().SetVisible(inShown);
    line.Label("caption").SetText(GetLocalizedString(inCaptionKey));
    line.Label("amount").SetText(inValue);
    line.Image("icon").SetPicture(Host().MirvoUISettings().GetSprite(mCurrency));
}

EntryPanel::Form EntryPanel::PayingForm(const EntryFee& inFee) const {
    const bool isCashWithoutBonus = inFee.IsCash() && inFee.mBonusCashLimit == 0;
    return mFigures == Figures::ePlain && isCashWithoutBonus ? Form::eGeneral : UsualForm();
}

std::string EntryPanel::Figure(double inValue, Form inForm) {
    switch (inForm) {
        // The picture rounds by itself, a half away from zero: 0.625 is "0.63".
        case Form::eGrouped: return text::Format("{0:#,0.##}", inValue);
        case Form::ePlain: return text::ToString(text::Round(inValue, 2));
        case Form::eGeneral: break;
    }
    return text::ToString(inValue);
}

void EntryPanel::SetPrizeLine(const std::string& inText) {
    ui::Label& line = GetView().Label("prize");
    line.SetText(inText);
    line.SetVisible(!inText.empty());
}

void EntryPanel::EnableLoading(bool inEnable) {
    mLoadingPanel->SetVisible(inEnable);
}

void EntryPanel::OnClickAddMoreCash() {
    PlayTap();
    if (Host().CashInEnabled()) {
        // The button behind this shows only when cash is short, so the amount is then the gap
        // found by the last Show.
        Host().DisplayUI(UserinterfaceType::eAddCashUI, AddCashData{AddCashSource::eTournamentEntry, mExtraAmount});
        return;
    }
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = 1,
                                        .mLocalizedHeader = GetLocalizedString("cash_in_disabled_header"),
                                        .mLocalizedDescription = GetLocalizedString("cash_in_disabled_desc"),
                                        .mLocalizedYesBtnText = GetLocalizedString("ok")});
}

void EntryPanel::OnClickEarnMoreTokens() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eTasksUI, 0);
}

void ClaimReferralOnEntry(const std::string& inCategory, const std::string& inContestId, bool inIsChallenge) {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    if (!profile || SDK().MirvoSDKSettings().ReferralBonusCreditOnRegistration()) return;
    // The special code goes first; the referral code is used only when the profile has no special
    // one.
    const std::string& code =
        profile->YoutuberRefCode().empty() ? profile->UsedReferralCode() : profile->YoutuberRefCode();
    Host().ClaimYoutubeReferralCode(code, inCategory, inContestId, inIsChallenge, {});
}

}  // namespace wb::platform
