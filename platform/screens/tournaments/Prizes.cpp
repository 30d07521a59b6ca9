/*
 * Works out what a tournament pays by rank and turns rewards into display text. Most of the prize
 * functions branch on IsPooled: a pooled tournament has its amounts calculated by the tournaments
 * client, while others read them from the tournament's own record. RewardOf brings the record's
 * rows into the WonReward form that the text and filter functions take. Nothing is kept between
 * calls.
 */
#include "platform/screens/tournaments/Prizes.h"

#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/Truncate.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/tournaments/TournamentState.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

using enum VirtualCurrency;

int AsInt(std::int64_t inCount) {
    // The count passes through a double, which holds whole numbers exactly up to 2^53, far beyond
    // the range of an int.
    return Truncate<int>(static_cast<double>(inCount));
}

WonReward RewardOf(const TournamentRewardDistribution& inRow) {
    return {inRow.RewardType(), inRow.Count(), inRow.PrizeName(), inRow.Tier(), inRow.CouponPartner()};
}

}  // namespace

std::string CurrencyName(VirtualCurrency inCurrency) {
    return GetNameFromVirtualCurrency(inCurrency);
}

std::string VoucherName(VirtualCurrency inCurrency) {
    return GetRewardNameFromVirtualCurrency(inCurrency);
}

std::string RewardText(const WonReward& inReward) {
    switch (inReward.RewardType()) {
        case eRealWorldGoodie: return inReward.PrizeName();
        case eCoupons: return CurrencyName(eCoupons);
        default: return PlainAmount(inReward.Amount());
    }
}

std::string TierDescription(const WonReward& inReward) {
    if (inReward.RewardType() != eCoupons) return {};
    const std::string key = SDK().Config().CouponConfigDetails().GetTierDescriptionById(inReward.Tier());
    // An empty key means the tier has no description, so it is returned as it is and not looked
    // up.
    return key.empty() ? key : GetLocalizedString(key);
}

bool IsWorthShowing(const WonReward& inReward) {
    const VirtualCurrency kind = inReward.RewardType();
    // For other kinds the amount decides: 0 of cash is dropped, while a coupon with amount 0
    // stays.
    return kind == eCoupons || kind == eRealWorldGoodie || (kind != eNone && inReward.Amount() > 0);
}

std::vector<WonReward> WorthShowing(std::vector<WonReward> inRewards) {
    std::erase_if(inRewards, [](const WonReward& reward) { return !IsWorthShowing(reward); });
    return inRewards;
}

std::vector<WonReward> RewardsOfRank(const TournamentBasicDetails& inTournament, std::int64_t inRank) {
    if (IsPooled(inTournament)) {
        const int cash = SDK().Tournaments().GetPooledTournamentPrizePoolForIndivisual(inTournament, inRank);
        return {{eCash, static_cast<double>(cash)}};
    }
    std::vector rewards{RewardOf(inTournament.WonTypeAmount(inRank)),
                        RewardOf(inTournament.SpecialRewardWonTypeAmount(inRank))};
    // Goes by kind alone, so a cash prize of 0 stays in the list; WorthShowing is the stricter
    // filter.
    std::erase_if(rewards, [](const WonReward& reward) { return reward.RewardType() == eNone; });
    return rewards;
}

PrizesOfRank PrizesOf(const TournamentBasicDetails& inTournament, std::int64_t inRank) {
    // Both rows are kept even when their kind is eNone, unlike in RewardsOfRank, so a caller must
    // check the kind before showing them.
    PrizesOfRank prizes{RewardOf(inTournament.WonTypeAmount(inRank)),
                        RewardOf(inTournament.SpecialRewardWonTypeAmount(inRank))};
    if (IsPooled(inTournament))
        prizes.mPooledCash = SDK().Tournaments().GetPooledTournamentPrizePoolForIndivisual(inTournament, inRank);
    return prizes;
}

std::string PrizePoolText(const TournamentBasicDetails& inTournament) {
    if (!IsPooled(inTournament)) return inTournament.PrizePool();
    return SDK().Tournaments().GetPooledTournamentPrizePool(inTournament, AsInt(inTournament.TotalParticipatesCount()));
}

PrizeGroups PrizeBreakup(const TournamentBasicDetails& inTournament, std::int64_t inPlayers) {
    const int players = AsInt(inPlayers);
    PrizeGroups groups = IsPooled(inTournament) ? SDK().Tournaments().FetchPooledTournamentStages(inTournament, players)
                                                : inTournament.CombineRewardsAndSpecialRewards();
    // Takes the last group's upper rank as the last winner, so the groups must come in rising
    // order of rank.
    const int lastWinner = groups.empty() ? 0 : groups.back().MaxRange();
    // With winners up to rank 10 and 25 players, this adds ranks 11 to 25 with no rewards. Without
    // any groups it adds 1 to 25. When the groups already reach the last player, or there are no
    // players, nothing is added.
    if (lastWinner < players) groups.push_back({lastWinner + 1, players, {}});
    return groups;
}

std::string TicketRewardText(const TournamentBasicDetails& inTournament, std::string_view inKey) {
    const float tickets =
        SDK().MirvoSDKSettings().GetTicketCount(inTournament.EntryCount(), inTournament.TicketCredit());
    // The count can be a fraction: 0.5 gives no text, 1 does.
    if (tickets < 1 || inTournament.TicketCredit() == eNone) return {};
    return GetLocalizedString(inKey) + " <sprite=2> " + PlainAmount(tickets);
}

std::string WinnersShareText(std::string_view inKey, const text::Argument& inPercentage) {
    return GetLocalizedString(inKey) + ": " + text::ToString(inPercentage) + "%";
}

}  // namespace wb::platform
