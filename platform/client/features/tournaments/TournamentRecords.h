#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/tournaments/RewardRecords.h"

namespace wb::platform {

/// The part of a tournament that changes while it runs.
struct TournamentDynamicDetail {
    std::string mId;
    std::string mName;
    std::int64_t mCurrentParticipatesCount = 0;
    bool mRegistered = false;

    void Fields(json::Visitor& field) {
        field("id", mId);
        field("name", mName);
        field("p_cnt", mCurrentParticipatesCount);
        field("registered", mRegistered);
    }

    const std::string& Id() const { return mId; }
    const std::string& Name() const { return mName; }
    std::int64_t CurrentParticipatesCount() const { return mCurrentParticipatesCount; }
    bool Registered() const { return mRegistered; }
};

/// The part that rarely changes. It also carries the dynamic values of the moment it was sent.
struct TournamentStaticDetails {
    VirtualCurrency mTicketCredit{};  // the kind of ticket that playing earns
    VirtualCurrency mEntryTicketType{};
    float mEntryTicketCount = 0;
    float mWinningPercentage = 0;  // pooled: of the participants
    float mTableFees = 0;          // pooled: percentage of the entry money kept back
    SharedRewardTable mStageInfo;  // pooled: ranges of participant counts, each with its number of stages
    std::string mId;
    double mMaxBonusCash = 0;  // how much of the fee bonus cash may pay
    bool mClonedTournment = false;
    bool mTargetted = false;
    std::string mCategory;
    std::string mLabelString;
    // Both reward tables keep the order the server sent until a joined record's reader sorts them, for every record
    // that shares them.
    SharedRewardTable mSpecialRewardDistribution;  // prizes on top of the reward table
    int mPatternId = -1;
    std::string mName;
    std::int64_t mCurrentParticipatesCount = 0;
    int mMinimimParticipantCount = 0;
    bool mRegistered = false;
    std::string mDescription;
    std::int64_t mStartTimeStamp = 0;          // Unix seconds
    std::int64_t mDuration = 0;                // seconds
    std::int64_t mDeadline = 0;                // seconds before the end at which registration closes
    std::int64_t mTotalParticipatesCount = 0;  // the most allowed
    SharedRewardTable mRewardDistribution;
    VirtualCurrency mFeeType{};
    platform::TournamentType mTournamentType{};
    std::string mGameId;
    double mFeesCount = 0;
    int mTrnRegistrationThreshold = 3600;  // seconds left at which a countdown turns urgent
    int mTrnEndThreshold = 3600;
    bool mIsSpecial = false;

    void Fields(json::Visitor& field) {
        field("tickets", mTicketCredit);
        field("t_type", mEntryTicketType);
        field("t_cnt", mEntryTicketCount);
        field("w_per", mWinningPercentage);
        field("t_fee", mTableFees);
        field("p_reward", mStageInfo);
        field("id", mId);
        field("bonus_cash", mMaxBonusCash);
        field("clone", mClonedTournment);
        field("targeted", mTargetted);
        field("cat", mCategory);
        field("label", mLabelString);
        field("s_reward", mSpecialRewardDistribution);
        field("pattern_id", mPatternId, -1);
        field("name", mName);
        field("p_cnt", mCurrentParticipatesCount);
        field("l_cnt", mMinimimParticipantCount);
        field("registered", mRegistered);
        field("desc", mDescription);
        field("start", mStartTimeStamp);
        field("dur", mDuration);
        field("deadline", mDeadline);
        field("m_cnt", mTotalParticipatesCount);
        field("reward", mRewardDistribution);
        field("entry_type", mFeeType);
        field("type", mTournamentType);
        field("game", mGameId);
        field("entry", mFeesCount);
        // Written whatever they hold: a 0 left out would read back as 3600.
        field.Always("reg_threshold", mTrnRegistrationThreshold);
        field.Always("end_threshold", mTrnEndThreshold);
        field("is_special", mIsSpecial);
    }

