#include "platform/screens/wallet/cashin/AddCashUI.h"

#include <algorithm>
#include <cmath>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/wallet/CashInHandlers.h"
#include "platform/screens/wallet/parts/WalletHelpers.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr double kLargestAmount = 999'999'999;  // what the field holds

const SDKSettings& Settings() {
    return SDK().MirvoSDKSettings();
}

const PlayerLocalSave& Campaigns() {
    return SDK().Campaigns().PlayerSaveDetail();
}

std::vector<CashPack> QuickPacks() {
    const std::vector<CashPack> packs = Campaigns().OrvistanPoweredCashPacks();
    return packs.empty() ? Settings().CashPacks() : packs;
}

std::vector<BoosterPack> ExclusivePacks() {
    const std::vector<BoosterPack>& catalogue = Settings().BoosterPacks();
    std::vector<BoosterPack> packs;
    for (const int id : Campaigns().OrvistanPoweredExclusivePacks().value_or(std::vector<int>())) {
        const auto pack = std::ranges::find(catalogue, id, &BoosterPack::Id);
        if (pack != catalogue.end()) packs.push_back(*pack);
    }
    return packs;
}

const CashPackItem* FindCell(const ui::Rows<CashPackItem>& inRow, int inAmount) {
    for (const CashPackItem* cell : inRow) {
        if (cell->Amount() == inAmount) return cell;
    }
    return nullptr;
}

/// Where the row is scrolled for one of its cells: its place among them, from 0 at the first to 1 at the last.
float RowPosition(const ui::Rows<CashPackItem>& inRow, const CashPackItem& inCell) {
    float index = 0;
    for (const CashPackItem* cell : inRow) {
        if (cell == &inCell) break;
        ++index;
    }
    const auto last = static_cast<float>(inRow.Count() - 1);
    return last > 0 ? index / last : 0;
}

std::string BonusText(const std::optional<BoosterPack>& inPack) {
    if (!inPack || inPack->Boosters().empty()) return {};
    std::string line = GetLocalizedString("bonus_rewards") + ":";
    for (const WonReward& booster : inPack->Boosters()) {
        const bool isCash = booster.RewardType() == VirtualCurrency::eCash;
        line += isCash ? "   <size=50><sprite=1></size> " : "   <size=50><sprite=2></size> ";
        line += text::ToString(booster.Amount());
    }
    return line;
}

/// The checkouts fill in the bank's one-time password by themselves when they may read it.
void AskForSmsPermissions() {
    const std::vector<std::string> permissions{"android.permission.RECEIVE_SMS", "android.permission.READ_SMS"};
    IPlatformUtilities& device = SDK().PlatformUtilities();
    if (device.GetPermissionStatus(permissions) == PermissionStatus::ePermissionNotYetAsked)
        device.RequestPermission(permissions, {});
}

void OrvistanCampaignConvertedEvent(bool inWithExclusivePack) {
    const std::string quick = Campaigns().CashPackCampaignId();
    const std::string exclusive = Campaigns().ExclusivePackCampaignId();
    if (!quick.empty()) Host().OrvistanEvents().OnTriggerCampaignConverted(quick);
    if (inWithExclusivePack && !exclusive.empty()) Host().OrvistanEvents().OnTriggerCampaignConverted(exclusive);
}

}  // namespace

WB_REGISTER_COMPONENT(AddCashUI);

void AddCashUI::Bind(ui::View& view) {
    mCashPackScroll = view.ScrollView("quickPacks");
    mExclusivePackScroll = view.ScrollView("exclusivePacks");
    mCashPackItems = ui::Rows<CashPackItem>(*mCashPackScroll);
    mBoosterPackItems = ui::Rows<CashPackItem>(*mExclusivePackScroll);
    mCashInput = view.Field("amount");
    mCashInput->Changed.Add(this, &AddCashUI::OnAmountValueChanged);
    mBalanceText = view.Label("balance");
    mBonusRewardText = view.Label("bonusLine");
    mYouArePayingText = view.Label("paying");
    mButtonPay = view.Button("paytm").OnClick(this, &AddCashUI::OnClickPay);
    mButtonRazorpay = view.Button("razorpay").OnClick(this, &AddCashUI::OnClickPayRazorPay);
    mLoadingPanel = view.Item("loading");
    view.Button("back").OnClick(this, &AddCashUI::OnBackButtonPressed);
}

