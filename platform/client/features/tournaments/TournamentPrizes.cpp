// What the ranks of a tournament win by its reward tables. For pooled tournaments see PooledPrizes.h.
#include <algorithm>
#include <limits>
#include <set>

#include "engine/text/Format.h"
#include "platform/client/features/Truncate.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {
namespace {

using Row = TournamentRewardDistribution;
using Group = TournamentCombinedRewardDistribution;

// Amount lookups pass eNothing and prize name lookups eRowBefore, so a rank in a gap can have a
// name to show but no amount.
enum class InAGap { eNothing, eRowBefore };

/// The row with the greatest first rank not above the rank, when its range holds the rank. In a gap between two rows
/// the prize text may take the row before the gap.
Row RowForRank(RewardTable inTable, std::int64_t inRank, InAGap inGap) {
    // Sorts the by-value copy, so the caller's table, which other records may share, keeps its
    // order.
    std::ranges::stable_sort(inTable, {}, &Row::mMinRange);
    // With rows 1 to 10 and 21 to 30, rank 15 stops at the second row. The row before does not
    // hold it, so the result is an empty row, or the first row for eRowBefore. Rank 35 lies past
    // the last row rather than in a gap and gives an empty row both ways.
    const auto next = std::ranges::find_if(inTable, [&](const Row& row) { return row.mMinRange >= inRank; });
    if (next != inTable.end() && next->mMinRange == inRank) return *next;
    // Covers an empty table too, and keeps std::prev off the beginning.
    if (next == inTable.begin()) return {};
    const Row& before = *std::prev(next);
    return before.Contains(inRank) || (inGap == InAGap::eRowBefore && next != inTable.end()) ? before : Row();
}

// The earliest match in the order given, or null. The pointer goes into the container, which has
// to outlive it.
template <class Ranges>
auto* FirstContaining(const Ranges& inRanges, std::int64_t inRank) {
    const auto found = std::ranges::find_if(inRanges, [&](const auto& range) { return range.Contains(inRank); });
    return found == inRanges.end() ? nullptr : &*found;
}

/// The two kinds of voucher count as one currency.
bool IsSameCurrency(VirtualCurrency a, VirtualCurrency b) {
    const auto isVoucher = [](VirtualCurrency kind) {
        return kind == VirtualCurrency::eAmazonVoucher || kind == VirtualCurrency::ePaytmVoucher;
    };
    return a == b || (isVoucher(a) && isVoucher(b));
}

// Widened before subtracting, as the difference of two ints may overflow. Ranks 4 to 10 make 7
// places.
double Places(const Row& inRow) {
    return static_cast<double>(inRow.mMaxRange) - inRow.mMinRange + 1;
}

/// The kind of the row with the smallest first rank; the earliest such row as the table stands.
VirtualCurrency TopPrizeType(const RewardTable& inTable) {
    const auto top = std::ranges::min_element(inTable, {}, &Row::mMinRange);
    return top == inTable.end() ? VirtualCurrency::eNone : top->mRewardType;
}

/// The first and the last rank of every stretch over which the prizes cannot change. A tournament may have millions
/// of places, so the ranks between them are never visited.
std::set<std::int64_t> TurningRanks(const TournamentBasicDetails& inTournament) {
    // The groups store ranks as int, hence the upper limit. Without places this is 0, and the
    // final erase empties the set.
    const auto last =
        std::clamp<std::int64_t>(inTournament.mTotalParticipatesCount, 0, std::numeric_limits<int>::max());
    std::set<std::int64_t> ranks{1, last};
    for (const RewardTable* table :
         {&inTournament.mRewardDistribution.Rows(), &inTournament.mSpecialRewardDistribution.Rows()}) {
        for (const Row& row : *table) {
            // Widened so that a step past either end of int cannot overflow. With 100 places, rows
            // 1 to 3 and 4 to 10 leave 1, 3, 4, 10, 11 and 100 once the 0 is erased.
            ranks.insert(
                {std::int64_t{row.mMinRange} - 1, row.mMinRange, row.mMaxRange, std::int64_t{row.mMaxRange} + 1});
        }
    }
    std::erase_if(ranks, [&](std::int64_t rank) { return rank < 1 || rank > last; });
    return ranks;
}

}  // namespace

bool TournamentCombinedRewardDistribution::IsWonRewardsSame(std::vector<WonReward>& ioRewards) {
    if (ioRewards.size() != mWonRewards.size()) return false;
    // Sorting makes the comparison independent of the order in which rewards were added. Prize
    // names and coupon partners do not count.
    std::ranges::stable_sort(mWonRewards, WonRewardSorter());
    std::ranges::stable_sort(ioRewards, WonRewardSorter());
    return std::ranges::equal(mWonRewards, ioRewards, [](const WonReward& a, const WonReward& b) {
        return a.mTier == b.mTier && a.mRewardType == b.mRewardType && a.mAmount == b.mAmount;
    });
}

// Passes the table itself rather than RewardDistribution(), which would sort it for all records
// that share it.
Row TournamentBasicDetails::WonTypeAmount(std::int64_t inRank) const {
    return RowForRank(mRewardDistribution, inRank, InAGap::eNothing);
}

