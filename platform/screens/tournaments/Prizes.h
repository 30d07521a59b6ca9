#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/ui/host/Texts.h"

/// What a tournament pays, and the words for it.
namespace wb::platform {

using PrizeGroups = std::vector<TournamentCombinedRewardDistribution>;

std::string CurrencyName(VirtualCurrency inCurrency);

/// Empty for anything but a voucher.
std::string VoucherName(VirtualCurrency inCurrency);

/// A goodie's name, the word for coupons, or else the amount.
std::string RewardText(const WonReward& inReward);

/// Empty for anything but coupons of a described tier.
std::string TierDescription(const WonReward& inReward);

/// Goodies and coupons count whatever their amount.
bool IsWorthShowing(const WonReward& inReward);
std::vector<WonReward> WorthShowing(std::vector<WonReward> inRewards);

/// What a rank wins as things stand: its prize of the reward table or of the pool, then its special prize.
std::vector<WonReward> RewardsOfRank(const TournamentBasicDetails& inTournament, std::int64_t inRank);

/// The three things a rank can win before the results are out; the pool's share is 0 unless the tournament is pooled.
struct PrizesOfRank {
    WonReward mNormal;
    WonReward mSpecial;
    int mPooledCash = 0;
};
PrizesOfRank PrizesOf(const TournamentBasicDetails& inTournament, std::int64_t inRank);

/// With every place taken.
std::string PrizePoolText(const TournamentBasicDetails& inTournament);

/// The winning ranks for that many players, and then those that win nothing.
PrizeGroups PrizeBreakup(const TournamentBasicDetails& inTournament, std::int64_t inPlayers);

/// The text of `inKey` with the gold tickets that the entry earns, as rich text; empty for less than one.
std::string TicketRewardText(const TournamentBasicDetails& inTournament, std::string_view inKey);

/// "Cash winners: 40%".
std::string WinnersShareText(std::string_view inKey, const text::Argument& inPercentage);

}  // namespace wb::platform
