#include "platform/screens/tournaments/results/MiniatureLeaderboardEntry.h"

#include <algorithm>
#include <cmath>

#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

/// Coupons go by their currency's name, and anything else by its amount.
std::string SpecialPrizeCount(const TournamentBasicDetails& inTournament, std::int64_t inRank) {
    if (inTournament.SpecialWonType(inRank) == eCoupons) return CurrencyName(eCoupons);
    return PlainAmount(inTournament.SpecialWonAmount(inRank));
}

/// The last coupon prize of the rank that has a tier described.
std::string CouponTierLine(const TournamentBasicDetails& inTournament, std::int64_t inRank) {
    std::string line;
    for (const WonReward& reward : inTournament.GetCombineRewards(inRank)) {
        if (std::string tier = TierDescription(reward); !tier.empty()) line = std::move(tier);
    }
    return line;
}

}  // namespace

void MiniatureLeaderboardEntry::Initialize(const LeaderboardElement& element,
                                           const TournamentBasicDetails& tournament) {
    ShowPlayer(&element, isCurrentUserPlacement);
    ShowOrHide(GetView().Label("rank"), element.Rank() > 0 ? text::Format("#{0}", element.Rank()) : "");
    ShowPrizes(element.Rank(), tournament);

    GetView().Item("online").Hide();
    Host().OnPlayerOnlineStatusUpdate.Add(this, &MiniatureLeaderboardEntry::PlayersOnlineStatusUpdate);
    SDK().OnlineStatus().CheckOnlineStatus({element.PlayerAccountId()});
}

// Less than one unit of the reward table's prize counts as none, and then a pooled tournament's share of the pool, the
// special prize, or a cash or token pool's "0" stands in its place.
void MiniatureLeaderboardEntry::ShowPrizes(std::int64_t inRank, const TournamentBasicDetails& inTournament) {
    const ui::View rewards = GetView().Part("rewards");
    rewards.Item("first").Hide();
    rewards.Item("second").Hide();
    rewards.Root().Set("both", false);
    bool isWinnable = false;
    const auto show = [&](const char* name, VirtualCurrency currency, const std::string& count,
                          const std::string& note = {}) {
        ShowReward(rewards.Part(name), currency, count, note);
        isWinnable = true;
    };

    // A placeholder row shows no prize and leaves the caption as the row's last filling left it.
    if (inRank <= 0) return;
    VirtualCurrency normal = inTournament.WonType(inRank);
    if (normal == eNone) normal = inTournament.PrizePoolType();
    const VirtualCurrency special = inTournament.SpecialWonType(inRank);
    const double amount = inTournament.WonAmount(inRank);
    const VirtualCurrency prize = std::trunc(amount) != 0 ? normal : eNone;
    const VirtualCurrency pool = inTournament.PrizePoolType();
    if (IsPooled(inTournament)) {
        const int share = SDK().Tournaments().GetPooledTournamentPrizePoolForIndivisual(inTournament, inRank);
        show("first", eCash, std::to_string(share));
    } else if (prize != eNone) {
        show("first", prize, prize == eRealWorldGoodie ? inTournament.WonPrizeName(inRank) : PlainAmount(amount));
        if (special != eNone) {
            show("second", special, SpecialPrizeCount(inTournament, inRank));
            rewards.Root().Set("both", true);
        }
    } else if (special != eNone) {
        show("first", special, SpecialPrizeCount(inTournament, inRank), CouponTierLine(inTournament, inRank));
    } else if (pool == eCash || pool == eRallToken) {
        show("first", pool, "0");
    }
    GetView().Item("youCanWin").SetVisible(isCurrentUserPlacement && isWinnable);
}

void MiniatureLeaderboardEntry::PlayersOnlineStatusUpdate(const std::vector<PlayerOnlineStatusDetail>& inPlayers) {
    const auto player = std::ranges::find(inPlayers, mElement->PlayerAccountId(), &PlayerOnlineStatusDetail::mID);
    if (player != inPlayers.end()) GetView().Item("online").SetVisible(SDK().OnlineStatus().IsOnline(&*player));
}

}  // namespace wb::platform