void AddCashUI::Reset() {
    const ui::View view = GetView();
    view.Label("min").SetText(text::Format("{0}: ₹{1}", GetLocalizedString("min"), Settings().MinCashDeposit()));
    view.Label("max").SetText(text::Format("{0}: ₹{1}", GetLocalizedString("max"), Settings().MaxCashDeposit()));
    view.Label("payUsing").SetText(GetLocalizedString("pay_using") + " :");
}

void AddCashUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    mSourceUI = fromUI;
    mAddCashData = inData.Or<AddCashData>();
    AskForSmsPermissions();
    Follow(Host().OnBalanceUpdate, &AddCashUI::UpdateBalance);
    UpdateBalance(Host().UserWalletInfo());
    ShowPacks();
    SetUpPanel();
    OnAmountValueChanged(OpeningAmount());
    ShowLoading(mIsPaying);
    Host().OrvistanEvents().OnTriggerCampaignViewed(Campaigns().CashPackCampaignId());
    Host().OrvistanEvents().OnTriggerCampaignViewed(Campaigns().ExclusivePackCampaignId());
}

void AddCashUI::SetUpPanel() {
    const bool packsOnly = Settings().DisableAddCashInput();
    mCashInput->SetVisible(!packsOnly);
    mYouArePayingText->SetVisible(packsOnly);
    mButtonRazorpay->SetVisible(Settings().RazorpayEnabled());
    GetView().Item("quick").SetVisible(mCashPackItems.Count() > 0);
    GetView().Item("exclusive").SetVisible(mBoosterPackItems.Count() > 0);
}

template <class Pack>
void AddCashUI::FillRow(ui::Rows<CashPackItem>& inRow, std::vector<Pack> inPacks) {
    std::ranges::stable_sort(inPacks, {}, &Pack::Amount);
    inRow.HideAll();
    for (const Pack& pack : inPacks) {
        CashPackItem& cell = inRow.Next();
        cell.Initialize(pack);
        cell.Chosen.Add(this, &AddCashUI::OnClickCashPack);
    }
}

void AddCashUI::ShowPacks() {
    FillRow(mCashPackItems, QuickPacks());
    FillRow(mBoosterPackItems, ExclusivePacks());
}

std::string AddCashUI::OpeningAmount() const {
    if (!Settings().DisableAddCashInput() && mAddCashData.AmountToAdd() > 0) {
        const double wanted = std::max<double>(mAddCashData.AmountToAdd(), Settings().MinCashDeposit());
        return std::to_string(static_cast<int>(std::ceil(std::min(wanted, kLargestAmount))));
    }
    if (mBoosterPackItems.Count() > 0) return std::to_string(mBoosterPackItems[0].Amount());
    return mCashPackItems.Count() > 0 ? std::to_string(mCashPackItems[0].Amount()) : "";
}

void AddCashUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    mBalanceText->SetText(WalletBalanceLine(inWallet));
}

void AddCashUI::OnClickCashPack(const CashPackItem& inCell) {
    OnAmountValueChanged(std::to_string(inCell.Amount()));
    if (inCell.ExclusivePack()) Select(&inCell, inCell.ExclusivePack());  // two offers may cost the same
}

