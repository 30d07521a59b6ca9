#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// One row of a reward table: what each rank of a range wins.
struct TournamentRewardDistribution {
    int mMaxRange = 0;  // inclusive
    int mMinRange = 0;
    double mCount = 0;  // the amount per rank
    int mTier = 0;
    VirtualCurrency mRewardType{};  // none: the row gives nothing
    std::string mPrizeName;
    int mCouponPartner = 0;

    void Fields(json::Visitor& field) {
        field("max", mMaxRange);
        field("min", mMinRange);
        field("count", mCount);
        field("tier", mTier);
        field("type", mRewardType);
        field("item_desc", mPrizeName);
        field("c_ptnr", mCouponPartner);
    }

    int MaxRange() const { return mMaxRange; }
    int MinRange() const { return mMinRange; }
    double Count() const { return mCount; }
    int Tier() const { return mTier; }
    VirtualCurrency RewardType() const { return mRewardType; }
    const std::string& PrizeName() const { return mPrizeName; }
    int CouponPartner() const { return mCouponPartner; }

    void UpdateCount(double inCount) { mCount = inCount; }
    bool Contains(std::int64_t inRank) const { return inRank >= mMinRange && inRank <= mMaxRange; }
};

using RewardTable = std::vector<TournamentRewardDistribution>;

/// A reward table that the copies of a record share, so that ordering it through one of them orders it for all:
/// a tournament joined from the held static details keeps the very table of those details.
class SharedRewardTable {
public:
    SharedRewardTable() = default;
    SharedRewardTable(RewardTable inRows) : mRows(std::make_shared<RewardTable>(std::move(inRows))) {}

    const RewardTable& Rows() const {
        static const RewardTable kNone;
        return mRows ? *mRows : kNone;
    }
    /// Every copy sees what is done to it.
    RewardTable& Edit() const {
        if (!mRows) mRows = std::make_shared<RewardTable>();
        return *mRows;
    }
    bool IsSharedWith(const SharedRewardTable& inOther) const { return mRows && mRows == inOther.mRows; }
    /// No table at all, which is not an empty one.
    bool IsNull() const { return !mRows; }

    operator const RewardTable&() const { return Rows(); }
    RewardTable::const_iterator begin() const { return Rows().begin(); }
    RewardTable::const_iterator end() const { return Rows().end(); }
    const TournamentRewardDistribution& front() const { return Rows().front(); }
    bool empty() const { return Rows().empty(); }

private:
    mutable std::shared_ptr<RewardTable> mRows;
};

/// A range of ranks that win the same prizes.
struct TournamentCombinedRewardDistribution {
    int mMinRange = 0;
    int mMaxRange = 0;  // inclusive
    std::vector<WonReward> mWonRewards;

    int MinRange() const { return mMinRange; }
    int MaxRange() const { return mMaxRange; }
    const std::vector<WonReward>& WonRewards() const { return mWonRewards; }

    void AddToWonReward(WonReward inReward) { mWonRewards.push_back(std::move(inReward)); }
    void UpdateRange(int inMin, int inMax) {
        mMinRange = inMin;
        mMaxRange = inMax;
    }
    bool Contains(std::int64_t inRank) const { return inRank >= mMinRange && inRank <= mMaxRange; }
    /// Compares kinds, amounts and tiers. Lists of equal length are both left sorted.
    bool IsWonRewardsSame(std::vector<WonReward>& ioRewards);
};

}  // namespace wb::platform

/// Read into a table of its own, written as the plain list; no table is left out.
template <>
struct wb::json::Converter<wb::platform::SharedRewardTable> {
    static void Read(const Value& from, wb::platform::SharedRewardTable& into) {
        into = wb::platform::SharedRewardTable(FromValue<wb::platform::RewardTable>(from));
    }
    static Value Write(const wb::platform::SharedRewardTable& from) {
        return from.IsNull() ? Value() : ToValue(from.Rows());
    }
};
