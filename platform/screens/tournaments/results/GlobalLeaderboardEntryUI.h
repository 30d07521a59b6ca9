#pragma once

#include <span>

#include "platform/screens/tournaments/results/LeaderboardRow.h"

namespace wb::platform {

/// A row of the whole leaderboard, and the player's own row that is pinned below it.
class GlobalLeaderboardEntryUI : public LeaderboardRow {
public:
    /// Without an element it is a placeholder; a fake one is a place that waits for a player.
    void Initialize(const LeaderboardElement* inElement, bool isCurrentPlayer, std::span<const WonReward> inRewards,
                    bool inFake);
};

}  // namespace wb::platform
