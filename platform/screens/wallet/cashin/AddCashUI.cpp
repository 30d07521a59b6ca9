#include "platform/screens/wallet/cashin/AddCashUI.h"

#include <algorithm>
#include <cmath>

#include "platform/client/core/account/BalanceClient.h"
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

void Deselect(const ui::Rows<CashPackItem>& inRow) {
    for (CashPackItem* cell : inRow) cell->ShowSelectedState(false);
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
    const bool packsOnly = Settings().DisableAddCashInput();
    mCashInput->SetVisible(!packsOnly);
    mBonusRewardText->SetVisible(!packsOnly);
    mYouArePayingText->SetVisible(packsOnly);
    AskForSmsPermissions();
    mSourceUI = fromUI;
    mAddCashData = inData.Or<AddCashData>();

    mCashInput->SetText("");
    SelectCashPack(nullptr);
    Follow(Host().OnBalanceUpdate, &AddCashUI::UpdateBalance);
    // Until the wallet is known the line keeps what it showed, rather than a balance of nought.
    if (const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet()) UpdateBalance(*wallet);
    SetPayButtonInteractability(false);
    for (ui::Rows<CashPackItem>* row : {&mCashPackItems, &mBoosterPackItems}) {
        Deselect(*row);
        row->HideAll();
    }

    FillRow(mCashPackItems, QuickPacks(), &AddCashUI::OnClickCashPack);
    if (mCashPackItems.Count() > 0) OnClickCashPack(mCashPackItems[0]);
    FillRow(mBoosterPackItems, ExclusivePacks(), &AddCashUI::OnClickExclusivePack);
    SetUpPanel(mBoosterPackItems.Count() > 0);
    if (mBoosterPackItems.Count() > 0) OnClickExclusivePack(mBoosterPackItems[0]);
    if (const std::optional<std::string> amount = RequestedAmount()) OnAmountValueChanged(*amount);

    ShowLoading(mIsPaying && !mPayment.expired());
    Host().OrvistanEvents().OnTriggerCampaignViewed(Campaigns().CashPackCampaignId());
    Host().OrvistanEvents().OnTriggerCampaignViewed(Campaigns().ExclusivePackCampaignId());
}

void AddCashUI::SetUpPanel(bool inExclusivePacksShown) {
    mButtonRazorpay->SetVisible(Settings().RazorpayEnabled());
    GetView().Item("exclusive").SetVisible(inExclusivePacksShown);
}

template <class Pack>
void AddCashUI::FillRow(ui::Rows<CashPackItem>& inRow, std::vector<Pack> inPacks,
                        void (AddCashUI::*inOnClick)(const CashPackItem&)) {
    std::ranges::stable_sort(inPacks, {}, &Pack::Amount);
    for (const Pack& pack : inPacks) {
        CashPackItem& cell = inRow.Next();
        cell.Initialize(*this, pack);
        cell.Chosen.Add(this, inOnClick);
    }
}

/// The amount that the opener asks for, made a whole number of rupees within the minimum.
std::optional<std::string> AddCashUI::RequestedAmount() const {
    if (Settings().DisableAddCashInput() || mAddCashData.AmountToAdd() <= 0) return std::nullopt;
    const double wanted = std::max<double>(mAddCashData.AmountToAdd(), Settings().MinCashDeposit());
    return std::to_string(static_cast<int>(std::ceil(std::min(wanted, kLargestAmount))));
}

void AddCashUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    mBalanceText->SetText(WalletBalanceLine(inWallet));
}

/// The offer follows the amount, not the cell: a quick pack of an offer's price, chosen while that amount is in the
/// field, leaves the offer in place.
void AddCashUI::SelectCashPack(const CashPackItem* inCell) {
    Deselect(mBoosterPackItems);
    for (CashPackItem* cell : mCashPackItems) cell->ShowSelectedState(cell == inCell);
}

/// The chosen offer is the one sent, even when the amount in the field stays the same.
void AddCashUI::OnClickExclusivePack(const CashPackItem& inCell) {
    mExclusivePack = inCell.ExclusivePack();
    Deselect(mCashPackItems);
    for (CashPackItem* cell : mBoosterPackItems) cell->ShowSelectedState(cell == &inCell);
}

void AddCashUI::OnAmountValueChanged(const std::string& inText) {
    mExclusivePack.reset();
    mCashInput->SetText(WithoutLeadingZeros(inText));
    SetPayButtonInteractability(!mCashInput->Text().empty());
    const int amount = ReadAmount(mCashInput->Text());
    if (amount < 1) {
        SelectCashPack(nullptr);
        return SetBonusRewardText("");
    }

    if (const CashPackItem* cell = FindCell(mBoosterPackItems, amount)) {
        OnClickExclusivePack(*cell);
        mExclusivePack = cell->ExclusivePack();
        return mExclusivePackScroll->SetHorizontalPosition(RowPosition(mBoosterPackItems, *cell));
    }
    if (const CashPackItem* cell = FindCell(mCashPackItems, amount)) {
        OnClickCashPack(*cell);
        return mCashPackScroll->SetHorizontalPosition(RowPosition(mCashPackItems, *cell));
    }
    // The dearest offer below the amount gives its bonus, though no cell is marked.
    const CashPackItem* below = nullptr;
    for (const CashPackItem* cell : mBoosterPackItems) {
        if (cell->Amount() >= amount) break;
        below = cell;
    }
    if (below && below->ExclusivePack()->Boosters()) {
        mExclusivePack = below->ExclusivePack();
        SetBonusRewardText(BonusRewardText(*mExclusivePack));
    } else {
        SetBonusRewardText("");
    }
    SelectCashPack(nullptr);
}

/// What is paid is told for a chosen pack only, not while an amount is typed.
void AddCashUI::SetInputFieldText(const std::string& inText) {
    mCashInput->SetText(inText);
    mYouArePayingText->SetText(FormatLocalized("you_are_paying_hint", inText));
}

void AddCashUI::SetBonusRewardText(const std::string& inText) {
    mBonusRewardText->SetText(inText);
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
    const auto payment = std::make_shared<const Deposit>(deposit);
    mPayment = payment;
    inGateway.MakeCashInTransaction(
        amount, deposit.mPack ? deposit.mPack->Id() : kNoExclusivePack,
        Guard(this, [this, payment](const CashInResult& result) { OnPaymentResult(*payment, result); }));
}

void AddCashUI::OnPaymentResult(const Deposit& inDeposit, const CashInResult& inResult) {
    ShowLoading(false);
    const PlayerProfileInfo profile = ProfileOrEmpty();
    Events().OnCashIn(inDeposit.mSource, inDeposit.mAmount, inResult.CashInStatus(), profile.UsedReferralCode(),
                      profile.YoutuberRefCode());
    // The player may have gone back to the game meanwhile, and a race is not to be interrupted.
    if (Host().IsSDKUIVisible() && Host().IsLoggedIn()) {
        Host().DisplayUI(UserinterfaceType::ePaymentStatusUI,
                         PaymentStatusData{inResult, std::to_string(inDeposit.mAmount), inDeposit.mSourceUI,
                                           inDeposit.mPack ? inDeposit.mPack->Boosters() : std::nullopt});
    }
    if (inResult.CashInStatus() == CashInTransactionStatus::eTransactionSuccess)
        OrvistanCampaignConvertedEvent(inDeposit.mPack.has_value());
}

void AddCashUI::ShowLoading(bool inShow) {
    mIsPaying = inShow;
    mLoadingPanel->SetVisible(inShow);
}

}  // namespace wb::platform
