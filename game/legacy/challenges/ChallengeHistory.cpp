/*
 * Works out the player's standing with a friend from up to two records, each written from its
 * challenger's side. The constructor adds up both records with the received one mirrored, then
 * takes the last result from the newer one. `isMineIsLatestTime` picks that record by comparing
 * the times part by part.
 */
#include "game/legacy/challenges/ChallengeHistory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Text.h"

namespace wb::game {
namespace {

std::vector<std::string> PartsOf(std::string_view time) {
    std::string text(time);
    // Brings all separators down to one, so that a single split will do: "03:04:05Z" becomes
    // "03-04-05-".
    std::ranges::replace_if(
        text, [](char each) { return std::string_view("T:Z.").find(each) != std::string_view::npos; }, '-');
    return text::Split(text, '-');
}

}  // namespace

// In the received record the friend is the challenger, so its losses are the player's wins. With 3
// won and 1 lost in `sent`, and 2 won and 4 lost in `received`, the totals are 7 won and 3 lost.
// The sums are made in 64 bits.
ChallengeHistory::ChallengeHistory(const ChallengeData& sent, const ChallengeData* received)
    : totalGamesWon(std::int64_t{sent.gamesWon} + (received ? received->gamesLost : 0)),
      totalGamesLost(std::int64_t{sent.gamesLost} + (received ? received->gamesWon : 0)) {
    using enum eLastGameState;
    const bool wasSent = !received || isMineIsLatestTime(sent.lastUpdatedDate, received->lastUpdatedDate);
    const ChallengeData& last = wasSent ? sent : *received;
    const eLastGameState result = last.lastGameState;  // the challenger's
    // Any other state means there is no finished race to tell of; `lastSession` stays empty and
    // the scores stay 0.
    if (result != eLastGameState_Won && result != eLastGameState_Lost && result != eLastGameState_Draw) return;

    hasWonLastGame = result == (wasSent ? eLastGameState_Won : eLastGameState_Lost);
    const char* outcome = hasWonLastGame ? "won" : result == eLastGameState_Draw ? "draw" : "lost";
    lastSession = fmt::format("challenge {}: {}", wasSent ? "sent" : "received", outcome);
    if (!hasWonLastGame) return;
    // The scores are mirrored like the result: a received record with 500 for its player and 800
    // for its opponent gives the player 800 and the friend 500.
    playerLastScore = wasSent ? last.lastGamePlyrScore : last.lastGameOppScore;
    oppLastScore = wasSent ? last.lastGameOppScore : last.lastGamePlyrScore;
}

bool isMineIsLatestTime(std::string_view inPlayerTime, std::string_view inOppTime) {
    // A missing time counts as the older one; if both are missing, the player's is taken.
    if (inPlayerTime.empty() || inOppTime.empty()) return inOppTime.empty();
    const std::vector<std::string> mine = PartsOf(inPlayerTime), theirs = PartsOf(inOppTime);
    if (mine.size() != theirs.size()) return true;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto own = text::ParseInt64(mine[i]), other = text::ParseInt64(theirs[i]);
        // The first part that differs decides, compared as a number: 12:30:05 is later than
        // 12:09:50 because 30 > 9. Parts that do not parse on both sides are skipped.
        if (own && other && *own != *other) return *own > *other;
    }
    return true;
}

}  // namespace wb::game
