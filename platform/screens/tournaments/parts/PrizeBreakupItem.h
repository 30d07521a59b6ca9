#pragma once

#include <cstdint>

#include "engine/ui/Rows.h"
#include "platform/screens/tournaments/Prizes.h"

namespace wb::platform {

/// A range of ranks and what each of them wins.
class PrizeBreakupItem : public ui::Controller {
public:
    static constexpr std::int64_t kNoRank = -1;

    /// The row is marked as the player's when the range holds `inOwnRank`.
    void InitializeCombined(const TournamentCombinedRewardDistribution& inGroup, std::int64_t inOwnRank);
};

/// Makes the rows show exactly these groups.
void ShowPrizeRows(ui::Rows<PrizeBreakupItem>& ioRows, const PrizeGroups& inGroups,
                   std::int64_t inOwnRank = PrizeBreakupItem::kNoRank);

}  // namespace wb::platform