void AddCashUI::OnAmountValueChanged(const std::string& inText) {
    mCashInput->SetText(WithoutLeadingZeros(inText));
    const int amount = ReadAmount(mCashInput->Text());
    SetPayButtonInteractability(amount > 0);
    mYouArePayingText->SetText(amount > 0 ? FormatLocalized("you_are_paying_hint", amount) : "");
    if (amount < 1) return Select(nullptr, {});

    if (const CashPackItem* cell = FindCell(mBoosterPackItems, amount)) {
        mExclusivePackScroll->SetHorizontalPosition(RowPosition(mBoosterPackItems, *cell));
        return Select(cell, cell->ExclusivePack());
    }
    if (const CashPackItem* cell = FindCell(mCashPackItems, amount)) {
        mCashPackScroll->SetHorizontalPosition(RowPosition(mCashPackItems, *cell));
        return Select(cell, {});
    }
    std::optional<BoosterPack> dearestBelow;
    for (const CashPackItem* cell : mBoosterPackItems) {
        if (cell->Amount() < amount) dearestBelow = cell->ExclusivePack();
    }
    Select(nullptr, dearestBelow && !dearestBelow->Boosters().empty() ? dearestBelow : std::nullopt);
}

void AddCashUI::Select(const CashPackItem* inCell, std::optional<BoosterPack> inPack) {
    for (CashPackItem* cell : mCashPackItems) cell->ShowSelectedState(cell == inCell);
    for (CashPackItem* cell : mBoosterPackItems) cell->ShowSelectedState(cell == inCell);
    mExclusivePack = std::move(inPack);
    const std::string bonus = BonusText(mExclusivePack);
    mBonusRewardText->SetText(bonus);
    mBonusRewardText->SetVisible(!bonus.empty() && !Settings().DisableAddCashInput());
}

/// The other gateway's button stays live and answers an empty amount with the minimum.
void AddCashUI::SetPayButtonInteractability(bool inEnabled) {
    mButtonPay->SetInteractable(inEnabled);
}

void AddCashUI::OnClickPay() {
    Pay(PayTmCashInHandler());
}

void AddCashUI::OnClickPayRazorPay() {
    Pay(RazorPayCashInHandler());
}

void AddCashUI::Pay(ICashInSdkHandler&& inGateway) {
    if (mIsPaying || !IsOnTop()) return;
    PlayTap();
    const int amount = ReadAmount(mCashInput->Text());
    const int least = std::max(1, Settings().MinCashDeposit());
    const int most = Settings().MaxCashDeposit();
    if (amount < least) return ShowToast(FormatLocalized("min_cash_deposit_toast", least));
    if (amount > most) return ShowToast(FormatLocalized("max_cash_deposit_toast", most));

    const Deposit deposit{amount, mExclusivePack, mAddCashData.AddCashSource(), mSourceUI};
    mCashInput->SetFocus(false);
    ShowLoading(true);
    inGateway.MakeCashInTransaction(
        amount, deposit.mPack ? deposit.mPack->Id() : kNoExclusivePack,
        Guard(this, [this, deposit](const CashInResult& result) { OnPaymentResult(deposit, result); }));
}

void AddCashUI::OnPaymentResult(const Deposit& inDeposit, const CashInResult& inResult) {
    ShowLoading(false);
    const PlayerProfileInfo profile = ProfileOrEmpty();
    Events().OnCashIn(inDeposit.mSource, inDeposit.mAmount, inResult.CashInStatus(), profile.UsedReferralCode(),
                      profile.YoutuberRefCode());
    // The player may have gone back to the game meanwhile, and a race is not to be interrupted.
    if (Host().IsSDKUIVisible() && Host().IsLoggedIn()) {
        Host().DisplayUI(
            UserinterfaceType::ePaymentStatusUI,
            PaymentStatusData{inResult, std::to_string(inDeposit.mAmount), inDeposit.mSourceUI,
                              inDeposit.mPack ? std::optional(inDeposit.mPack->Boosters()) : std::nullopt});
    }
    if (inResult.CashInStatus() == CashInTransactionStatus::eTransactionSuccess)
        OrvistanCampaignConvertedEvent(inDeposit.mPack.has_value());
}

void AddCashUI::ShowLoading(bool inShow) {
    mIsPaying = inShow;
    mLoadingPanel->SetVisible(inShow);
}

}  // namespace wb::platform
