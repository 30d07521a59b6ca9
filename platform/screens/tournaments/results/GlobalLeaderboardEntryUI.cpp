#include "platform/screens/tournaments/results/GlobalLeaderboardEntryUI.h"

#include <algorithm>

#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {
namespace {

constexpr std::int64_t kFirstLongRank = 100'000;  // the first with more digits than the rank's column holds

}  // namespace

void GlobalLeaderboardEntryUI::Initialize(const LeaderboardElement* inElement, bool isCurrentPlayer,
                                          std::span<const WonReward> inRewards, bool inFake) {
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

}  // namespace wb::platform
