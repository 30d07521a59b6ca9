/*
 * Turns both players' statuses and scores into one ChallengeOutcome, and works out the two scores
 * to submit after a race against a bot. With an opponent, statuses decide first and scores only
 * when both have completed; without one, the player's own quit and then the history decide.
 */
#include "platform/screens/challenges/result/ChallengeOutcome.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace wb::platform {
namespace {

using enum ChallengeOutcome;
using enum PlayerChallengeStatus;

constexpr int kLeastBotDeficit = 5;
constexpr int kMostBotDeficit = 9;

ChallengeOutcome DecideAlone(const ChallengePlayer& inOwn, const std::optional<ChallengeHistory>& inHistory) {
    if (inOwn.ChallengeStatus() == eQuit) return eAloneAborted;
    if (!inHistory) return eAloneWaiting;
    if (inHistory->ChallengeStatus() == ChallengeState::eRefund) return eAloneRefunded;
    const bool isForfeited = inHistory->ChallengeStatus() == ChallengeState::eOverNoRefund || inOwn.Score() < 0;
    return isForfeited ? eAloneNotRefunded : eAloneWaiting;
}

}  // namespace

ChallengeOutcome DecideOutcome(const ChallengePlayer& inOwn, const ChallengePlayer* inOpponent,
                               const std::optional<ChallengeHistory>& inHistory) {
    if (!inOpponent) return DecideAlone(inOwn, inHistory);
    const PlayerChallengeStatus theirs = inOpponent->ChallengeStatus();
    if (inOwn.ChallengeStatus() == eQuit) {
        if (theirs == eQuit) return eBothAborted;
        return theirs == eCompleted ? eLost : eOwnAbort;
    }
    if (inOwn.ChallengeStatus() != eCompleted) return eStillRacing;
    if (theirs == eQuit) return eWon;
    if (theirs != eCompleted) return eWaiting;
    if (inOwn.Score() == inOpponent->Score()) return eTied;
    return inOwn.Score() > inOpponent->Score() ? eWon : eLost;
}

SubmittedScores ScoresAgainstBot(const ChallengeResultUIData& inRace) {
    const std::int64_t own = std::max<std::int64_t>(inRace.Score(), 1);
    std::int64_t bot = inRace.OpponentBotScore();
    const auto& points = inRace.PlayInfo();
    // A proposal holds only if it is above zero and below the player's score; otherwise the
    // next-to-last play record replaces it, so records of 10, 25 and 40 give 25.
    if ((bot >= own || bot <= 0) && points && points->size() >= 2) bot = (*points)[points->size() - 2].Score();
    // Keeps the bot from tying. At 1 against 1 the result falls below zero, and the return line
    // raises it to 0.
    if (bot == own) bot -= Random::Shared().Int(kLeastBotDeficit, kMostBotDeficit + 1);
    return {own, std::max<std::int64_t>(bot, 0)};
}

}  // namespace wb::platform