    VirtualCurrency TicketCredit() const { return mTicketCredit; }
    VirtualCurrency EntryTicketType() const { return mEntryTicketType; }
    float EntryTicketCount() const { return mEntryTicketCount; }
    float WinningPercentage() const { return mWinningPercentage; }
    float TableFees() const { return mTableFees; }
    const RewardTable& StageInfo() const { return mStageInfo; }
    const std::string& Id() const { return mId; }
    double BonusCashLimit() const { return mMaxBonusCash; }
    bool ClonedTournment() const { return mClonedTournment; }
    bool Targetted() const { return mTargetted; }
    const std::string& Category() const { return mCategory; }
    const std::string& FlashLabelText() const { return mLabelString; }
    const RewardTable& SpecialRewardDistribution() const { return mSpecialRewardDistribution; }
    int PatternId() const { return mPatternId; }
    const std::string& Name() const { return mName; }
    std::int64_t CurrentParticipatesCount() const { return mCurrentParticipatesCount; }
    int MinimumParticipantCount() const { return mMinimimParticipantCount; }
    bool Registered() const { return mRegistered; }
    const std::string& Description() const { return mDescription; }
    std::int64_t StartTimeStamp() const { return mStartTimeStamp; }
    std::int64_t Duration() const { return mDuration; }
    std::int64_t RegisterationDeadline() const { return mDeadline; }
    std::int64_t TotalParticipatesCount() const { return mTotalParticipatesCount; }
    const RewardTable& RewardDistribution() const { return mRewardDistribution; }
    VirtualCurrency EntryType() const { return mFeeType; }
    platform::TournamentType TournamentType() const { return mTournamentType; }
    const std::string& GameId() const { return mGameId; }
    double EntryCount() const { return mFeesCount; }
    int RegistrationEndThreshold() const { return mTrnRegistrationThreshold; }
    int TournamentEndThreshold() const { return mTrnEndThreshold; }
    bool SpecialTournament() const { return mIsSpecial; }

    TournamentDynamicDetail GetDynamicDetails() const { return {mId, mName, mCurrentParticipatesCount, mRegistered}; }
};

struct TournamentHistoryDetail;

/// A tournament as the screens see it: both parts joined.
struct TournamentBasicDetails : TournamentStaticDetails {
    TournamentBasicDetails() = default;
    /// Either part may be null.
    TournamentBasicDetails(const TournamentStaticDetails* inStatic, const TournamentDynamicDetail* inDynamic);
    /// A playable record from a row of the history.
    explicit TournamentBasicDetails(const TournamentHistoryDetail& inHistory);
    /// Shares the reward tables of its source, and orders the special one by first rank for both.
    TournamentBasicDetails(const TournamentBasicDetails& inSource);
    TournamentBasicDetails(TournamentBasicDetails&&) noexcept = default;
    TournamentBasicDetails& operator=(const TournamentBasicDetails&) = default;
    TournamentBasicDetails& operator=(TournamentBasicDetails&&) noexcept = default;

    bool mRewarded = false;
    bool mRefund = false;

    void Fields(json::Visitor& field);

    bool Rewarded() const { return mRewarded; }
    bool Refund() const { return mRefund; }

    /// Each read sorts the table in place by first rank.
    const RewardTable& RewardDistribution() const;
    const RewardTable& SpecialRewardDistribution() const;

    /// Local times, like the server clock's.
    DateTime StartDate() const;
    DateTime EndDate() const { return StartDate().AddSeconds(static_cast<double>(mDuration)); }
    DateTime RegistrationEndDate() const { return EndDate().AddSeconds(-static_cast<double>(mDeadline)); }
    /// Negative once the tournament has ended.
    TimeSpan GetRemainingTime(DateTime inNow) const { return EndDate() - inNow; }

    /// The row of the reward table for a rank; an empty row when the rank wins nothing there.
    TournamentRewardDistribution WonTypeAmount(std::int64_t inRank) const;
    VirtualCurrency WonType(std::int64_t inRank) const { return WonTypeAmount(inRank).mRewardType; }
    double WonAmount(std::int64_t inRank) const { return WonTypeAmount(inRank).mCount; }
    /// The same, except that a rank in a gap between two rows gets the row before the gap.
    TournamentRewardDistribution WonTypePrizeName(std::int64_t inRank) const;
    std::string WonPrizeName(std::int64_t inRank) const { return WonTypePrizeName(inRank).mPrizeName; }

