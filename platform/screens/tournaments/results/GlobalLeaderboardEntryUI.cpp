#include "platform/screens/tournaments/results/GlobalLeaderboardEntryUI.h"

#include <algorithm>
#include <tuple>

#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {
namespace {

constexpr std::int64_t kFirstLongRank = 100'000;  // the first with more digits than the rank's column holds

bool IsSameElement(const LeaderboardElement& a, const LeaderboardElement& b) {
    const auto fields = [](const LeaderboardElement& e) {
        return std::tie(e.mId, e.mName, e.mPicHash, e.mPicUrl, e.mRank, e.mScore, e.mFakeEntry, e.mProVersionUser,
                        e.mOfficial);
    };
    return fields(a) == fields(b);
}

}  // namespace

void GlobalLeaderboardEntryUI::Initialize(const LeaderboardElement* inElement, bool isCurrentPlayer,
                                          std::span<const WonReward> inRewards, bool inFake) {
    // A page that arrives fills every row in sight again, most of them with what they already show.
    if (IsFilledWith(inElement, isCurrentPlayer, inRewards, inFake)) return;
    mFilling = Filling{SDK().CurrentLanguage(), inElement ? std::optional(*inElement) : std::nullopt, isCurrentPlayer,
                       std::vector(inRewards.begin(), inRewards.end()), inFake};

    ShowPlayer(inElement, isCurrentPlayer);
    const ui::View view = GetView();
    if (inFake) view.Label("name").SetText(GetLocalizedString("frst_trn_wait_op"));
    const bool isRanked = inElement && inElement->Rank() > 0;
    view.Label("rank").SetText(inElement ? text::Format("# {0}", inElement->Rank()) : "# ---");
    view.Root().Set("podium", isRanked && inElement->Rank() <= 3);
    view.Root().Set("longRank", isRanked && inElement->Rank() >= kFirstLongRank);

    // Only the first reward of no kind is dropped; one after it still takes its slot, without a picture.
    std::vector<WonReward> rewards(inRewards.begin(), inRewards.end());
    const auto none = std::ranges::find(rewards, VirtualCurrency::eNone, &WonReward::mRewardType);
    if (none != rewards.end()) rewards.erase(none);
    ShowRewards(view.Part("rewards"), rewards, inElement ? "0" : "---",
                [](const WonReward& reward) { return VoucherName(reward.RewardType()); });
}

bool GlobalLeaderboardEntryUI::IsFilledWith(const LeaderboardElement* inElement, bool isCurrentPlayer,
                                            std::span<const WonReward> inRewards, bool inFake) const {
    if (!mFilling || mFilling->mLanguage != SDK().CurrentLanguage() || mFilling->mIsCurrentPlayer != isCurrentPlayer ||
        mFilling->mFake != inFake || !std::ranges::equal(mFilling->mRewards, inRewards) ||
        mFilling->mElement.has_value() != (inElement != nullptr)) {
        return false;
    }
    if (!inElement) return true;
    // A picture that could not be had is asked for again, as filling the row anew would.
    return IsSameElement(*mFilling->mElement, *inElement) && !IsPictureMissing();
}

}  // namespace wb::platform
