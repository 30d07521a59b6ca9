#include "platform/client/features/tournaments/TournamentRecords.h"

#include <algorithm>

#include "platform/client/core/ServerClock.h"

namespace wb::platform {
namespace {

const RewardTable& SortByFirstRank(RewardTable& ioTable) {
    std::ranges::stable_sort(ioTable, {}, &TournamentRewardDistribution::mMinRange);
    return ioTable;
}

}  // namespace

TournamentBasicDetails::TournamentBasicDetails(const TournamentStaticDetails* inStatic,
                                               const TournamentDynamicDetail* inDynamic)
    : TournamentStaticDetails(inStatic ? *inStatic : TournamentStaticDetails()) {
    const TournamentDynamicDetail dynamic = inDynamic ? *inDynamic : TournamentDynamicDetail();
    mName = dynamic.mName;
    mCurrentParticipatesCount = dynamic.mCurrentParticipatesCount;
    mRegistered = dynamic.mRegistered;
}

TournamentBasicDetails::TournamentBasicDetails(const TournamentHistoryDetail& inHistory)
    : TournamentBasicDetails(static_cast<const TournamentBasicDetails&>(inHistory)) {
    // What concerns entering no longer applies.
    mRegistered = true;
    mDeadline = 0;
    mMaxBonusCash = 0;
    mIsSpecial = false;
    mLabelString.clear();
    mMinimimParticipantCount = 0;
    RewardDistribution();
    SpecialRewardDistribution();
}

void TournamentBasicDetails::Fields(json::Visitor& field) {
    TournamentStaticDetails::Fields(field);
    field("rewarded", mRewarded);
    field("refund", mRefund);
}

const RewardTable& TournamentBasicDetails::RewardDistribution() const {
    return SortByFirstRank(mRewardDistribution.Edit());
}

const RewardTable& TournamentBasicDetails::SpecialRewardDistribution() const {
    return SortByFirstRank(mSpecialRewardDistribution.Edit());
}

TournamentHistoryDetail::TournamentHistoryDetail(std::int64_t inRank, const TournamentBasicDetails& inTournament,
                                                 std::int64_t inScore)
    : TournamentBasicDetails(inTournament), mRank(inRank), mScore(inScore) {
    SpecialRewardDistribution();
}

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
    if (field.IsReading()) Order();
}

void TournamentsDetails::Order() {
    const auto others = std::ranges::stable_partition(mTournaments, &TournamentBasicDetails::mRegistered);
    std::ranges::stable_partition(others, [](const TournamentBasicDetails& tournament) {
        return tournament.mCurrentParticipatesCount < tournament.mTotalParticipatesCount;
    });
}

}  // namespace wb::platform