    /// The same look-ups in the special table.
    TournamentRewardDistribution SpecialRewardWonTypeAmount(std::int64_t inRank) const;
    VirtualCurrency SpecialWonType(std::int64_t inRank) const { return SpecialRewardWonTypeAmount(inRank).mRewardType; }
    double SpecialWonAmount(std::int64_t inRank) const { return SpecialRewardWonTypeAmount(inRank).mCount; }
    int SpecialWonTierType(std::int64_t inRank) const { return SpecialRewardWonTypeAmount(inRank).mTier; }
    int SpecialWonCouponPartnerType(std::int64_t inRank) const {
        return SpecialRewardWonTypeAmount(inRank).mCouponPartner;
    }
    TournamentRewardDistribution SpecialRewardWonTypePrizeName(std::int64_t inRank) const;
    std::string SpecialWonPrizeName(std::int64_t inRank) const {
        return SpecialRewardWonTypePrizeName(inRank).mPrizeName;
    }

    /// What a rank wins from both tables; empty when nothing.
    std::vector<WonReward> GetWonRewards(std::int64_t inRank) const;
    /// The winning ranks grouped by equal prizes.
    std::vector<TournamentCombinedRewardDistribution> CombineRewardsAndSpecialRewards() const;
    /// The prizes of the first such group that holds the rank; empty when none does.
    std::vector<WonReward> GetCombineRewards(std::int64_t inRank) const;

    VirtualCurrency PrizePoolType() const;
    VirtualCurrency SpecialPrizePoolType() const;
    /// The sum of the prizes in the pool's currency, or the name of the first prize when those are goods.
    std::string PrizePool() const;
    /// One row per currency, whose count is the percentage of the places that win it.
    RewardTable GetDistributionPercentageInfo() const;
    /// For a pooled tournament; 0 when it does not say.
    int GetNumberOfStagesForTournament(std::int64_t inParticipants) const;
};

/// A tournament that the player has entered, with the outcome.
struct TournamentHistoryDetail : TournamentBasicDetails {
    TournamentHistoryDetail() = default;
    TournamentHistoryDetail(std::int64_t inRank, const TournamentBasicDetails& inTournament, std::int64_t inScore);

    std::int64_t mRank = 0;
    std::int64_t mScore = 0;
    bool mClaimCoupon = false;
    std::vector<WonReward> mWonRewards;

    void Fields(json::Visitor& field) {
        TournamentBasicDetails::Fields(field);
        field("rank", mRank);
        field("score", mScore);
        field("c_claim", mClaimCoupon);
        field("won_rewards", mWonRewards);
    }

    std::int64_t Rank() const { return mRank; }
    std::int64_t Score() const { return mScore; }
    bool ClaimedCoupon() const { return mClaimCoupon; }
    const std::vector<WonReward>& WonRewards() const { return mWonRewards; }
    bool IsRewarded() const { return mRewarded; }
    bool IsRefunded() const { return mRefund; }
    TimeSpan GetTimeTillStart(DateTime inNow) const { return StartDate() - inNow; }
};

/// A list of tournaments: first those that the player has entered, then those with room left, then the full ones.
class TournamentsDetails : public ServerBasicData {
public:
    TournamentsDetails() = default;
    explicit TournamentsDetails(ServerStatusCode inStatus) { mStatusCode = inStatus; }
    TournamentsDetails(std::vector<TournamentBasicDetails> inTournaments, ServerStatusCode inStatus);

    void Fields(json::Visitor& field) override;

    const std::vector<TournamentBasicDetails>& Tournaments() const { return mTournaments; }

private:
    void Order();

    std::vector<TournamentBasicDetails> mTournaments;
};

/// Opens a tournament's details screen.
struct DataHolder {
    std::string mID;
    std::optional<BasicGameDetails> mGameDetails;

    const std::string& ID() const { return mID; }
    const std::optional<BasicGameDetails>& GameDetails() const { return mGameDetails; }
};

}  // namespace wb::platform
