/*
 * Groups small keyed records and counters into one per-device record. The nested structs each give
 * their members fixed JSON keys through a Fields method, and UserPreference keeps them in lists
 * behind getters and setters. Requests depend on it as well: IntervalLimits reads the last call
 * time here before a request may be queued, and RequestQueue has it written back in the frame
 * after the answer. Screens change the counters through named methods, while pending payments
 * announce their changes through an event.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/client/core/config/ContactDetails.h"
#include "platform/client/core/config/PendingPayment.h"
#include "platform/client/core/request/ServerMessageType.h"

namespace wb::platform {

/// One game's counters for the rating prompt.
struct FeedBackViewDetails {
    std::string mGameId;
    int mNoOfTimesViewed = 0;
    int mNoOfTimesViewedTrnt = 0;
    int mNoOfTimesTournamentPlayed = 0;
    int mNoOfChallengesPlayed = 0;

    const std::string& GameId() const { return mGameId; }
    int NoOfTimesViewed() const { return mNoOfTimesViewed; }
    int NoOfTimesViewedTrnt() const { return mNoOfTimesViewedTrnt; }
    int NoOfTimesTournamentPlayed() const { return mNoOfTimesTournamentPlayed; }
    int NoOfChallengesPlayed() const { return mNoOfChallengesPlayed; }

    // The increments change this object in place. They only last when called on the stored record,
    // as EditReview hands it out; on the copy that Review returns they would be lost.
    void IncrementViewCount() { ++mNoOfTimesViewed; }
    void IncrementTrntViewCount() { ++mNoOfTimesViewedTrnt; }
    void IncrementTrntPlayedCount() { ++mNoOfTimesTournamentPlayed; }
    void IncrementChallengePlaedCount() { ++mNoOfChallengesPlayed; }

    // The quoted keys are the saved format. A member can be renamed freely, but a changed key no
    // longer matches the counts already saved under the old one.
    void Fields(json::Visitor& field) {
        field("game_id", mGameId);
        field("view_count", mNoOfTimesViewed);
        field("view_count_trnt", mNoOfTimesViewedTrnt);
        field("trnt_cnt", mNoOfTimesTournamentPlayed);
        field("chlgs_played", mNoOfChallengesPlayed);
    }
};

// Ties one kind of request to the time of its last call, so that IntervalLimits can tell whether
// the next one comes too early.
struct IntervalAPIDetail {
    ServerMessageType mAPINo{};
    // Zero or less counts as never called, and IntervalLimits then lets the request through
    // whatever its interval.
    std::int64_t mLastCallTicks = 0;

    void Fields(json::Visitor& field) {
        field("api", mAPINo);
        field("tick", mLastCallTicks);
    }
};

struct LastSeenChat {
    std::string mRoomID;
    std::string mMessageID;

    const std::string& RoomID() const { return mRoomID; }
    const std::string& MessageID() const { return mMessageID; }
    // Only the message is replaceable; the room is the key by which the entry is found and has no
    // setter.
    void SetMessageID(std::string inMessageId) { mMessageID = std::move(inMessageId); }

    void Fields(json::Visitor& field) {
        field("room_id", mRoomID);
        field("msg_id", mMessageID);
    }
};

struct ReportedMessageConfig {
    std::string mMessageId;
    std::string mChatRoomId;

    const std::string& MessageId() const { return mMessageId; }
    const std::string& ChatRoomId() const { return mChatRoomId; }

    void Fields(json::Visitor& field) {
        field("mid", mMessageId);
        field("rid", mChatRoomId);
    }

    // Compares both ids, so the same message id in two rooms makes two separate reports: "5" in
    // room "a" does not equal "5" in room "b".
    bool operator==(const ReportedMessageConfig&) const = default;
};

struct UIDisplayPreference {
    UserinterfaceType mUI{};
    int mCount = 0;

    UserinterfaceType ToUI() const { return mUI; }
    int Count() const { return mCount; }
    // Stores the given number and does not add to the old one, so the caller works out the new
    // total first.
    void UpdateCount(int inCount) { mCount = inCount; }

    void Fields(json::Visitor& field) {
        field("ui", mUI);
        field("c", mCount);
    }
};

/// What the client remembers of the player's doings on this device; a logout does not clear it. It is saved when the
/// app goes to the background or quits, and at once when the pending payments change. Ticks are the server clock's.
class UserPreference {
public:
    using ContactList = std::optional<std::vector<ContactDetails>>;

    void Fields(json::Visitor& field);

    /// The wallet's chat times when the player last read those chats; absent before that.
    const std::optional<std::string>& ChatTime() const { return mChatTime; }
    // Passing an empty optional puts the time back to the state of never having been read.
    void SetChatTime(std::optional<std::string> inTime) { mChatTime = std::move(inTime); }
    const std::optional<std::string>& StrangerChatTime() const { return mStrangerChatTime; }
    void SetStrangerChatTime(std::optional<std::string> inTime) { mStrangerChatTime = std::move(inTime); }
    // Unix seconds kept as text. It starts as an empty string, so convert it with care.
    const std::string& LastAnnouncementTime() const { return mLastAnnouncementTime; }
    /// Keeps the later of the stored and the given Unix seconds.
    void SetAnnouncementTimeStamp(const std::string& inTime);
    void SaveLastSeenChatForRoomID(const std::string& inRoomId, const std::string& inMessageId);
    /// Empty when none was seen.
    std::string GetLastSeenChatForRoomID(const std::string& inRoomId) const;
    void ReportMessage(const std::string& inMessageId, const std::string& inRoomId);
    bool IsMessageReported(const std::string& inMessageId, const std::string& inRoomId) const;

    // Refers to the live list, not to a copy. Adding or removing a payment while looping over it
    // can invalidate the iterators, so copy the list first.
    const std::vector<PendingPaytmRequest>& PendingPayTMRequests() const { return mPayments.mPendingPaytmRequests; }
    const std::vector<PendingRazorPayRequest>& PendingRazorPayRequests() const {
        return mPayments.mPendingRazorPayRequests;
    }
    /// Each call appends: a payment added twice is kept twice, and each removal takes the first copy.
    void AddToPendingPaytmRequest(const PendingPaytmRequest& inRequest);
    void AddToPendingRazorPayRequest(const PendingRazorPayRequest& inRequest);
    void RemoveFromPendingPaytmRequest(const PendingPaytmRequest& inRequest);
    bool IsPendingPaytmRequest(const PendingPaytmRequest& inRequest) const;
    void RemoveFromPendingRazorPayRequest(const PendingRazorPayRequest& inRequest);
    const std::vector<UnsettledPayout>& UnsettledPayouts() const { return mPayments.mUnsettledPayouts; }
    void AddUnsettledPayout(UnsettledPayout inPayout);
    void RemoveUnsettledPayout(const std::string& inOrderId);
    void AcceptUnsettledPayout(const std::string& inOrderId);
    // Carries no arguments; a listener that needs the payments reads them back through Payments.
    Event<> OnPendingPaymentsChanged;
    /// They are kept in a file of their own; this record's file only brings in what older builds kept in it.
    const PendingPayments& Payments() const { return mPayments; }
    // Only hands out a reference and does not itself raise OnPendingPaymentsChanged, unlike a call
    // made for the purpose of announcing a change.
    PendingPayments& EditPayments() { return mPayments; }

    // An absent list and an empty one are different states: absent means that no list is held,
    // empty that one is held without entries.
    const ContactList& Contacts() const { return mContactsList; }
    const ContactList& Invites() const { return mInviteList; }
    std::int64_t ContactsUpdateTimeInTicks() const { return mContactsUpdateTimeInTicks; }
    std::int64_t InviteUpdateTimeInTicks() const { return mInviteUpdateTimeInTicks; }
    // The list and its time come in together, so that the stored time always belongs to the stored
    // list and its age can be told.
    void UpdateContacts(ContactList inContacts, std::int64_t inTicks);
    void UpdateInvites(ContactList inInvites, std::int64_t inTicks);

    const std::vector<IntervalAPIDetail>& IntervalAPIsLogs() const { return mIntervalAPIsLogs; }
    /// 0 when no call is logged.
    std::int64_t GetLastAPICallIntervalTicks(ServerMessageType inKind) const;
    // Reached through IntervalLimits, which passes on only the kinds that have an interval; other
    // kinds would just fill the log.
    void UpdateCallTimeForAPI(ServerMessageType inKind, std::int64_t inTicks);

    std::int64_t TotalNumberOfTimesSDKLaunched() const { return mTotalNumberOdTimesSDKLaunched; }
    std::int64_t TotalNumberOfTimesMultiTasked() const { return mTotalNumberOfTimesMultiTasked; }
    /// The launch and the resume at which the tournaments tab last switched to the challenges.
    std::int64_t ChallengeTabSwitchedOnLaunch() const { return mChallengeTabSwitchedOnLaunch; }
    std::int64_t ChallengeTabSwitchedOnMultiTask() const { return mChallengeTabSwitchedOnMultiTask; }
    // Adds one, whereas the three methods below overwrite their counter with the number given.
    // Calling those with 1 in the hope of counting up would reset them to 1.
    void UpdateSDKUIOpenCount() { ++mTotalNumberOdTimesSDKLaunched; }
    void UpdateSDKUIMultiTaskCount(int inCount) { mTotalNumberOfTimesMultiTasked = inCount; }
    // Takes the launch number at which the switch happened, not a count of switches. With 12
    // stored here and 15 launches in total, the last switch lies 3 launches back.
    void UpdateChallengeTabSwitchOnLaunchCount(int inCount) { mChallengeTabSwitchedOnLaunch = inCount; }
    void UpdateChallengeTabSwitchOnMultiTaskCount(int inCount) { mChallengeTabSwitchedOnMultiTask = inCount; }
    int GetNumberOfTimesUIDisplayed(UserinterfaceType inScreen) const;
    void UpdateNumberOfTimesUIDisplayed(UserinterfaceType inScreen, int inCount);

    /// Each setter adds one to its counter.
    void SetViewDetialsForGame(const std::string& inGameId);
    void SetTrntViewDetialsForGame(const std::string& inGameId);
    void SetTrntPlayedDetialsForGame(const std::string& inGameId);
    void SetChallengePlayedForGame(const std::string& inGameId);
    // Goes through Review, which is const, so asking about an unknown game cannot add a record for
    // it.
    int GetViewCountForGame(const std::string& inGameId) const { return Review(inGameId).NoOfTimesViewed(); }
    int GetViewCountForGameTrnt(const std::string& inGameId) const { return Review(inGameId).NoOfTimesViewedTrnt(); }
    int GetTournamentPlayedCountForGame(const std::string& inGameId) const {
        return Review(inGameId).NoOfTimesTournamentPlayed();
    }
    int GetChallengePlayedCountForGame(const std::string& inGameId) const {
        return Review(inGameId).NoOfChallengesPlayed();
    }

    bool IsMegaTrntPlayed() const { return mIsMegaTrntPlayed; }
    // Goes one way: no setter turns it off again.
    void SetMegaTrntPlayed() { mIsMegaTrntPlayed = true; }
    bool MuteSFX() const { return mMuteSFX; }
    void SetMuteSFX(bool inMute) { mMuteSFX = inMute; }
    bool MuteMusic() const { return mMuteMusic; }
    void SetMuteMusic(bool inMute) { mMuteMusic = inMute; }

private:
    // Returns a copy, good for reading only.
    FeedBackViewDetails Review(const std::string& inGameId) const;
    // Returns a reference so that an increment reaches the stored record. Use it at once and do
    // not keep it, since a growing list moves its elements.
    FeedBackViewDetails& EditReview(const std::string& inGameId);

    int mTokenThreshold = 0;  // only carried through the file
    std::optional<std::string> mChatTime;
    std::optional<std::string> mStrangerChatTime;
    std::vector<FeedBackViewDetails> mReviewDetials;
    std::vector<IntervalAPIDetail> mIntervalAPIsLogs;
    ContactList mContactsList;
    ContactList mInviteList;
    std::string mLastAnnouncementTime;
    // The counters are ints that the getters widen to 64 bits; the setters take ints too.
    int mTotalNumberOdTimesSDKLaunched = 0;
    int mTotalNumberOfTimesMultiTasked = 0;
    int mChallengeTabSwitchedOnMultiTask = 0;
    int mChallengeTabSwitchedOnLaunch = 0;
    std::vector<UIDisplayPreference> mPromoBannerDisplayPreference;
    std::vector<LastSeenChat> mLastSeenChat;
    std::vector<ReportedMessageConfig> mReportedMessages;
    PendingPayments mPayments;
    // Both times start at 0, which makes a list that was never fetched look as old as possible.
    std::int64_t mContactsUpdateTimeInTicks = 0;
    std::int64_t mInviteUpdateTimeInTicks = 0;
    bool mIsMegaTrntPlayed = false;
    bool mMuteSFX = false;
    bool mMuteMusic = false;
};

}  // namespace wb::platform
