/*
 * Maps the server's JSON replies about challenges onto structs, one key per member, through a
 * visitor that is handed to `Fields`. The replies derive from `ServerBasicData` and visit its
 * members before their own, while `P2PChallengerDetails` is only an element of a list inside one
 * of them. Callers read the result through const accessors, some of which return references into
 * the reply and others freshly built vectors. `IChallengeStaticInfo` lets the template store take
 * templates out of a reply without knowing its concrete type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

// The template store registers a handler that takes this interface, so a reply type which
// implements it can pass its templates on without the store naming that type.
struct IChallengeStaticInfo {
    virtual ~IChallengeStaticInfo() = default;
    virtual const std::vector<ChallengeDetails>& Challenges() const = 0;
};

struct ChallengeDetailsServerResponse : ServerBasicData, IChallengeStaticInfo {
    std::vector<ChallengeDetails> mChallenges;
    int mDailyChallengesPlayed = 0;
    std::string mOpenChallengeID;  // a template for which an opponent is waiting

    // The base call has to stay, here and in the other overrides, because an override replaces the
    // base version and the common reply members would otherwise not be visited.
    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("challenges", mChallenges);
        field("day_count", mDailyChallengesPlayed);
        field("open_id", mOpenChallengeID);
    }

    // The reference points into this reply and lasts no longer than it does, so a callback that
    // wants a template afterwards must copy it.
    const std::vector<ChallengeDetails>& Challenges() const override { return mChallenges; }
    int DailyChallengesPlayed() const { return mDailyChallengesPlayed; }
    const std::string& OpponentAvailableChallengeID() const { return mOpenChallengeID; }
};

struct MatchMakingServerResponse : ServerBasicData {
    std::string mRoomID;
    std::string mChallengeID;
    std::optional<GamePlayInfo> mPlayInfo;  // of an opponent who has raced already
    PlayersById<ChallengerDetailsServerResponse> mPlayers;
    int mPatternId = -1;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("rid", mRoomID);
        field("id", mChallengeID);
        field("play_details", mPlayInfo);
        field("players", mPlayers);
        // The third argument repeats the initial value of the member, so the two have to change
        // together. With -1 as the mark for no pattern, 0 stays distinct from it.
        field("pattern_id", mPatternId, -1);
    }

    const std::string& RoomID() const { return mRoomID; }
    const std::string& ChallengeTemplateID() const { return mChallengeID; }
    const std::optional<GamePlayInfo>& PlayInfo() const { return mPlayInfo; }
    int PatternId() const { return mPatternId; }
    // Builds a new vector on every call. Keep the result in a variable to iterate over it, since
    // begin() and end() taken from two calls would belong to different vectors.
    std::vector<ChallengerDetailsServerResponse> Players() const { return InOrder(mPlayers); }
};

struct SynchronousMatchMakingServerResponse : ServerBasicData {
    int mPatternId = -1;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("pattern_id", mPatternId, -1);
    }

    int PatternId() const { return mPatternId; }
};

struct SynchronousMatchResponse : ServerBasicData {
    std::string mRoomID;  // to create or join

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("rid", mRoomID);
    }

    const std::string& RoomID() const { return mRoomID; }
};

struct ChallengeSubmitScoreResponse : ServerBasicData {
    std::optional<PlayersById<ChallengeSubmitScoreLeaderboardResponse>> mLeaderboard;  // absent: no result to show

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("leaderboard", mLeaderboard);
    }
    // Tells an absent leaderboard from an empty one, which `Leaderboard()` can't do because it
    // returns an empty vector for both.
    bool HasLeaderboard() const { return mLeaderboard.has_value(); }
    std::vector<ChallengeSubmitScoreLeaderboardResponse> Leaderboard() const {
        return mLeaderboard ? InOrder(*mLeaderboard) : std::vector<ChallengeSubmitScoreLeaderboardResponse>{};
    }
};

struct ChallengesHistoryServerDetails : ServerBasicData {
    // Holds the entries of this reply only, so with paged requests its size can be smaller than
    // `mCount`.
    std::vector<ChallengeHistory> mHistory;
    int mCount = 100;  // of the whole history; a reply without it reads 100, and only 0 is left out

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("history", mHistory);
        field("count", mCount);
    }

    const std::vector<ChallengeHistory>& History() const { return mHistory; }
    int Count() const { return mCount; }
};

struct ChallengesPendingServerResponse : ServerBasicData {
    int mCount = 0;  // challenges that still wait for the player

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("count", mCount);
    }

    int Count() const { return mCount; }
};

struct ChallengeMessageStatusResponse : ServerBasicData {
    // The braces give the zero value of the enum until a reply sets it, so the state is never
    // indeterminate.
    ChallengeState mState{};

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("g_state", mState);
    }

    ChallengeState ChallengeStatus() const { return mState; }
};

/// The player's record against one opponent.
struct MutualChallenegeDetailsResponse : ServerBasicData {
    std::int64_t mWon = 0;
    std::int64_t mLost = 0;
    // Read from its own key and not summed from the other counts, so nothing here enforces that
    // won, lost and tied add up to it.
    std::int64_t mTotal = 0;
    std::int64_t mTied = 0;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("win", mWon);
        field("lost", mLost);
        field("total", mTotal);
        field("tie", mTied);
    }

    std::int64_t MyChallenegeWonCount() const { return mWon; }
    std::int64_t MyChallenegeLostnCount() const { return mLost; }
    std::int64_t TotalChallengePlayed() const { return mTotal; }
    std::int64_t Tied() const { return mTied; }
};

/// Somebody whom the player can challenge directly.
struct P2PChallengerDetails {
    std::string mAccountId;
    std::string mPicHash;
    std::string mPicUrl;
    bool mProVersionUser = false;
    std::string mName;
    std::string mLastOnlineTime;  // Unix seconds
    bool mIsFriend = false;

    // Not an override, since this struct has no base; it is visited as an element of the list in
    // `P2PChallengersResponse`.
    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("pic_hash", mPicHash);
        field("pic_url", mPicUrl);
        field("pro", mProVersionUser);
        field("name", mName);
        field("u_t", mLastOnlineTime);
        field("is_friend", mIsFriend);
    }

    const std::string& AccountId() const { return mAccountId; }
    const std::string& PicHash() const { return mPicHash; }
    const std::string& PicUrl() const { return mPicUrl; }
    bool ProVersionUser() const { return mProVersionUser; }
    const std::string& Name() const { return mName; }
    // The time stays text, so convert it to a number before comparing: as strings, "999" sorts
    // after "1000".
    const std::string& LastOnlineTime() const { return mLastOnlineTime; }
    bool IsFriend() const { return mIsFriend; }
};

struct P2PChallengersResponse : ServerBasicData {
    std::optional<std::vector<P2PChallengerDetails>> mDetails;  // none when the reply has no list

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    bool HasDetails() const { return mDetails.has_value(); }
    const std::vector<P2PChallengerDetails>& Details() const {
        // An empty list with static lifetime lets `Details()` return a reference even when the
        // reply had none; a local vector would leave the caller with a dangling one. Both branches
        // below are const lvalues of one type, so no copy is made either. Use `HasDetails()` to
        // tell a missing list from an empty one.
        static const std::vector<P2PChallengerDetails> kNone;
        return mDetails ? *mDetails : kNone;
    }
};

}  // namespace wb::platform
