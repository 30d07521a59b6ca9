/*
 * Keeps what the client remembers about one user: chat positions, reported messages, review
 * counters, call times, contacts and unfinished payments. Most of it is small tables in which a
 * row is found by key and added on first write, while reads of an unknown key give a neutral value
 * and add nothing. Payments live in a separate object; changes to them through the methods here
 * raise OnPendingPaymentsChanged, whereas the other setters change memory and signal nothing.
 * Fields maps the record to JSON but treats payments differently when reading and when writing.
 */
#include "platform/client/core/config/UserPreference.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "platform/client/core/config/FindRow.h"

namespace wb::platform {
namespace {

// The reference points into the vector, so finish with it before another row is added, which may
// move the rows. A new row is default-constructed and has only its key filled in.
template <class Row, class Key>
Row& FindOrAddRow(std::vector<Row>& inTable, Key Row::*inColumn, const Key& inKey) {
    if (Row* row = FindRow(inTable, inColumn, inKey)) return *row;
    inTable.emplace_back().*inColumn = inKey;
    return inTable.back();
}

// Two requests are the same when IsSamePayment says so of their payment data; other members of the
// request play no part. The helpers below share this test, so adding and removing agree on
// identity.
template <class Payment>
auto FindPayment(const std::vector<Payment>& inPending, const Payment& inPayment) {
    return std::ranges::find_if(
        inPending, [&](const Payment& each) { return each.mPaymentData.IsSamePayment(inPayment.mPaymentData); });
}

// The entry already present wins and is not updated from the new one.
template <class Payment>
bool AddPayment(std::vector<Payment>& inPending, const Payment& inPayment) {
    if (FindPayment(inPending, inPayment) != inPending.end()) return false;
    inPending.push_back(inPayment);
    return true;
}

// Takes out the first match only. The result tells the callers whether anything changed, and so
// whether to raise the event.
template <class Payment>
bool RemovePayment(std::vector<Payment>& inPending, const Payment& inPayment) {
    const auto found = FindPayment(inPending, inPayment);
    if (found == inPending.end()) return false;
    inPending.erase(found);
    return true;
}

}  // namespace

// Merges another set into this one without creating doubles, so repeating it with the same set
// changes nothing. It raises no event; a caller that needs one must see to it.
void PendingPayments::TakeIn(const PendingPayments& inOther) {
    for (const auto& each : inOther.mPendingPaytmRequests) AddPayment(mPendingPaytmRequests, each);
    for (const auto& each : inOther.mPendingRazorPayRequests) AddPayment(mPendingRazorPayRequests, each);
    for (const auto& each : inOther.mUnsettledPayouts) {
        // Payouts are matched by order id alone. If the id is known, the other record is dropped
        // whole, its mIsAccepted included.
        if (std::ranges::count(mUnsettledPayouts, each.mOrderId, &UnsettledPayout::mOrderId) == 0) {
            mUnsettledPayouts.push_back(each);
        }
    }
}

void UserPreference::Fields(json::Visitor& field) {
    field("configs", mTokenThreshold);
    field("chat_time", mChatTime);
    field("s_chat_time", mStrangerChatTime);
    // A list that nothing has added to yet is absent, as in a record that never had it.
    const auto list = [&field](std::string_view inKey, auto& ioList) {
        // When reading, the key is visited even though the list is still empty, as it is the read
        // that fills it.
        if (field.IsReading() || !ioList.empty()) field(inKey, ioList);
    };
    list("review_det", mReviewDetials);
    list("itrvl_apis", mIntervalAPIsLogs);
    field("cnct_list", mContactsList);
    field("inv_list", mInviteList);
    field("lst_ancement_time", mLastAnnouncementTime);
    field("t_launch_c", mTotalNumberOdTimesSDKLaunched);
    field("t_multi_task_c", mTotalNumberOfTimesMultiTasked);
    field("chlng_multi_task_c", mChallengeTabSwitchedOnMultiTask);
    field("chlng_launched_c", mChallengeTabSwitchedOnLaunch);
    list("promo_pre", mPromoBannerDisplayPreference);
    list("last_chat", mLastSeenChat);
    list("rpt_msg", mReportedMessages);
    // Payments found in the record are taken over on reading but not written back with it. Saving
    // this record therefore doesn't preserve them; mPayments has to be stored by itself.
    if (field.IsReading()) mPayments.Fields(field);
    field("con_tmp", mContactsUpdateTimeInTicks);
    field("inv_tmp", mInviteUpdateTimeInTicks);
    field("mg_trnt_played", mIsMegaTrntPlayed);
    field("mute_sfx", mMuteSFX);
    field("mute_music", mMuteMusic);
}

void UserPreference::SetAnnouncementTimeStamp(const std::string& inTime) {
    // Moves forward only. The times are compared as numbers because as text "9" would rank above
    // "10"; an equal or older time leaves the stored one in place.
    if (mLastAnnouncementTime.empty() || text::ParseInt64(inTime) > text::ParseInt64(mLastAnnouncementTime))
        mLastAnnouncementTime = inTime;
}

void UserPreference::SaveLastSeenChatForRoomID(const std::string& inRoomId, const std::string& inMessageId) {
    // An empty message id is ignored, so it neither wipes the stored position nor adds a row for
    // the room.
    if (!inMessageId.empty()) FindOrAddRow(mLastSeenChat, &LastSeenChat::mRoomID, inRoomId).SetMessageID(inMessageId);
}

std::string UserPreference::GetLastSeenChatForRoomID(const std::string& inRoomId) const {
    const LastSeenChat* row = FindRow(mLastSeenChat, &LastSeenChat::mRoomID, inRoomId);
    // Empty for a room without a row, which a caller can take as "nothing seen yet".
    return row ? row->MessageID() : "";
}

void UserPreference::ReportMessage(const std::string& inMessageId, const std::string& inRoomId) {
    // The braces fill the members in order, message before room; IsMessageReported builds its key
    // the same way, and the two must agree.
    if (!IsMessageReported(inMessageId, inRoomId)) mReportedMessages.push_back({inMessageId, inRoomId});
}

bool UserPreference::IsMessageReported(const std::string& inMessageId, const std::string& inRoomId) const {
    return std::ranges::count(mReportedMessages, ReportedMessageConfig{inMessageId, inRoomId}) > 0;
}

void UserPreference::AddToPendingPaytmRequest(const PendingPaytmRequest& inRequest) {
    // Appends without looking for the same payment; IsPendingPaytmRequest is there for a caller
    // that wants to know first.
    mPayments.mPendingPaytmRequests.push_back(inRequest);
    OnPendingPaymentsChanged.Raise();
}

void UserPreference::AddToPendingRazorPayRequest(const PendingRazorPayRequest& inRequest) {
    mPayments.mPendingRazorPayRequests.push_back(inRequest);
    OnPendingPaymentsChanged.Raise();
}

bool UserPreference::IsPendingPaytmRequest(const PendingPaytmRequest& inRequest) const {
    return FindPayment(mPayments.mPendingPaytmRequests, inRequest) != mPayments.mPendingPaytmRequests.end();
}

void UserPreference::RemoveFromPendingPaytmRequest(const PendingPaytmRequest& inRequest) {
    // Removing a request that is not there is harmless and raises nothing, so listeners hear of
    // real changes only.
    if (RemovePayment(mPayments.mPendingPaytmRequests, inRequest)) OnPendingPaymentsChanged.Raise();
}

void UserPreference::RemoveFromPendingRazorPayRequest(const PendingRazorPayRequest& inRequest) {
    if (RemovePayment(mPayments.mPendingRazorPayRequests, inRequest)) OnPendingPaymentsChanged.Raise();
}

void UserPreference::AddUnsettledPayout(UnsettledPayout inPayout) {
    mPayments.mUnsettledPayouts.push_back(std::move(inPayout));
    OnPendingPaymentsChanged.Raise();
}

void UserPreference::RemoveUnsettledPayout(const std::string& inOrderId) {
    const auto isIt = [&](const UnsettledPayout& each) { return each.mOrderId == inOrderId; };
    // Drops every payout with the order id, yet raises the event once.
    if (std::erase_if(mPayments.mUnsettledPayouts, isIt) > 0) OnPendingPaymentsChanged.Raise();
}

void UserPreference::AcceptUnsettledPayout(const std::string& inOrderId) {
    const auto found = std::ranges::find(mPayments.mUnsettledPayouts, inOrderId, &UnsettledPayout::mOrderId);
    // Nothing happens for an unknown order or one accepted before. Acceptance only marks the
    // payout; it stays in the list until RemoveUnsettledPayout.
    if (found == mPayments.mUnsettledPayouts.end() || found->mIsAccepted) return;
    found->mIsAccepted = true;
    OnPendingPaymentsChanged.Raise();
}

void UserPreference::UpdateContacts(ContactList inContacts, std::int64_t inTicks) {
    // Replaces the list instead of merging, and sets the time in the same step so that the list
    // and its age stay together.
    mContactsList = std::move(inContacts);
    mContactsUpdateTimeInTicks = inTicks;
}

void UserPreference::UpdateInvites(ContactList inInvites, std::int64_t inTicks) {
    mInviteList = std::move(inInvites);
    mInviteUpdateTimeInTicks = inTicks;
}

std::int64_t UserPreference::GetLastAPICallIntervalTicks(ServerMessageType inKind) const {
    const IntervalAPIDetail* row = FindRow(mIntervalAPIsLogs, &IntervalAPIDetail::mAPINo, inKind);
    // Gives the time of the last call, not an interval; the caller subtracts it from the present.
    // A kind not called yet gives 0.
    return row ? row->mLastCallTicks : 0;
}

void UserPreference::UpdateCallTimeForAPI(ServerMessageType inKind, std::int64_t inTicks) {
    FindOrAddRow(mIntervalAPIsLogs, &IntervalAPIDetail::mAPINo, inKind).mLastCallTicks = inTicks;
}

int UserPreference::GetNumberOfTimesUIDisplayed(UserinterfaceType inScreen) const {
    const UIDisplayPreference* row = FindRow(mPromoBannerDisplayPreference, &UIDisplayPreference::mUI, inScreen);
    return row ? row->Count() : 0;
}

// Every row of the screen, should a stored file hold more than one.
void UserPreference::UpdateNumberOfTimesUIDisplayed(UserinterfaceType inScreen, int inCount) {
    // The returned row is not used: the call only makes sure that one exists for the loop to find.
    FindOrAddRow(mPromoBannerDisplayPreference, &UIDisplayPreference::mUI, inScreen);
    for (UIDisplayPreference& row : mPromoBannerDisplayPreference) {
        if (row.ToUI() == inScreen) row.UpdateCount(inCount);
    }
}

void UserPreference::SetViewDetialsForGame(const std::string& inGameId) {
    // The four counters of a game share one row, which the first of these calls creates through
    // EditReview.
    EditReview(inGameId).IncrementViewCount();
}

void UserPreference::SetTrntViewDetialsForGame(const std::string& inGameId) {
    EditReview(inGameId).IncrementTrntViewCount();
}

void UserPreference::SetTrntPlayedDetialsForGame(const std::string& inGameId) {
    EditReview(inGameId).IncrementTrntPlayedCount();
}

void UserPreference::SetChallengePlayedForGame(const std::string& inGameId) {
    EditReview(inGameId).IncrementChallengePlaedCount();
}

FeedBackViewDetails UserPreference::Review(const std::string& inGameId) const {
    const FeedBackViewDetails* row = FindRow(mReviewDetials, &FeedBackViewDetails::mGameId, inGameId);
    // Hands out a copy, so editing it has no effect on the stored counters. For an unknown game it
    // is a default record that doesn't carry the id asked for.
    return row ? *row : FeedBackViewDetails();
}

FeedBackViewDetails& UserPreference::EditReview(const std::string& inGameId) {
    return FindOrAddRow(mReviewDetials, &FeedBackViewDetails::mGameId, inGameId);
}

}  // namespace wb::platform
