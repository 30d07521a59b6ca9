#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/client/features/tournaments/RewardRecords.h"

namespace wb::platform {

struct StageInfo;
struct TournamentBasicDetails;

/// The prize table of a pooled tournament at one number of participants. The server pays by the same
/// single-precision steps, so none of them may be reordered or widened.
class PooledPrizes {
public:
    /// `inStageSets[n - 1]` shares the pool out over n stages. Tables that are too short give fewer stages, or none.
    PooledPrizes(const TournamentBasicDetails& inTournament, int inParticipants,
                 const std::vector<StageInfo>& inStageSets);

    /// In order of rank, each with one cash reward.
    const std::vector<TournamentCombinedRewardDistribution>& Stages() const { return mStages; }
    int Total() const;
    int CashForRank(std::int64_t inRank) const;
    /// 0 without participants.
    int PercentageOfWinners() const;

private:
    void AddStage(int inFirstRank, int inLastRank, double inAmount);

    std::vector<TournamentCombinedRewardDistribution> mStages;
    int mParticipants;
};

}  // namespace wb::platform
