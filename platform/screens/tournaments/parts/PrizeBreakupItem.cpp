/*
 * Turns groups of prizes into rows, one for each range of ranks. ShowPrizeRows hides the rows and
 * takes the next one for each group; InitializeCombined then writes the ranks, passes the prizes
 * to ShowPrizes and marks the player's own row. A row can be filled again, so a filling also
 * clears the texts and flags that do not apply to it.
 */
#include "platform/screens/tournaments/parts/PrizeBreakupItem.h"

#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {
namespace {

/// A row counts every prize but coupons, goodies included, and names coupons by their currency.
std::string PrizeCount(const WonReward& inReward) {
    if (inReward.RewardType() == VirtualCurrency::eCoupons) return CurrencyName(VirtualCurrency::eCoupons);
    return PlainAmount(inReward.Amount());
}

/// The first two prizes. One tier line serves the row: the first prize's, else the second's.
void ShowPrizes(const ui::View& inView, std::span<const WonReward> inRewards) {
    if (inRewards.empty()) {
        ShowReward(inView.Part("first"), VirtualCurrency::eNone, "--");
    } else {
        ShowReward(inView.Part("first"), inRewards[0].RewardType(), PrizeCount(inRewards[0]),
                   TierDescription(inRewards[0]));
    }
    const bool hasSecond = inRewards.size() > 1;
    inView.Item("second").SetVisible(hasSecond);
    inView.Root().Set("both", hasSecond);
    // Past this point two prizes exist, which the reads of index 0 and 1 below rely on; a third is
    // not looked at.
    if (!hasSecond) return;
    const bool isTierShown = !TierDescription(inRewards[0]).empty();
    ShowReward(inView.Part("second"), inRewards[1].RewardType(), PrizeCount(inRewards[1]),
               isTierShown ? std::string() : TierDescription(inRewards[1]));
}

}  // namespace

void PrizeBreakupItem::InitializeCombined(const TournamentCombinedRewardDistribution& inGroup, std::int64_t inOwnRank) {
    const ui::View view = GetView();
    // A range from 5 to 5 uses the short pattern and ends in "5", ignoring the third argument; 4
    // to 10 ends in "4 - 10".
    const char* pattern = inGroup.MinRange() == inGroup.MaxRange() ? "{0} {1}" : "{0} {1} - {2}";
    view.Label("rank").SetText(
        text::Format(pattern, GetLocalizedString("rank"), inGroup.MinRange(), inGroup.MaxRange()));
    ShowPrizes(view.Part("rewards"), inGroup.WonRewards());

    const bool isOwn = inGroup.Contains(inOwnRank);
    ShowOrHide(view.Label("myRank"),
               isOwn ? text::Format("{0} : #{1}", GetLocalizedString("your_rank"), inOwnRank) : "");
    view.Root().Set("own", isOwn);
    // Without prizes the row reports 0, so even the group that starts at rank 1 is not taken for a
    // first place.
    view.Root().Set("firstRank", inGroup.WonRewards().empty() ? 0 : inGroup.MinRange());
}

void ShowPrizeRows(ui::Rows<PrizeBreakupItem>& ioRows, const PrizeGroups& inGroups, std::int64_t inOwnRank) {
    ioRows.HideAll();
    for (const auto& group : inGroups) ioRows.Next().InitializeCombined(group, inOwnRank);
}

}  // namespace wb::platform
