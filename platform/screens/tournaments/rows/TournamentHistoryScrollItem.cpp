#include "platform/screens/tournaments/rows/TournamentHistoryScrollItem.h"

#include <algorithm>

#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/TournamentPayloads.h"

namespace wb::platform {
namespace {

using enum StatusForTournament;

constexpr std::size_t kRewardSlots = 2;

std::string RewardNote(const WonReward& inReward) {
    return VoucherName(inReward.RewardType());
}

/// A won coupon is named with its tier.
std::string WonRewardText(const WonReward& inReward) {
    if (inReward.RewardType() != VirtualCurrency::eCoupons) return RewardText(inReward);
    return CurrencyName(VirtualCurrency::eCoupons) + " (" + TierDescription(inReward) + ")";
}

/// What a finished row shows in its two slots; no notice where rewards remain that it does not show.
struct FinishedRewards {
    std::vector<WonReward> mShown;
    std::vector<std::string> mTexts;        // where they differ from the usual amount or name
    std::optional<WonReward> mPooledShare;  // always in the second slot
    // A share that takes the place of a special prize keeps that prize's separator and voucher name.
    bool mPooledKeepsSeparator = false;
    std::string mPooledNote;
    bool mShowsNotice = false;
};

/// Only the first reward of no kind is dropped. The second slot shows only beside the first, so a first reward
/// that is not worth showing hides the row's rewards and its notice alike.
FinishedRewards WonRewardsShown(std::vector<WonReward> inRewards) {
    const auto none = std::ranges::find(inRewards, VirtualCurrency::eNone, &WonReward::mRewardType);
    if (none != inRewards.end()) inRewards.erase(none);
    if (inRewards.empty()) return {.mShowsNotice = true};
    FinishedRewards result;
    if (!IsWorthShowing(inRewards[0])) return result;
    for (std::size_t index = 0; index < std::min(inRewards.size(), kRewardSlots); ++index) {
        if (index > 0 && !IsWorthShowing(inRewards[index])) break;
        result.mShown.push_back(inRewards[index]);
        result.mTexts.push_back(WonRewardText(inRewards[index]));
    }
    return result;
}

/// Until the results are out, the present rank stands in for them: its prize, its special prize, and in a pooled
/// tournament its share of the pool, which takes the second slot.
FinishedRewards RankRewardsShown(const TournamentHistoryDetail& inRecord) {
    const PrizesOfRank prizes = PrizesOf(TournamentBasicDetails(inRecord), inRecord.Rank());
    const auto kind = [](const WonReward& reward) { return reward.RewardType(); };
    FinishedRewards result;
    const VirtualCurrency normal = kind(prizes.mNormal);
    if (normal == VirtualCurrency::eRealWorldGoodie ||
        (normal != VirtualCurrency::eNone && prizes.mNormal.Amount() > 0)) {
        // A rank's own prize shows its amount, a coupon too, with the voucher's name beneath and no tier.
        WonReward shown = prizes.mNormal;
        shown.mTier = 0;
        result.mShown.push_back(shown);
        result.mTexts.push_back(normal == VirtualCurrency::eRealWorldGoodie ? RewardText(shown)
                                                                            : PlainAmount(shown.Amount()));
    }
    const VirtualCurrency special = kind(prizes.mSpecial);
    if ((special != VirtualCurrency::eNone && prizes.mSpecial.Amount() > 0) || special == VirtualCurrency::eCoupons ||
        special == VirtualCurrency::eRealWorldGoodie) {
        WonReward shown = prizes.mSpecial;
        shown.mTier = 0;  // a special coupon is named without its tier
        result.mShown.push_back(shown);
        result.mTexts.push_back(RewardText(shown));
    }
    if (prizes.mPooledCash > 0) {
        result.mPooledShare = WonReward{VirtualCurrency::eCash, static_cast<double>(prizes.mPooledCash)};
        if (result.mShown.size() == kRewardSlots) {
            result.mPooledKeepsSeparator = true;
            result.mPooledNote = RewardNote(result.mShown.back());
            result.mShown.pop_back();
            result.mTexts.pop_back();
        }
    }
    result.mShowsNotice = result.mShown.empty() && !result.mPooledShare;
    return result;
}

}  // namespace

void TournamentHistoryScrollItem::Bind(ui::View& view) {
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"), RemotePicture::Waiting::eHiddenKeepsLast);
    mTimerText = view.Label("timer");
    mCollectCouponsItem = view.Item("collect");
    view.Button(".").OnClick(this, &TournamentHistoryScrollItem::OnClickMainItem);
    view.Button("play").OnClick(this, &TournamentHistoryScrollItem::OnClickPlay);
}

void TournamentHistoryScrollItem::Initialize(const TournamentHistoryDetail& inRecord, const BasicGameDetails* inGame,
                                             Handle<ITournamentHistoryList> inParent) {
    mTournamentHistoryDetails = inRecord;
    mParent = inParent;
    mGameDetails.reset();
    if (const BasicGameDetails* game = Host().GameDetail() ? Host().GameDetail() : inGame) GameDetailUpdate(*game);
    Fill();
}

// A collapsed section's rows are inactive, and their countdowns stand still.
void TournamentHistoryScrollItem::OnEnabled() {
    StartCountdown();
}

HistorySection TournamentHistoryScrollItem::Section() const {
    if (tStatus == eYetToStart) return HistorySection::eYetToStart;
    return tStatus == eOngoingRegistered ? HistorySection::eLive : HistorySection::eCompleted;
}

void TournamentHistoryScrollItem::Fill() {
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    const TournamentState state = TournamentState::Of(TournamentBasicDetails(record), SDK().CurrentTime());
    const bool isFinished = !state.IsEntered();

    const ui::View view = GetView();
    view.Label("name").SetText(record.Name());
    view.Label("rank").SetText(text::Format("# {0}", record.Rank()));
    view.Label("dates").SetText(FormatDate(record.StartDate(), "ddMMM HH:mm") + "  <sprite=0>  " +
                                FormatDate(record.EndDate(), "ddMMM HH:mm"));
    ShowEntryFee();
    ShowPrizePool(view.Part("pool"), record);
    view.Root().Set("finished", isFinished);
    view.Root().Set("urgent", state.mIsUrgent);
    view.Item("live").SetVisible(state.mIsLive);
    view.Item("play").SetVisible(!isFinished);
    view.Item("outcome").SetVisible(isFinished);
    mCollectCouponsItem->Hide();
    if (isFinished) {
        ShowFinished();
    } else {
        ShowRunning(state);
    }

    view.Root().Show();
    StartCountdown();
    if (mParent) mParent->FileRow(*this);
}

void TournamentHistoryScrollItem::GameDetailUpdate(const BasicGameDetails& inGame) {
    mGameDetails = inGame;
    GetView().Label("game").SetText(inGame.GameName());
    mGameIcon.Load(inGame.GameIconLink(), inGame.GameIconHash(), RemotePicture::Cache::eKept);
}

void TournamentHistoryScrollItem::ShowRunning(const TournamentState& inState) {
    tStatus = inState.mStatus;
    GetView().Label("timerCaption").SetText(GetLocalizedString(inState.mCaptionKey) + ":");
    GetView().Label("play").SetText(GetLocalizedString(inState.mIsLive ? "btn_play" : "btn_joined"));
}

void TournamentHistoryScrollItem::ShowFinished() {
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    tStatus = record.IsRewarded() && !record.IsRefunded() ? eCompleted : eNone;
    const ui::View view = GetView();
    view.Label("timerCaption").SetText(GetLocalizedString("status"));
    mTimerText->SetText(GetLocalizedString(record.IsRefunded() ? "trn_refund" : "trn_end"));

    FinishedRewards rewards{.mShowsNotice = true};
    std::string_view notice = record.EntryCount() != 0 ? "trn_cancel_refund" : "trn_cancel_free";
    if (!record.IsRefunded()) {
        rewards = record.IsRewarded() ? WonRewardsShown(record.WonRewards()) : RankRewardsShown(record);
        notice = "trn_no_reward";
    }
    // Rewards that are there but not shown leave the whole panel out, notice and all.
    view.Item("outcome").SetVisible(rewards.mShowsNotice || !rewards.mShown.empty() || rewards.mPooledShare);
    view.Root().Set("hasWon", !rewards.mShowsNotice);
    view.Item("won").SetVisible(!rewards.mShowsNotice);
    view.Item("won/rewards").SetVisible(!rewards.mShown.empty() || rewards.mPooledShare);
    ShowOrHide(view.Label("notice"), rewards.mShowsNotice ? GetLocalizedString(notice) : "");
    ShowWonRewards(rewards.mShown, rewards.mTexts);
    if (rewards.mPooledShare) {
        ShowPooledShare(*rewards.mPooledShare, !rewards.mShown.empty(), rewards.mPooledKeepsSeparator,
                        rewards.mPooledNote);
    }
}

/// The share of a pooled prize stands in the second slot, beside whatever the first holds; it brings no separator
/// of its own.
void TournamentHistoryScrollItem::ShowPooledShare(const WonReward& inShare, bool inHasFirst, bool inKeepsSeparator,
                                                  const std::string& inNote) {
    const ui::View pair = GetView().Part("rewards");
    pair.Item("first").SetVisible(inHasFirst);
    pair.Item("second").Show();
    pair.Root().Set("both", inKeepsSeparator);
    ShowReward(pair.Part("second"), inShare.RewardType(), RewardText(inShare), inNote);
}

void TournamentHistoryScrollItem::ShowWonRewards(const std::vector<WonReward>& inRewards,
                                                 const std::vector<std::string>& inTexts) {
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    GetView().Label("wonCaption").SetText(GetLocalizedString(record.IsRewarded() ? "you_won" : "you_can_win"));
    ShowRewards(GetView().Part("rewards"), inRewards, {}, RewardNote, inTexts);
    const bool hasCoupons = std::ranges::count(inRewards, VirtualCurrency::eCoupons, &WonReward::mRewardType) > 0;
    mCollectCouponsItem->SetVisible(hasCoupons && record.IsRewarded() && !record.ClaimedCoupon());
}

void TournamentHistoryScrollItem::ShowEntryFee() {
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    const bool hasFee = record.EntryCount() > 0;
    GetView().Label("fee").SetText(hasFee ? text::ToString(record.EntryCount()) : GetLocalizedString("free"));
    ui::Image& icon = GetView().Image("fee/icon");
    icon.SetVisible(record.EntryCount() != 0);
    ShowFeeIcon(icon, record.EntryType(), HexToColor("105C9A"));
}

void TournamentHistoryScrollItem::StartCountdown() {
    if (Section() == HistorySection::eCompleted) return mCountdown.Stop();
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    const DateTime change = tStatus == eYetToStart ? record.StartDate() : record.EndDate();
    mCountdown.Start(*this, change - SDK().CurrentTime(), *mTimerText, [this] { OnCountdownEnded(); });
}

void TournamentHistoryScrollItem::OnCountdownEnded() {
    Fill();
    if (mParent) mParent->OnRowChangedSection();
}

void TournamentHistoryScrollItem::OnClickMainItem() {
    if (!IsOnTopScreen(Owner())) return;
    PlayTap();
    const TournamentHistoryDetail& record = mTournamentHistoryDetails;
    if (tStatus == eOngoingRegistered) {
        const TournamentBasicDetails tournament(record);
        Host().SetActiveTournament(&tournament);
        Host().DisplayUI(UserinterfaceType::eTournamentResultUIFromHistory,
                         TournamentResultUIData{.mID = record.Id(), .mTournamentDetails = tournament});
    } else if (tStatus == eYetToStart) {
        Host().DisplayUI(UserinterfaceType::eTournamentDetailsUI, DataHolder{record.Id(), mGameDetails});
    } else if (tStatus == eCompleted) {
        Host().DisplayUI(UserinterfaceType::eTournamentEndUI, record);
    }
}

void TournamentHistoryScrollItem::OnClickPlay() {
    if (tStatus != eOngoingRegistered) return OnClickMainItem();
    PlayTap();
    PlayTournament(TournamentBasicDetails(mTournamentHistoryDetails));
}

}  // namespace wb::platform
