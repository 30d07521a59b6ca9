/*
 * Shows how a tournament went for the player, from a history record that comes as the payload.
 * OnInitialize fills in the game and the profile, follows their changes, and stops there without a
 * record. Otherwise it keeps a copy of the record, and ShowOutcome picks the rewards to show,
 * which then drive the headline, the panels, the coupon offer and the sparks. The button handlers
 * read the kept record and coupon details later, and both ways out report whether coupons were
 * claimed here.
 */
#include "platform/screens/tournaments/results/TournamentFinishUI.h"

#include <algorithm>

#include "engine/ui/Tweens.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/Truncate.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/screens/common/Sparks.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/widgets/WalletStrip.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

constexpr std::size_t kMostRewards = 2;
// About 30 percent of the full 255.
constexpr std::uint8_t kRewardAlpha = 76;

Color RewardColor(VirtualCurrency inKind) {
    switch (inKind) {
        case eRallToken: return HexToColor("FFE800", kRewardAlpha);
        case eCash: return HexToColor("6CFF00", kRewardAlpha);
        case eRealWorldGoodie:
        case eAmazonVoucher:
        case ePaytmVoucher: return HexToColor("FD008A", kRewardAlpha);
        case eCoupons: return HexToColor("FF0030", kRewardAlpha);
        // Any other kind gets black, without kRewardAlpha.
        default: return HexToColor("000000");
    }
}

std::string PanelText(const WonReward& inReward) {
    // A coupon's panel has its tier where others have an amount or name; the "kind" label beneath
    // already names the currency.
    if (inReward.RewardType() == eCoupons) return TierDescription(inReward);
    return (inReward.RewardType() == eCash ? "₹ " : "") + RewardText(inReward);
}

/// Tokens, cash and coupons have pictures of their own here; any other prize is a gift.
VirtualCurrency PanelIconKind(VirtualCurrency inKind) {
    return inKind == eRallToken || inKind == eCash || inKind == eCoupons ? inKind : eRealWorldGoodie;
}

/// After the first reward of no kind is dropped, the first two, of which those worth showing.
std::vector<WonReward> RewardsShown(std::vector<WonReward> inRewards) {
    const auto none = std::ranges::find(inRewards, eNone, &WonReward::mRewardType);
    if (none != inRewards.end()) inRewards.erase(none);
    // The cut comes before the filter, so a third reward never moves up into a place the filter
    // empties. From none, cash, none, tokens the first none is erased, the cut leaves cash and
    // none, and the tokens are not shown.
    if (inRewards.size() > kMostRewards) inRewards.resize(kMostRewards);
    return WorthShowing(std::move(inRewards));
}

void ShowRewardPanel(ui::View& inPanel, const WonReward& inReward) {
    inPanel.Root().Set("tint", RewardColor(inReward.RewardType()));
    inPanel.Image("icon").SetPicture(Host().MirvoUISettings().GetRewardSprite(PanelIconKind(inReward.RewardType())));
    inPanel.Label("count").SetText(PanelText(inReward));
    inPanel.Label("kind").SetText(CurrencyName(inReward.RewardType()));
}

}  // namespace

WB_REGISTER_COMPONENT(TournamentFinishUI);

void TournamentFinishUI::Bind(ui::View& view) {
    // A picture that cannot be had leaves the one shown before.
    mProfilePic.Bind(view.Image("picture"), &view.Item("pictureLoading"), RemotePicture::Waiting::eKeepsLast);
    view.Item("wallet").Add<WalletStrip>([](double balance) { return text::ToString(balance, "n0"); });
    view.Button("back").OnClick(this, &TournamentFinishUI::OnClickClose);
    view.Button("home").OnClick(this, &TournamentFinishUI::OnClickHome);
    view.Button("collect").OnClick(this, &TournamentFinishUI::OnClickCollectCoupons);
    view.Button("prizeBreakup").OnClick(this, &TournamentFinishUI::OnClickPrizeBreakup);
    view.Button("leaderboard").OnClick(this, &TournamentFinishUI::OnClickLeaderboard);
    view.Button("share").OnClick(this, &TournamentFinishUI::OnClickShare);
}

void TournamentFinishUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    // The flag goes into the closing feedback, so a claim from an earlier showing must not carry
    // over.
    mCouponsExistAndClaimed = false;
    // The game and profile may be known already, so they are applied here once; later changes
    // arrive through the two events followed below.
    if (Host().GameDetail()) GameDetailUpdate(*Host().GameDetail());
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    if (profile) mProfilePic.Load(profile->PicURL(), profile->PicHash());
    // Without a record only a later profile event shows the badge.
    GetView().Item("pro").Hide();
    Follow(Host().OnGameBasicDetailUpdate, &TournamentFinishUI::GameDetailUpdate);
    Follow(Host().OnPlayerProfileDetailUpdate, &TournamentFinishUI::UpdatePlayerInfo);

    const auto* record = inData.As<TournamentHistoryDetail>();
    for (const char* name : {"outcome", "tools"}) GetView().Item(name).SetVisible(record != nullptr);
    GetView().Item("collect").Hide();
    // A payload of another kind ends here too, with the outcome and tools hidden and the record
    // held before left untouched.
    if (!record) return;
    mTournamentHistoryDetail = *record;
    Host().OrvistanEvents().SendLastPlayedGameNoTournament(SDK().GameID());
    // The profile may still be null here, which leaves the badge hidden until the event brings
    // one.
    UpdatePlayerInfo(profile);
    ShowOutcome();
}

void TournamentFinishUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI != UserinterfaceType::eSelectCouponsUI) return;
    // The flag tells only of a claim made from this screen: a record whose coupons were claimed
    // earlier shows them as collected but leaves it false. A payload without an answer counts as
    // no claim.
    mCouponsExistAndClaimed = inData.Or(false);
    // Closing the selection without a claim brings the collect button back, so the player can try
    // again.
    showCouponsCollected(mCouponsExistAndClaimed);
}

void TournamentFinishUI::OnHide() {
    ShowSparks(GetView(), false);
    SDKUserInterface::OnHide();
}

void TournamentFinishUI::GameDetailUpdate(const BasicGameDetails& inGame) {
    GetView().Label("game").SetText(inGame.GameName());
}

void TournamentFinishUI::UpdatePlayerInfo(const PlayerProfileInfo* inProfile) {
    GetView().Item("pro").SetVisible(inProfile && inProfile->ProVersionUser());
}

void TournamentFinishUI::ShowOutcome() {
    const TournamentHistoryDetail& record = mTournamentHistoryDetail;
    const std::vector<WonReward> rewards = RewardsShown(record.WonRewards());
    // Winning is judged by the rewards left to show, not by the rank, and this one flag decides
    // the layout, the status text, the sparks and the sound.
    const bool hasWon = !rewards.empty();

    const ui::View view = GetView();
    view.Root().Set("hasWon", hasWon);
    view.Label("name").SetText(record.Name());
    view.Label("rank").SetText(text::Format("#{0}", record.Rank()));
    view.Label("score").SetText(std::to_string(record.Score()));
    view.Label("status").SetText(GetLocalizedString(hasWon ? "congratulations" : "hard_luck"));
    const std::string tickets = TicketRewardText(record, "tickets_earned");
    // Without tickets the line is only emptied, and keeps its room.
    view.Label("tickets").SetText(tickets);
    view.Item("tickets").Show();
    view.Item("miniMe").SetScale(tickets.empty() ? 1.25f : 1.15f);
    view.Item("noReward").SetVisible(!hasWon);
    view.Item("rewardPanels").SetVisible(hasWon);
    view.Template("rewardPanel")
        .Fill(view.Item("rewardPanels"), static_cast<int>(rewards.size()),
              [&](ui::View& panel, int index) { ShowRewardPanel(panel, rewards[index]); });
    ShowHeadline(rewards);
    OfferCoupons(rewards);
    ShowSparks(GetView(), hasWon);
    if (hasWon) Sounds().PlaySFX(SDKAudioClipType::eWin);
}

