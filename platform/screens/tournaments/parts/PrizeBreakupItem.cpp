#include "platform/screens/tournaments/parts/PrizeBreakupItem.h"

#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

void PrizeBreakupItem::InitializeCombined(const TournamentCombinedRewardDistribution& inGroup, std::int64_t inOwnRank) {
    const ui::View view = GetView();
    const char* pattern = inGroup.MinRange() == inGroup.MaxRange() ? "{0} {1}" : "{0} {1} - {2}";
    view.Label("rank").SetText(
        text::Format(pattern, GetLocalizedString("rank"), inGroup.MinRange(), inGroup.MaxRange()));
    ShowRewards(view.Part("rewards"), inGroup.WonRewards(), "--", TierDescription);

    const bool isOwn = inGroup.Contains(inOwnRank);
    ShowOrHide(view.Label("myRank"),
               isOwn ? text::Format("{0} : #{1}", GetLocalizedString("your_rank"), inOwnRank) : "");
    view.Root().Set("own", isOwn);
    view.Root().Set("firstRank", inGroup.WonRewards().empty() ? 0 : inGroup.MinRange());
}

void ShowPrizeRows(ui::Rows<PrizeBreakupItem>& ioRows, const PrizeGroups& inGroups, std::int64_t inOwnRank) {
    ioRows.HideAll();
    for (const auto& group : inGroups) ioRows.Next().InitializeCombined(group, inOwnRank);
}

}  // namespace wb::platform
