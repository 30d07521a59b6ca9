#pragma once

#include <vector>

#include "platform/screens/tournaments/results/LeaderboardRow.h"

namespace wb::platform {

struct PlayerOnlineStatusDetail;

/// The player or a neighbour on a tournament's result, with what that rank can win.
class MiniatureLeaderboardEntry : public LeaderboardRow {
public:
    /// Before `Initialize`.
    void SetAsCurrentPlayer(bool set) { isCurrentUserPlacement = set; }
    void Initialize(const LeaderboardElement& element, const TournamentBasicDetails& tournament);

private:
    void ShowPrizes(std::int64_t inRank, const TournamentBasicDetails& inTournament);
    void PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers);

    bool isCurrentUserPlacement = false;
};

}  // namespace wb::platform
