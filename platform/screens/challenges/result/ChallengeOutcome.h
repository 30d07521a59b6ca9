#pragma once

#include <cstdint>

#include "platform/ui/payloads/ChallengePayloads.h"

namespace wb::platform {

/// How a challenge stands for this player.
enum class ChallengeOutcome {
    eStillRacing,
    eWon,
    eLost,
    eTied,
    eWaiting,  ///< For the opponent's score.
    eOwnAbort,
    eBothAborted,
    // Nobody has taken the other seat.
    eAloneWaiting,
    eAloneAborted,
    eAloneRefunded,
    eAloneNotRefunded,
};

ChallengeOutcome DecideOutcome(const ChallengePlayer& inOwn, const ChallengePlayer* inOpponent,
                               const std::optional<ChallengeHistory>& inHistory);

struct SubmittedScores {
    std::int64_t mOwn = 0;
    std::int64_t mOpponent = 0;
};

/// A bot does not race: its score is the game's proposal, or else comes from the player's own race. The server relies
/// on these rules.
SubmittedScores ScoresAgainstBot(const ChallengeResultUIData& inRace);

}  // namespace wb::platform