void TournamentFinishUI::ShowHeadline(const std::vector<WonReward>& inRewards) {
    const ui::View headline = GetView().Part("headline");
    ShowRewards(headline, inRewards, "0", [](const WonReward& reward) { return VoucherName(reward.RewardType()); });
    // This has to follow ShowRewards, as it writes over the first slot to give the "0" a currency:
    // the prize pool's, or the special pool's where the first has none.
    if (inRewards.empty()) {
        const VirtualCurrency pool = mTournamentHistoryDetail.PrizePoolType();
        ShowReward(headline.Part("first"), pool != eNone ? pool : mTournamentHistoryDetail.SpecialPrizePoolType(), "0");
    }
    // The panels below name the coupons, so the headline counts them.
    for (std::size_t index = 0; index < inRewards.size(); ++index) {
        // Also after ShowRewards, whose text it replaces. The list holds two rewards at most, so
        // index 1 is the last and "second" is the right slot for it.
        if (inRewards[index].RewardType() != eCoupons) continue;
        const ui::View slot = headline.Part(index == 0 ? "first" : "second");
        slot.Label("amount").SetText(PlainAmount(inRewards[index].Amount()));
        slot.Root().Set("named", false);
    }
}

void TournamentFinishUI::OfferCoupons(const std::vector<WonReward>& inRewards) {
    const auto coupons = std::ranges::find(inRewards, eCoupons, &WonReward::mRewardType);
    const bool hasCoupons = coupons != inRewards.end();
    // Passing false also makes the collect button visible, so the hiding for a result without
    // coupons must come after this call.
    showCouponsCollected(hasCoupons && mTournamentHistoryDetail.ClaimedCoupon());
    if (!hasCoupons) return GetView().Item("collect").Hide();
    // Kept for the collect button, which is only offered once these are filled. The count is at
    // least 1, so an amount that truncates to 0 still asks for one coupon.
    mCouponDetails = {.mPartnerID = static_cast<std::uint32_t>(coupons->CouponPartner()),
                      .mTierID = static_cast<std::uint32_t>(coupons->Tier()),
                      .mID = mTournamentHistoryDetail.Id(),
                      .mCouponsCount = static_cast<std::uint32_t>(std::max(Truncate<int>(coupons->Amount()), 1))};
}

void TournamentFinishUI::showCouponsCollected(bool inCollected) {
    // The button and the "ended" item go together and "collected" takes the place of both, so a
    // result without coupons shows "ended" as well.
    GetView().Item("collect").SetVisible(!inCollected);
    GetView().Item("collected").SetVisible(inCollected);
    GetView().Item("ended").SetVisible(!inCollected);
}

void TournamentFinishUI::OnClickHome() {
    PlayTap();
    // Home and back send the same coupon flag; the first field alone tells the receiver which of
    // them was pressed.
    CloseWith(TournamentFinishUIFeedback{true, mCouponsExistAndClaimed});
}

void TournamentFinishUI::OnClickClose() {
    PlayBack();
    CloseWith(TournamentFinishUIFeedback{false, mCouponsExistAndClaimed});
}

void TournamentFinishUI::OnClickCollectCoupons() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eSelectCouponsUI, mCouponDetails);
}

void TournamentFinishUI::OnClickPrizeBreakup() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::ePrizeBreakupUI, mTournamentHistoryDetail);
}

void TournamentFinishUI::OnClickLeaderboard() {
    PlayTap();
    const TournamentHistoryDetail& record = mTournamentHistoryDetail;
    // The record has the rank, score and rewards but the name and picture come from the profile.
    // Without a loaded profile a default one stands in, so the leaderboard still opens with the
    // player's account and result.
    const PlayerProfileInfo profile = Host().PlayerProfile() ? *Host().PlayerProfile() : PlayerProfileInfo();
    const LeaderboardElementWinners me{
        {SDK().AccountId(), profile.Name(), profile.PicHash(), profile.PicURL(), record.Rank(), record.Score()},
        record.WonRewards()};
    Host().DisplayUI(UserinterfaceType::eFullLeaderboardUI,
                     TournamentGlobalLeaderboardUIData{TournamentBasicDetails(record), me, true});
}

}  // namespace wb::platform