Row TournamentBasicDetails::WonTypePrizeName(std::int64_t inRank) const {
    return RowForRank(mRewardDistribution, inRank, InAGap::eRowBefore);
}

Row TournamentBasicDetails::SpecialRewardWonTypeAmount(std::int64_t inRank) const {
    return RowForRank(mSpecialRewardDistribution, inRank, InAGap::eNothing);
}

Row TournamentBasicDetails::SpecialRewardWonTypePrizeName(std::int64_t inRank) const {
    return RowForRank(mSpecialRewardDistribution, inRank, InAGap::eRowBefore);
}

std::vector<WonReward> TournamentBasicDetails::GetWonRewards(std::int64_t inRank) const {
    std::vector<WonReward> rewards;
    // The accessors sort the tables, so of overlapping rows the one with the lowest first rank is
    // taken. A rank gets at most one reward from each table, the ordinary one first.
    for (const RewardTable* table : {&RewardDistribution(), &SpecialRewardDistribution()}) {
        const Row* row = FirstContaining(*table, inRank);
        if (!row || row->mRewardType == VirtualCurrency::eNone) continue;
        rewards.push_back({row->mRewardType, row->mCount, row->mPrizeName, row->mTier, row->mCouponPartner});
    }
    return rewards;
}

std::vector<Group> TournamentBasicDetails::CombineRewardsAndSpecialRewards() const {
    std::vector<Group> groups;
    // The set is ascending, so a match just moves the upper end of its group. Rows 1 to 3 and 4 to
    // 10 with different prizes turn the ranks 1, 3, 4 and 10 into two groups; later ranks win
    // nothing and are skipped.
    for (const std::int64_t turningRank : TurningRanks(*this)) {
        const int rank = static_cast<int>(turningRank);
        std::vector<WonReward> rewards = GetWonRewards(rank);
        if (rewards.empty()) continue;
        const auto same = std::ranges::find_if(groups, [&](Group& group) { return group.IsWonRewardsSame(rewards); });
        if (same != groups.end()) {
            same->UpdateRange(same->mMinRange, rank);
        } else {
            groups.push_back({rank, rank, std::move(rewards)});
        }
    }
    return groups;
}

std::vector<WonReward> TournamentBasicDetails::GetCombineRewards(std::int64_t inRank) const {
    const std::vector<Group> groups = CombineRewardsAndSpecialRewards();
    const Group* group = FirstContaining(groups, inRank);
    return group ? group->mWonRewards : std::vector<WonReward>();
}

VirtualCurrency TournamentBasicDetails::PrizePoolType() const {
    return mTournamentType == platform::TournamentType::ePooledTournament ? VirtualCurrency::eCash
                                                                          : TopPrizeType(mRewardDistribution);
}

VirtualCurrency TournamentBasicDetails::SpecialPrizePoolType() const {
    return TopPrizeType(mSpecialRewardDistribution);
}

std::string TournamentBasicDetails::PrizePool() const {
    const VirtualCurrency currency = PrizePoolType();
    double sum = 0;
    for (const Row& row : mRewardDistribution) {
        if (!IsSameCurrency(row.mRewardType, currency)) continue;
        // Goods have no sum: the pool is named by the table's first row as it stands, whatever that row gives.
        if (currency == VirtualCurrency::eRealWorldGoodie) return mRewardDistribution.front().mPrizeName;
        // The amount is per rank: 50 for ranks 1 to 10 adds 500.
        sum += row.mCount * Places(row);
    }
    return currency == VirtualCurrency::eRealWorldGoodie ? std::string() : text::ToString(sum);
}

RewardTable TournamentBasicDetails::GetDistributionPercentageInfo() const {
    RewardTable shares;
    for (const RewardTable* table : {&mRewardDistribution.Rows(), &mSpecialRewardDistribution.Rows()}) {
        for (const Row& row : *table) {
            if (row.mRewardType == VirtualCurrency::eNone) continue;
            auto share = std::ranges::find_if(
                shares, [&](const Row& each) { return IsSameCurrency(each.mRewardType, row.mRewardType); });
            // Reassigned because insert may move the elements. The entry carries the kind met
            // first, so both vouchers are counted under whichever came first.
            if (share == shares.end()) share = shares.insert(share, {.mRewardType = row.mRewardType});
            // A number of places for now; the last loop turns it into a percentage.
            share->mCount += Places(row);
        }
    }
    const auto places = static_cast<float>(mTotalParticipatesCount);
    for (Row& share : shares) {
        // 50 of 200 places give 25. Both tables count, so the shares may add up to more than 100.
        // Without places the result is 100, which avoids a division by zero.
        share.UpdateCount(places == 0 ? 100 : text::Round(static_cast<float>(share.mCount) / places * 100));
    }
    return shares;
}

// The ranges of this table hold numbers of participants and mCount the stages: a row 1 to 50 with
// count 3 gives 3 stages for 20 participants. Without a matching row the result is 0, for which
// PooledPrizes takes the last stage set.
int TournamentBasicDetails::GetNumberOfStagesForTournament(std::int64_t inParticipants) const {
    const Row* row = FirstContaining(mStageInfo.Rows(), inParticipants);
    return row ? Truncate<int>(row->mCount) : 0;
}

}  // namespace wb::platform
