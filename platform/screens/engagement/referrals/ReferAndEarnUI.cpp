/*
 * Shows one page in two variants, chosen by IsYoutuber at each profile update. OnDisplay starts
 * the flow through FetchPlayerDetails, which follows the profile and shows the one at hand;
 * OnPlayerDetailsUpdate then switches the wording, fills the pooled rows and scrolls to the first
 * tier still open. AddTiers and AddStages add up the earnings from the settings while they build
 * the rows, and those sums feed the cash labels and the withdraw button. The code label also
 * serves as state: copying reads its text, so it has to be filled before the copy button is set.
 */
#include "platform/screens/engagement/referrals/ReferAndEarnUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/engagement/BalanceLine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/WalletPayloads.h"

namespace wb::platform {
namespace {

constexpr const char* kContactsPermission = "android.permission.READ_CONTACTS";
constexpr const char* kReportedScreenName = "social_screen";

/// The rows' spacing in the view: the tier lists of the template are laid out with it.
constexpr float kRowGap = 29.59f;
/// Far beyond any stage, and safe to convert to a whole number.
constexpr float kMostProgrammeCash = 1e15f;

// The flag tells the dialog which case it explains: false after a plain refusal, true for the
// statuses that OnClickInviteContacts has no case for.
void ExplainPermission(bool inNeverAsk) {
    Host().DisplayUI(UserinterfaceType::ePermissionUI, PermissionData{PermissionType::ePhoneContacts, inNeverAsk});
}

/// Hides the rows after those in use, which a longer earlier list left.
void HideSurplusRows(const ui::Rows<ReferralRewardInfoScrollElement>& inRows) {
    // The pool holds every row ever made and the first Count() of them are in use. With 8 rows
    // made and 5 in use, rows 5 to 7 are hidden.
    const auto& rows = inRows.Pool();
    for (auto i = static_cast<std::size_t>(inRows.Count()); i < rows.size(); ++i) rows[i]->Owner().SetActive(false);
}

}  // namespace

WB_REGISTER_COMPONENT(ReferAndEarnUI);

void ReferAndEarnUI::Bind(ui::View& view) {
    mCode = view.Label("code");
    mList = view.ScrollView("tiers");
    mReferralScrollElements = ui::Rows<ReferralRewardInfoScrollElement>(view.Item("normalTiers"));
    // The tiers and the stages are two pools in one container, so each can be restarted and
    // counted on its own. SetUpReferralScroll puts their rows in order afterwards.
    mSpecialReferralScrollElements = ui::Rows<ReferralRewardInfoScrollElement>(view.Item("specialTiers"));
    mSpecialReferralScrollElementsStages = ui::Rows<ReferralRewardInfoScrollElement>(view.Item("specialTiers"));
    mWithDrawButton = view.Button("withdraw").OnClick(this, &ReferAndEarnUI::OnClickWithDrawButton);
    view.Button("back").OnClick(this, &ReferAndEarnUI::OnBackButtonPressed);
    view.Button("copy").OnClick(this, &ReferAndEarnUI::OnClickCopyToClipboard);
    view.Button("invite").OnClick(this, &ReferAndEarnUI::OnClickInviteContacts);
    view.Button("referNow").OnClick(this, &ReferAndEarnUI::OnClickReferNow);
}

void ReferAndEarnUI::OnInitialize(UserinterfaceType, const Payload&) {
    Follow(Host().OnBalanceUpdate, &ReferAndEarnUI::UpdateBalance);
    UpdateBalance(Host().UserWalletInfo());
    // Back to the top, because ReOrderScrollItemContent moves the list only when its target lies
    // below the view; otherwise the offset of an earlier visit would stay.
    mList->SetScrolled({});
}

// Not before, because scrolling to a row needs the page laid out.
void ReferAndEarnUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    FetchPlayerDetails();
    inDisplayCompleteCallback();
}

// Shows the profile at hand right away and repeats that at each update. A missing profile is fine,
// since OnPlayerDetailsUpdate takes a null pointer.
void ReferAndEarnUI::FetchPlayerDetails() {
    Follow(Host().OnPlayerProfileDetailUpdate, &ReferAndEarnUI::OnPlayerDetailsUpdate);
    OnPlayerDetailsUpdate(Host().PlayerProfile());
}

void ReferAndEarnUI::UpdateBalance(const WalletBalanceInfo& inWallet) {
    GetView().Label("balance").SetText(BalanceLine(inWallet));
}

void ReferAndEarnUI::OnPlayerDetailsUpdate(const PlayerProfileInfo* inProfile) {
    // Without a profile the page is filled from a default one, so that no figures of an earlier
    // profile remain.
    const PlayerProfileInfo profile = inProfile ? *inProfile : PlayerProfileInfo{};
    ShowWords(profile.IsYoutuber());
    SetUpReferralScroll(profile);
    // This has to come after SetUpReferralScroll, which writes the code that is tested here.
    GetView().Item("copy").SetInteractable(!mCode->Text().empty());
}

