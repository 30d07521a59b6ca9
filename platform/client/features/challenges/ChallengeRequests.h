/*
 * Defines the bodies of the challenge requests and the JSON keys under which their members travel.
 * The client and the template store fill them with designated initializers and hand them to the
 * request queue, so these structs must remain aggregates: a constructor, a private member or a
 * virtual function would break those call sites. `ChallengeDetailRequest` can also be compared
 * with another of its kind, which is how the template store matches an ended request with those
 * who wait for it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

/// The body of most challenge requests; each sets the members that it needs.
struct ChallengesClientRequest : ClientRequestData {
    // Designated initializers must follow the order of declaration, so moving a member here can
    // stop the callers from compiling. Members that a caller leaves out keep the initial values
    // given here.
    std::string mChallengeID;  // of the template
    std::string mRoomID;
    std::int64_t mScore = 0;
    std::string mGameId;
    std::string mAccountId;
    int mPageIndex = 0;
    int mCountPerPage = 0;
    int mMaxParticipants = 0;
    std::int64_t mDuration = 0;  // seconds
    std::int64_t mLevel = 0;
    ChallengeType mChallengeType{};
    // Optional, so that a request which has nothing to do with categories differs from one that
    // asks with an empty list.
    std::optional<std::vector<std::string>> mCategories;
    // Set together with the message kind for bot matches in `MakeMatchForChallenge`; the two have
    // to agree.
    bool mBotChallenge = false;
    bool mFTUE = false;

    // The keys are the wire format and are independent of the member names: a member can be
    // renamed freely, a key can't.
    void Fields(json::Visitor& field) {
        field("id", mChallengeID);
        field("rid", mRoomID);
        field("score", mScore);
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("page", mPageIndex);
        field("count", mCountPerPage);
        field("m_cnt", mMaxParticipants);
        field("dur", mDuration);
        field("level", mLevel);
        field("type", mChallengeType);
        field("categories", mCategories);
        field("bot_c", mBotChallenge);
        field("ftue", mFTUE);
    }
};

// Serves both a normal finish and one where the opponent aborted; the message kind tells them
// apart. `SubmitChallengeScoreOld` uses the general body instead, which has no play details or
// timestamps.
struct ChallengesScoreSubmissionClientRequest : ClientRequestData {
    std::string mChallengeID;
    std::string mRoomID;
    std::int64_t mScore = 0;
    std::string mGameId;
    std::string mAccountId;
    std::int64_t mDuration = 0;
    std::int64_t mLevel = 0;
    // Built from the same score, duration and level as the members above, so those values travel
    // twice and must not be changed in one place only.
    GamePlayInfo mPlayInfo;
    // Stays 0 unless the opponent aborted, whatever score the caller passed.
    std::int64_t mOpponentScore = 0;
    std::int64_t mGameStartTimestamp = 0;
    std::int64_t mGameEndTimestamp = 0;

    void Fields(json::Visitor& field) {
        field("id", mChallengeID);
        field("rid", mRoomID);
        field("score", mScore);
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("dur", mDuration);
        field("level", mLevel);
        field("play_details", mPlayInfo);
        field("opp_score", mOpponentScore);
        field("game_start_ts", mGameStartTimestamp);
        field("game_end_ts", mGameEndTimestamp);
    }
};

struct ChallengesPendingClientRequest : ClientRequestData {
    std::string mChallengeID;
    std::string mAccountId;

    void Fields(json::Visitor& field) {
        field("id", mChallengeID);
        field("account_id", mAccountId);
    }
};

// One body for withdrawing, declining and timing out, told apart by the two flags. The challenge
// room and the chat room are separate ids under separate keys.
struct ChallengeCancelClientRequest : ClientRequestData {
    std::string mChallengeID;
    std::string mChallengeRoomID;
    std::string mChatRoomID;
    std::string mGameId;
    std::string mAccountId;
    bool mDecline = false;   // by the invited player
    std::string mMessageId;  // of the invitation
    bool mTimeOut = false;

    void Fields(json::Visitor& field) {
        field("challenge_id", mChallengeID);
        field("challenge_rid", mChallengeRoomID);
        field("chat_rid", mChatRoomID);
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("decline", mDecline);
        field("message_id", mMessageId);
        field("timeout", mTimeOut);
    }
};

struct ChallengeDetailRequest : ClientRequestData {
    std::vector<std::string> mChallengeIDs;
    std::string mGameId;

    void Fields(json::Visitor& field) {
        field("c_ids", mChallengeIDs);
        field("game_id", mGameId);
    }

    /// The order of the ids does not matter. Lists of one length are compared sorted, and both stay sorted.
    bool AreIdentical(ChallengeDetailRequest& ioOther) {
        // Requests for different games or with lists of different length return here, before any
        // sorting, and keep their order.
        if (mGameId != ioOther.mGameId || mChallengeIDs.size() != ioOther.mChallengeIDs.size()) return false;
        std::ranges::sort(mChallengeIDs);
        std::ranges::sort(ioOther.mChallengeIDs);
        // For example, {"b", "a"} and {"a", "b"} both become {"a", "b"} and match. Duplicates
        // count: {"a", "a", "b"} doesn't match {"a", "b", "b"}, although both name the same two
        // ids.
        return mChallengeIDs == ioOther.mChallengeIDs;
    }
};

struct ChallengeMessageStatusRequest : ClientRequestData {
    std::string mChallengeID;
    std::string mChatRoomID;
    std::string mChallengeRoomID;
    std::string mGameId;
    std::string mAccountId;

    void Fields(json::Visitor& field) {
        field("id", mChallengeID);
        // Here "rid" is the chat room and the challenge room goes under "c_rid", whereas in
        // `ChallengesClientRequest` "rid" carries the challenge's own room.
        field("rid", mChatRoomID);
        field("c_rid", mChallengeRoomID);
        field("game_id", mGameId);
        field("account_id", mAccountId);
    }
};

struct MutualChallenegePlayedRequest : ClientRequestData {
    std::string mFriendId;
    std::string mAccountId;

    void Fields(json::Visitor& field) {
        field("friend_id", mFriendId);
        field("account_id", mAccountId);
    }
};

struct SynchronousMatchRequest : ClientRequestData {
    std::vector<std::string> mPlayers;  // the player's own account first
    std::string mRoomID;
    std::string mChallengeID;
    std::string mAccountId;
    std::string mGameId;
    ChallengeType mChallengeType{};
    // Both sides of a match send this same body, and this flag tells which of them issued the
    // challenge.
    bool mInitiator = false;  // this player sent the battle-zone challenge

    void Fields(json::Visitor& field) {
        field("players", mPlayers);
        field("rid", mRoomID);
        field("id", mChallengeID);
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("type", mChallengeType);
        field("initiator", mInitiator);
    }
};

// Has no room member, because the room id is what the reply brings back.
struct SynchronousMatchRoomRequest : ClientRequestData {
    std::string mAccountId;
    std::string mGameId;
    std::string mChallengeID;
    ChallengeType mChallengeType{};

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("id", mChallengeID);
        field("type", mChallengeType);
    }
};

}  // namespace wb::platform
