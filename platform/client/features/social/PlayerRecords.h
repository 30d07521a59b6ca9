/*
 * Describes other players and what the signed-in one can ask or do about them. Profiles and likers
 * arrive in replies that first visit the common server fields and then their own. The request
 * records go the other way, and the client fills them from the signed-in account and the other
 * player's id. Most accessors hand out a field as it came, but a few of the profile's correct or
 * compute the value, so screens should prefer them to the raw members.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {

/// Another player's profile.
struct FriendProfileInfo {
    // May be empty for a player who hasn't given a name; Name() covers that case, RealName()
    // doesn't.
    std::string mName;
    bool mLiked = false;    // by the signed-in player
    bool mBlocked = false;  // likewise
    std::string mCity;
    std::string mState;
    // Kept as text, so it has to be parsed before it is compared or shown as a date.
    std::string mDOB;  // Unix seconds
    std::string mCountry;
    std::int64_t mLikes = 0;
    std::string mProfilePicUrl;
    std::string mProfilePicHash;
    // The type is qualified because the accessor below is also called Gender and hides it inside
    // the struct; a plain Gender here would clash with that method.
    platform::Gender mGender{};
    std::string mAbout;
    // The totals of tournaments and challenges are worked out from this list, as the reply carries
    // no such sums.
    std::vector<GameInfo> mGames;
    double mCashWon = 0;
    std::string mTempName;  // stands in until the player gives a name
    bool mProVersionUser = false;
    bool mOfficial = false;
    int mTotalFriendsCount = 0;
    bool mIsAlreadyFriend = false;
    BanType mBanType{};

    // The record has no account id, so whoever holds a profile must keep the id beside it.
    void Fields(json::Visitor& field) {
        field("name", mName);
        field("liked", mLiked);
        field("blocked", mBlocked);
        field("city", mCity);
        field("state", mState);
        field("dob", mDOB);
        field("country", mCountry);
        field("likes", mLikes);
        field("pic_url", mProfilePicUrl);
        field("pic_hash", mProfilePicHash);
        field("gender", mGender);
        field("about", mAbout);
        field("play_details", mGames);
        field("total_w", mCashWon);
        field("t_name", mTempName);
        field("pro", mProVersionUser);
        field("official", mOfficial);
        field("t_frnds", mTotalFriendsCount);
        field("friend", mIsAlreadyFriend);
        field("ban", mBanType);
    }

    const std::string& RealName() const { return mName; }
    bool IsAlreadyLiked() const { return mLiked; }
    bool IsBlockedByYou() const { return mBlocked; }
    const std::string& City() const { return mCity; }
    const std::string& State() const { return mState; }
    const std::string& DOB() const { return mDOB; }
    const std::string& Country() const { return mCountry; }
    std::int64_t Likes() const { return mLikes; }
    const std::string& PicURL() const { return mProfilePicUrl; }
    const std::string& PicHash() const { return mProfilePicHash; }
    platform::Gender Gender() const { return mGender; }
    const std::string& About() const { return mAbout; }
    const std::vector<GameInfo>& PlayerGames() const { return mGames; }
    const std::string& TempName() const { return mTempName; }
    bool ProVersionUser() const { return mProVersionUser; }
    bool Official() const { return mOfficial; }
    int TotalFriendsCount() const { return mTotalFriendsCount; }
    bool IsAlreadyFriend() const { return mIsAlreadyFriend; }
    BanType PlayerBanType() const { return mBanType; }

    // The two setters change this copy only. They let a screen show the new state, while the
    // request to the server is a separate call on PlayersClient.
    void SetIsBlockedByYou(bool inBlocked) { mBlocked = inBlocked; }
    void SetIsAlreadyFriend(bool inFriend) { mIsAlreadyFriend = inFriend; }

    // With an empty mName and a mTempName of "Guest7" this gives "Guest7"; when both are empty the
    // result is empty as well. The reference points into the profile and is valid only as long as
    // the profile is.
    const std::string& Name() const { return mName.empty() ? mTempName : mName; }
    // A negative amount is shown as zero: -3.5 gives 0, 12.5 stays 12.5. The raw value remains in
    // mCashWon.
    double CashWon() const { return std::max(mCashWon, 0.0); }
    // Added up anew on each call, so the result follows mGames: two games with 3 and 4 wins give
    // 7. The two methods below do the same for other members.
    int GetTotalTournamentsWon() const { return SumOverGames(mGames, &GameInfo::mTournamentWon); }
    int GetTotalTournamentsPlayed() const { return SumOverGames(mGames, &GameInfo::mTournamentPlayed); }
    int GetTotalChallengesPlayed() const { return SumOverGames(mGames, &GameInfo::mChallengesPlayed); }
};

struct FriendProfileInfoServerInfo : ServerBasicData {
    // Stays empty when the reply brings no profile, which a default profile with blank fields
    // could not express. Test it before use.
    std::optional<FriendProfileInfo> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    const std::optional<FriendProfileInfo>& Details() const { return mDetails; }
};

/// One player who likes the signed-in one.
struct Likers {
    // Unlike FriendProfileInfo, a liker carries its account id, which is what a profile or a like
    // in return needs.
    std::string mAccountId;
    std::string mName;
    bool mIsPro = false;
    bool mLiked = false;  // in return
    std::string mPicURL;
    std::string mPicHash;
    // Absent or null is not the same as empty for a liker's place.
    std::optional<std::string> mCity;
    std::optional<std::string> mState;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("name", mName);
        field("pro", mIsPro);
        field("liked", mLiked);
        field("pic_url", mPicURL);
        field("pic_hash", mPicHash);
        field("city", mCity);
        field("state", mState);
    }

    const std::string& AccountId() const { return mAccountId; }
    const std::string& Name() const { return mName; }
    bool IsPro() const { return mIsPro; }
    bool Liked() const { return mLiked; }
    const std::string& PicURL() const { return mPicURL; }
    const std::string& PicHash() const { return mPicHash; }
    // Both places can be missing, so test them before reading the value; an empty string inside is
    // an answer of its own.
    const std::optional<std::string>& City() const { return mCity; }
    const std::optional<std::string>& StateInfo() const { return mState; }
};

// One page of likers. PlayersClient doesn't save it, so it exists only in the callback.
struct LikersResponse : ServerBasicData {
    std::vector<Likers> mLikers;
    int mCount = 0;  // of all pages

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("likers", mLikers);
        field("count", mCount);
    }

    const std::vector<Likers>& LikerInfo() const { return mLikers; }
    int Count() const { return mCount; }
};

// Zero must remain eNone, because a SuspiciousActivityRequest that is given no reason starts at
// zero. The values are written out so that inserting a reason doesn't shift the others.
enum class BanReason {
    eNone = 0,
    eCrossSellingOtherProducts = 1,
    eSellingGameMods = 2,
    eAbusiveLanguage = 3,
    eSuspiciousTournamentScore = 4,
};

// A friend request with what both sides need to show it. Members with Player in front describe the
// sender and go out as "_from", those with Friend describe the receiver and go out as "_to".
struct PlayerToFriendInteraction : ClientRequestData {
    std::string mAccountId;
    std::string mFriendsAccountId;
    std::string mPlayerPicURL;
    std::string mFriendPicURL;
    // The friend's hash comes before the player's, the reverse of the other pairs. PlayersClient
    // names the members in this order when it fills the record, and C++ rejects designated
    // initializers that are out of order.
    std::string mFriendPicUrlHash;
    std::string mPlayerPicUrlHash;
    std::string mPlayerName;
    std::string mFriendName;
    bool mPlayerPro = false;
    bool mFriendPlayerPro = false;
    bool mPlayerOfficial = false;
    bool mFriendPlayerOfficial = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("id_to", mFriendsAccountId);
        field("pic_url_from", mPlayerPicURL);
        field("pic_url_to", mFriendPicURL);
        field("pic_hash_to", mFriendPicUrlHash);
        field("pic_hash_from", mPlayerPicUrlHash);
        field("name_from", mPlayerName);
        field("name_to", mFriendName);
        field("pro_from", mPlayerPro);
        field("pro_to", mFriendPlayerPro);
        field("official_from", mPlayerOfficial);
        field("official_to", mFriendPlayerOfficial);
    }
};

// The account is the one whose likers are listed, and the page number is sent just as the caller
// gave it.
struct PlayerLikesRequest : ClientRequestData {
    std::string mAccountId;
    int mPageIndex = 0;
    int mCountPerPage = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("page", mPageIndex);
        field("count", mCountPerPage);
    }

    const std::string& AccountId() const { return mAccountId; }
    int PageIndex() const { return mPageIndex; }
    int CountPerPage() const { return mCountPerPage; }
};

// mAccountId is who reports and mReportAccountId who is reported; swapping them would aim the ban
// at the reporter.
struct SuspiciousActivityRequest : ClientRequestData {
    std::string mAccountId;
    std::string mReportAccountId;
    // Despite its name this is no yes or no but the kind of ban proposed.
    BanType mIsBanned{};
    BanReason mReason{};

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("report_id", mReportAccountId);
        field("ban", mIsBanned);
        field("reason", mReason);
    }
};

}  // namespace wb::platform
