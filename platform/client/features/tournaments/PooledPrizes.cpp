/*
 * Turns the entries of a pooled tournament into cash per rank. The constructor works out the pool
 * and the number of winners, picks the shares for the stage count and walks them from rank 1 on,
 * handing each range to AddStage. The other public methods read the finished stages and change
 * nothing.
 */
#include "platform/client/features/tournaments/PooledPrizes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/client/core/config/SettingsTables.h"
#include "platform/client/features/Truncate.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {
namespace {

// Relies on AddStage giving a stage exactly one reward.
double Amount(const TournamentCombinedRewardDistribution& inStage) {
    return inStage.mWonRewards.front().mAmount;
}

std::span<const RankDistrubution> SharesFor(int inStageCount, const std::vector<StageInfo>& inStageSets) {
    if (inStageSets.empty()) return {};
    // A stage count of 5 with 3 sets uses the third set and at most 3 of its shares; a count of 0
    // uses the last set.
    const std::size_t count =
        inStageCount <= 0 ? inStageSets.size() : std::min<std::size_t>(inStageCount, inStageSets.size());
    const std::span shares = inStageSets[count - 1].RankDist();
    return shares.first(std::min(count, shares.size()));
}

}  // namespace

PooledPrizes::PooledPrizes(const TournamentBasicDetails& inTournament, int inParticipants,
                           const std::vector<StageInfo>& inStageSets)
    : mParticipants(inParticipants) {
    const std::int64_t players =
        inParticipants < 1 ? 1 : std::min<std::int64_t>(inParticipants, inTournament.TotalParticipatesCount());
    const float keptShare = 1 + inTournament.TableFees() / -100;
    const auto pool = static_cast<float>(inTournament.EntryCount() * static_cast<double>(players) * keptShare);
    const float winners = inTournament.WinningPercentage() / 100 * static_cast<float>(players);

    int lastRank = 0;
    for (const RankDistrubution& share : SharesFor(inTournament.GetNumberOfStagesForTournament(players), inStageSets)) {
        // The next first rank would overflow.
        if (lastRank == std::numeric_limits<int>::max()) break;
        const int firstRank = lastRank + 1;
        // PrizeDist is cumulative: with 8 winners, 0.25 and 1 give ranks 1 to 2 and 3 to 8. If
        // each stage gets half of a pool of 120, they pay 30 and 10 per rank. The lower bound
        // leaves a stage at least one rank, so the division below is never by zero.
        lastRank = std::max(Truncate<int>(std::floor(winners * share.PrizeDist())), firstRank);
        AddStage(firstRank, lastRank,
                 std::round(share.RankDist() * pool / static_cast<float>(lastRank - firstRank + 1)));
    }
}

void PooledPrizes::AddStage(int inFirstRank, int inLastRank, double inAmount) {
    // Neighbours with equal amounts become one stage, which needs the calls to come in rank order.
    if (!mStages.empty() && Amount(mStages.back()) == inAmount) {
        mStages.back().mMaxRange = inLastRank;
    } else {
        mStages.push_back({inFirstRank, inLastRank, {{VirtualCurrency::eCash, inAmount}}});
    }
}

int PooledPrizes::Total() const {
    int total = 0;
    for (const auto& stage : mStages) {
        // The running total is rounded after each stage, not once at the end.
        const auto paid = static_cast<float>(Amount(stage) * (stage.mMaxRange - stage.mMinRange + 1));
        total = Truncate<int>(std::round(paid + static_cast<float>(total)));
    }
    return total;
}

int PooledPrizes::CashForRank(std::int64_t inRank) const {
    for (const auto& stage : mStages) {
        if (stage.Contains(inRank)) return Truncate<int>(Amount(stage));
    }
    return 0;
}

int PooledPrizes::PercentageOfWinners() const {
    if (mStages.empty() || mParticipants <= 0) return 0;
    return Truncate<int>(static_cast<float>(mStages.back().mMaxRange) / static_cast<float>(mParticipants) * 100);
}

}  // namespace wb::platform
