#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/tournaments/results/LeaderboardRow.h"

namespace wb::platform {

/// A row of the whole leaderboard, and the player's own row that is pinned below it.
class GlobalLeaderboardEntryUI : public LeaderboardRow {
public:
    /// Without an element it is a placeholder; a fake one is a place that waits for a player.
    void Initialize(const LeaderboardElement* inElement, bool isCurrentPlayer, std::span<const WonReward> inRewards,
                    bool inFake);

private:
    /// What the row was last filled with, and in which language.
    struct Filling {
        std::string mLanguage;
        std::optional<LeaderboardElement> mElement;
        bool mIsCurrentPlayer = false;
        std::vector<WonReward> mRewards;
        bool mFake = false;
    };

    bool IsFilledWith(const LeaderboardElement* inElement, bool isCurrentPlayer, std::span<const WonReward> inRewards,
                      bool inFake) const;

    std::optional<Filling> mFilling;
};

}  // namespace wb::platform
