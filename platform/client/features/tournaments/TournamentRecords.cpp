/*
 * Joins static and dynamic tournament data into one record, and keeps reward tables in order of
 * first rank and tournament lists in order of availability. Copies of a record share their reward
 * tables, so a sort through one of them, even by a const accessor, reorders the table for the
 * others. TournamentsDetails orders its list both when built in code and when read from JSON, so
 * its users find the same order either way.
 */
#include "platform/client/features/tournaments/TournamentRecords.h"

#include <algorithm>

#include "platform/client/core/ServerClock.h"

namespace wb::platform {
namespace {

/// A missing table stays missing.
const RewardTable& SortByFirstRank(const SharedRewardTable& ioTable) {
    // Edit() on a missing table would create an empty one, which would then be written out as a
    // list.
    if (!ioTable.IsNull()) std::ranges::stable_sort(ioTable.Edit(), {}, &TournamentRewardDistribution::mMinRange);
    return ioTable.Rows();
}

}  // namespace

TournamentBasicDetails::TournamentBasicDetails(const TournamentStaticDetails* inStatic,
                                               const TournamentDynamicDetail* inDynamic)
    : TournamentStaticDetails(inStatic ? *inStatic : TournamentStaticDetails()) {
    // Name, current count and registration come from the dynamic part without a check, so with a
    // null inDynamic they take its defaults, whatever inStatic holds.
    const TournamentDynamicDetail dynamic = inDynamic ? *inDynamic : TournamentDynamicDetail();
    mName = dynamic.mName;
    mCurrentParticipatesCount = dynamic.mCurrentParticipatesCount;
    mRegistered = dynamic.mRegistered;
}

// Replaces the implicit copy, so a member added to this class has to be copied here as well. The
// sort also reaches the source, which shares the table.
TournamentBasicDetails::TournamentBasicDetails(const TournamentBasicDetails& inSource)
    : TournamentStaticDetails(inSource), mRewarded(inSource.mRewarded), mRefund(inSource.mRefund) {
    SortByFirstRank(mSpecialRewardDistribution);
}

// The cast selects the copy constructor; without it this constructor would delegate to itself.
TournamentBasicDetails::TournamentBasicDetails(const TournamentHistoryDetail& inHistory)
    : TournamentBasicDetails(static_cast<const TournamentBasicDetails&>(inHistory)) {
    // What concerns entering no longer applies.
    mRegistered = true;
    mDeadline = 0;
    mMaxBonusCash = 0;
    mIsSpecial = false;
    mLabelString.clear();
    mMinimimParticipantCount = 0;
    // Called for the sorting, not for the result.
    RewardDistribution();
    SpecialRewardDistribution();
}

// The joined record's own key order, which is not that of the static details.
void TournamentBasicDetails::Fields(json::Visitor& field) {
    field("w_per", mWinningPercentage);
    field("t_fee", mTableFees);
    field("p_reward", mStageInfo);
    field("id", mId);
    field("pattern_id", mPatternId, -1);
    field("bonus_cash", mMaxBonusCash);
    field("is_special", mIsSpecial);
    field("name", mName);
    field("desc", mDescription);
    field("start", mStartTimeStamp);
    field("dur", mDuration);
    field("deadline", mDeadline);
    field("m_cnt", mTotalParticipatesCount);
    field("p_cnt", mCurrentParticipatesCount);
    field("l_cnt", mMinimimParticipantCount);
    field("reward", mRewardDistribution);
    field("s_reward", mSpecialRewardDistribution);
    field("entry_type", mFeeType);
    field("type", mTournamentType);
    field("game", mGameId);
    field("entry", mFeesCount);
    field("registered", mRegistered);
    field("rewarded", mRewarded);
    field("refund", mRefund);
    field.Always("reg_threshold", mTrnRegistrationThreshold);
    field.Always("end_threshold", mTrnEndThreshold);
    field("clone", mClonedTournment);
    field("targeted", mTargetted);
    field("cat", mCategory);
    field("label", mLabelString);
    field("tickets", mTicketCredit);
    field("t_type", mEntryTicketType);
    field("t_cnt", mEntryTicketCount);
}

const RewardTable& TournamentBasicDetails::RewardDistribution() const {
    return SortByFirstRank(mRewardDistribution);
}

const RewardTable& TournamentBasicDetails::SpecialRewardDistribution() const {
    return SortByFirstRank(mSpecialRewardDistribution);
}

TournamentHistoryDetail::TournamentHistoryDetail(std::int64_t inRank, const TournamentBasicDetails& inTournament,
                                                 std::int64_t inScore)
    : TournamentBasicDetails(inTournament), mRank(inRank), mScore(inScore) {}

DateTime TournamentBasicDetails::StartDate() const {
    return LocalTime(mStartTimeStamp);
}

TournamentsDetails::TournamentsDetails(std::vector<TournamentBasicDetails> inTournaments, ServerStatusCode inStatus)
    : mTournaments(std::move(inTournaments)) {
    mStatusCode = inStatus;
    Order();
}

void TournamentsDetails::Fields(json::Visitor& field) {
    ServerBasicData::Fields(field);
    field("tournaments", mTournaments);
    // Order() rearranges the list, so writing leaves it out.
    if (field.IsReading()) Order();
}

void TournamentsDetails::Order() {
    // Registered tournaments come first, then those with places left, then full ones, and each
    // group keeps its former order. From full A, registered B, open C and registered D comes B, D,
    // C, A. The first partition returns the unregistered rest, which the second one splits.
    const auto others = std::ranges::stable_partition(mTournaments, &TournamentBasicDetails::mRegistered);
    std::ranges::stable_partition(others, [](const TournamentBasicDetails& tournament) {
        return tournament.mCurrentParticipatesCount < tournament.mTotalParticipatesCount;
    });
}

}  // namespace wb::platform
