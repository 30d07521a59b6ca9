#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/legacy/ChallengeData.h"

namespace wb::game {

/// How the player stands with one friend, from the two records that the pair may have.
struct ChallengeHistory {
    ChallengeHistory() = default;
    /// `received` is the friend's challenge to the player, or null.
    ChallengeHistory(const ChallengeData& sent, const ChallengeData* received);

    bool CanShareLastStatus() const { return hasWonLastGame && oppLastScore < playerLastScore; }

    std::int64_t totalGamesWon = 0;
    std::int64_t totalGamesLost = 0;
    bool hasWonLastGame = false;
    int playerLastScore = 0;  // both are kept only for a win
    int oppLastScore = 0;
    std::string lastSession;  // in words; empty when they have not raced
};

/// Compares two of the server's times. Whatever cannot be told apart counts for the player.
bool isMineIsLatestTime(std::string_view inPlayerTime, std::string_view inOppTime);

}  // namespace wb::game
