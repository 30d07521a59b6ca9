#include "platform/screens/tournaments/results/MiniatureLeaderboardEntry.h"

#include <algorithm>

#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

/// Less than one unit of the reward table's currency counts as nothing, which cash and token pools show as "0".
std::vector<WonReward> WinnablePrizes(const TournamentBasicDetails& inTournament, std::int64_t inRank) {
    std::vector<WonReward> prizes = RewardsOfRank(inTournament, inRank);
    if (IsPooled(inTournament)) return prizes;
    if (inTournament.WonType(inRank) != eNone && inTournament.WonAmount(inRank) < 1) prizes.erase(prizes.begin());
    const VirtualCurrency pool = inTournament.PrizePoolType();
    if (prizes.empty() && (pool == eCash || pool == eRallToken)) prizes.push_back({pool, 0});
    return prizes;
}

}  // namespace

void MiniatureLeaderboardEntry::Initialize(const LeaderboardElement& element,
                                           const TournamentBasicDetails& tournament) {
    ShowPlayer(&element, isCurrentUserPlacement);
    ShowOrHide(GetView().Label("rank"), element.Rank() > 0 ? text::Format("#{0}", element.Rank()) : "");
    ShowPrizes(element.Rank(), tournament);

    GetView().Item("online").Hide();
    Host().OnPlayerOnlineStatusUpdate.Add(this, &MiniatureLeaderboardEntry::PlayersOnlineStatusUpdate);
    if (!element.PlayerAccountId().empty()) SDK().OnlineStatus().CheckOnlineStatus({element.PlayerAccountId()});
}

void MiniatureLeaderboardEntry::ShowPrizes(std::int64_t inRank, const TournamentBasicDetails& inTournament) {
    const auto prizes = inRank > 0 ? WinnablePrizes(inTournament, inRank) : std::vector<WonReward>();
    GetView().Item("youCanWin").SetVisible(isCurrentUserPlacement && !prizes.empty());
    ShowRewards(GetView().Part("rewards"), prizes, {}, TierDescription);
}

void MiniatureLeaderboardEntry::PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers) {
    const auto player = std::ranges::find(inPlayers, mElement->PlayerAccountId(), &PlayerOnlineStatusDetail::mID);
    if (player != inPlayers.end()) GetView().Item("online").SetVisible(SDK().OnlineStatus().IsOnline(&*player));
}

}  // namespace wb::platform