// The player's own kind of list shows, the other is hidden as it stands.
void ReferAndEarnUI::SetUpReferralScroll(const PlayerProfileInfo& inProfile) {
    const bool isSpecial = inProfile.IsYoutuber();
    GetView().Item("normalTiers").SetVisible(!isSpecial);
    GetView().Item("specialTiers").SetVisible(isSpecial);
    if (!isSpecial) {
        ShowReferrals(inProfile);
        return ReOrderScrollItemContent(mReferralScrollElements);
    }
    ShowProgramme(inProfile);
    // Rows stand in the order in which they were made, the tiers before the stages.
    for (const auto* rows : {&mSpecialReferralScrollElements, &mSpecialReferralScrollElementsStages})
        for (const auto& row : rows->Pool()) row->Owner().MoveToLast();
    // Only the tiers are searched for the row to scroll to. Their index is also their place in the
    // container because they stand before the stages.
    ReOrderScrollItemContent(mSpecialReferralScrollElements);
}

// The current figures are hidden for a member of the programme, and ShowProgramme accordingly
// leaves them unfilled.
void ReferAndEarnUI::ShowWords(bool isSpecial) {
    const ui::View view = GetView();
    view.Root().Set("special", isSpecial);
    view.Item("programme").SetVisible(isSpecial);
    view.Item("current").SetVisible(!isSpecial);
}

void ReferAndEarnUI::ShowReferrals(const PlayerProfileInfo& inProfile) {
    const ui::View view = GetView();
    const std::int64_t earned = AddTiers(mReferralScrollElements, SDK().MirvoSDKSettings().ReferralRewards(),
                                         inProfile.CurrentReferralCount(), "element_", false);
    HideSurplusRows(mReferralScrollElements);  // else the player would see tiers of another list
    mCode->SetText(inProfile.ReferralCode());
    view.Label("total/referrals").SetText(std::to_string(inProfile.TotalReferralCount()));
    view.Label("total/cash").SetText("₹" + text::ToString(inProfile.ReferralCashEarned()));
    view.Label("current/referrals").SetText(std::to_string(inProfile.CurrentReferralCount()));
    // The current cash is the sum of the tiers reached, worked out by AddTiers, whereas the total
    // above comes ready from the profile.
    view.Label("current/cash").SetText("₹" + std::to_string(earned));
    mWithDrawButton->SetInteractable(earned > 0);
}

void ReferAndEarnUI::ShowProgramme(const PlayerProfileInfo& inProfile) {
    const ui::View view = GetView();
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    static const std::vector<ReferralRewards> kNoTiers;
    const auto& tiers = settings.YoutuberReferralRewards();
    // A missing tier list counts as an empty one: AddTiers still restarts its rows and returns 0.
    const std::int64_t earned = AddTiers(mSpecialReferralScrollElements, tiers ? *tiers : kNoTiers,
                                         inProfile.YoutuberReferralCount(), "specialElement_", true);
    // Rows left over from a longer list of the programme's tiers or stages stay as they were.
    const std::int64_t stagesEarned = AddStages(inProfile.YoutuberCash());
    mCode->SetText(inProfile.YoutuberRefCode());
    view.Label("endsIn").SetText(GetLocalizedString("u_ends_in") + ": " +
                                 FormatDate(inProfile.YoutubeProgramEndDate(), "dd MMM yy"));
    view.Label("total/referrals").SetText(std::to_string(inProfile.YoutuberReferralCount()));
    // Unlike the total in ShowReferrals, this one is computed here, from the tiers and the stages
    // reached.
    view.Label("total/cash").SetText("₹" + std::to_string(earned + stagesEarned));
    // Only the tiers decide it, an empty list too; with prize stages and no list the button keeps the state it had.
    if (tiers || settings.YoutuberEarningStages().empty()) mWithDrawButton->SetInteractable(earned > 0);
}

// Every tier is measured against the full number of referrals; none uses them up. With 6 referrals
// and tiers of 1, 5 and 10 that pay 10, 50 and 100, the rows show 1/1, 5/5 and 6/10, and 60 is
// returned.
std::int64_t ReferAndEarnUI::AddTiers(ui::Rows<ReferralRewardInfoScrollElement>& inRows,
                                      const std::vector<ReferralRewards>& inTiers, std::int64_t inReferrals,
                                      std::string_view inName, bool isSpecial) {
    std::int64_t earned = 0;
    inRows.Restart();
    for (const ReferralRewards& tier : inTiers) {
        std::int64_t shown = inReferrals;
        if (inReferrals >= tier.ReferralCount()) {
            earned += tier.RewardCount();
            // A reached tier shows its own count, so a row never reads 6/5.
            shown = tier.ReferralCount();
        }
        ReferralRewardInfoScrollElement& row = inRows.Next();
        // Count() already includes the row just taken, so the names are numbered from 0.
        row.Owner().SetName(fmt::format("{}{}", inName, inRows.Count() - 1));
        row.UpdateData(tier, shown, isSpecial, false);
    }
    return earned;
}

