#pragma once

#include <string>

namespace wb::game {

enum class eChallengeMode { eChallengeMode_Send, eChallengeMode_Accept, eChallengeMode_UnKnown };

enum class eChallengeGameState {
    eChallengeGameState_None,
    eChallengeGameState_Pending,
    eChallengeGameState_Over,
    eChallengeGameState_UnKnown,
};

enum class eLastGameState { eLastGameState_UnKnown, eLastGameState_Won, eLastGameState_Lost, eLastGameState_Draw };

/// What stands between the player and one friend. Tallies and results are the challenger's, whichever of the two that
/// is.
struct ChallengeData {
    ChallengeData() = default;
    ChallengeData(std::string inName, std::string inFBID)
        : playerName(std::move(inName)), playerFBID(std::move(inFBID)) {}

    bool IsPending() const { return gameState == eChallengeGameState::eChallengeGameState_Pending; }

    std::string playerName;  // of the friend
    std::string playerFBID;  // of the friend
    std::string documentID;  // empty while the server has no record
    int challengeScore = 0;  // the score to beat
    int gamesWon = 0;
    int gamesLost = 0;
    bool hasDatabaseEntry = false;
    eChallengeGameState gameState = eChallengeGameState::eChallengeGameState_UnKnown;
    eChallengeMode challengeState = eChallengeMode::eChallengeMode_UnKnown;
    eLastGameState lastGameState = eLastGameState::eLastGameState_UnKnown;
    int lastGamePlyrScore = 0;
    int lastGameOppScore = 0;
    std::string lastUpdatedDate;
};

}  // namespace wb::game
