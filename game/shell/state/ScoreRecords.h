#pragma once

#include <algorithm>

namespace wb::game {

/// What one run has earned.
struct SessionScore {
    float DistanceCovered = 0;  // metres
    int CoinsCollected = 0;
    int GemsCollected = 0;
    float Score = 0;
    int Bonus = 0;
};

/// The lifetime totals and the best run.
struct CumulativeScore {
    float TotalDistanceCovered = 0;  // metres
    int TotalCoinsCollected = 0;     // the coin balance
    int TotalGemsCollected = 0;      // the gem balance
    int SessionCount = 0;
    float MaxDistanceCoveredInSingleRun = -100;
    int MaxCoinsInSingleRun = 0;
    int MaxGemsInSingleRun = 0;
    float MaxScoreInSingleRun = 0;

    /// Gems are left alone: they go to the balance as they are picked up.
    void AddSessionToCumulativeScore(const SessionScore& lastSession) {
        ++SessionCount;
        TotalDistanceCovered += lastSession.DistanceCovered;
        TotalCoinsCollected += lastSession.CoinsCollected;
        MaxDistanceCoveredInSingleRun = std::max(MaxDistanceCoveredInSingleRun, lastSession.DistanceCovered);
        MaxScoreInSingleRun = std::max(MaxScoreInSingleRun, lastSession.Score);
        MaxCoinsInSingleRun = std::max(MaxCoinsInSingleRun, lastSession.CoinsCollected);
    }
};

}  // namespace wb::game