// The cash fills one stage after the other.
std::int64_t ReferAndEarnUI::AddStages(float inCash) {
    const std::vector<int>& stages = SDK().MirvoSDKSettings().YoutuberEarningStages();
    // Restarting comes before the early return, so that without stages no row counts as in use.
    mSpecialReferralScrollElementsStages.Restart();
    if (stages.empty()) return 0;
    // Converting a float beyond the range of the integer type is undefined, hence the clamp first.
    // The conversion drops the fraction: 250.9 counts as 250.
    auto remaining = static_cast<std::int64_t>(std::clamp(inCash, -kMostProgrammeCash, kMostProgrammeCash));
    std::int64_t earned = 0;
    for (const int stage : stages) {
        // With cash of 250 and stages of 100, 200 and 300, the first row shows 100 and is paid,
        // the second shows 150 of 200, the third 0 of 300, and 100 is returned.
        const std::int64_t shown = remaining < stage ? remaining : stage;
        if (remaining >= stage) earned += stage;
        // An unfinished stage takes all that is left; the floor at 0 keeps a negative rest from
        // reaching the next row.
        remaining = std::max<std::int64_t>(remaining - stage, 0);
        ReferralRewardInfoScrollElement& row = mSpecialReferralScrollElementsStages.Next();
        row.Owner().SetName(fmt::format("specialElementStages_{}", mSpecialReferralScrollElementsStages.Count() - 1));
        // A stage is passed as a tier whose count and reward are the same amount, so the row can
        // treat both alike.
        row.UpdateData({stage, VirtualCurrency::eCash, stage}, shown, true, true);
    }
    return earned;
}

// Scrolls so that the first tier not yet reached is the last row in view, counting whole rows.
void ReferAndEarnUI::ReOrderScrollItemContent(const ui::Rows<ReferralRewardInfoScrollElement>& inTiers) {
    const auto& rows = inTiers.Pool();
    if (rows.empty()) return;
    const float rowHeight = rows.front()->RootWidget().Size().y;
    // A height of 0 would make the division below meaningless, so the list then stays where it is.
    if (rowHeight <= 0) return;
    const auto visible = static_cast<std::size_t>(std::floor(mList->Size().y / rowHeight));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->IsReferralProgressBarActive()) continue;
        // Rows are counted from 0. If 4 fit and row 6 is the first one open, the list moves by 6 -
        // 4 + 1 = 3 rows with their gaps, which puts row 3 at the top. A row with an index below 4
        // needs no scrolling.
        if (i >= visible) mList->SetScrolled({mList->Scrolled().x, (rowHeight + kRowGap) * float(i - visible + 1)});
        // The first open tier ends the search, whether or not the list moved. When all are reached
        // the list is not moved.
        return;
    }
}

void ReferAndEarnUI::OnClickInviteContacts() {
    PlayTap();
    Events().OnTapReferInviteContact();
    Events().OnInviteSent();
    IPlatformUtilities& phone = SDK().PlatformUtilities();
    switch (phone.GetPermissionStatus({kContactsPermission})) {
        case PermissionStatus::ePermissionNotYetAsked:
            // The answer arrives later in OnPermissionCallback; the other cases are settled within
            // this tap.
            return phone.RequestPermissionToAccessContactDetails(WhileShown(&ReferAndEarnUI::OnPermissionCallback));
        case PermissionStatus::ePermissionGranted:
            Events().OnGivePermissionSocial(kReportedScreenName, "accept");
            return Host().DisplayUI(UserinterfaceType::eInviteContactUI);
        case PermissionStatus::ePermissionDenied:
            Events().OnGivePermissionSocial(kReportedScreenName, "reject");
            return ExplainPermission(false);
        default: return ExplainPermission(true);
    }
}

void ReferAndEarnUI::OnClickReferNow() {
    PlayTap();
}

void ReferAndEarnUI::OnPermissionCallback(PermissionStatus inStatus) {
    // Any other answer changes nothing on the page; the next tap on invite reads the status again.
    if (inStatus == PermissionStatus::ePermissionGranted) Host().DisplayUI(UserinterfaceType::eInviteContactUI);
}

void ReferAndEarnUI::OnClickCopyToClipboard() {
    PlayTap();
    // The label holds whichever code is on show, the player's own or the programme's, so no case
    // has to be told apart here.
    SDK().PlatformUtilities().CopyToClipBoard(mCode->Text());
    SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString("referral_code_copied"), ToastType::eShortTime);
}

void ReferAndEarnUI::OnClickWithDrawButton() {
    PlayTap();
    // The button's state depends on earnings alone, so whether cashing out is enabled is checked
    // at the tap.
    if (!SDK().MirvoSDKSettings().CashOutEnabled()) return showCashoutDisabledUI();
    Host().DisplayUI(UserinterfaceType::eWithdrawCashUI, WithdrawCashData{WithdrawCashFromUI::eReferAndEarn});
}

void ReferAndEarnUI::showCashoutDisabledUI() {
    Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                     SimpleDialogUIData{.mId = 1,
                                        .mLocalizedHeader = GetLocalizedString("cash_out_disabled_header"),
                                        .mLocalizedDescription = GetLocalizedString("cash_out_disabled_desc"),
                                        .mLocalizedYesBtnText = GetLocalizedString("ok")});
}

}  // namespace wb::platform
