#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

/// How a list of players shows one of them.
struct ListedPlayer {
    std::string mId;
    std::string mPicHash;
    std::string mPicUrl;
    std::string mName;
    bool mProVersionUser = false;
    bool mOfficial = false;

    void Fields(json::Visitor& field) {
        field("account_id", mId);
        field("pic_hash", mPicHash);
        field("pic_url", mPicUrl);
        field("name", mName);
        field("pro", mProVersionUser);
        field("official", mOfficial);
    }

    const std::string& AccountId() const { return mId; }
    const std::string& PicHash() const { return mPicHash; }
    const std::string& PicUrl() const { return mPicUrl; }
    const std::string& Name() const { return mName; }
    bool ProVersionUser() const { return mProVersionUser; }
    bool Official() const { return mOfficial; }
};

struct FriendsDetail : ListedPlayer {
    std::string mPhone;

    void Fields(json::Visitor& field) {
        ListedPlayer::Fields(field);
        field("phone", mPhone);
    }

    const std::string& Phone() const { return mPhone; }
};

/// A player whom the server suggests as a friend.
struct DiscoveredFriendsDetail : ListedPlayer {
    std::string mState;
    std::string mCity;
    std::int64_t mTotalCashWon = 0;
    std::int64_t mTournamentsPlayed = 0;

    void Fields(json::Visitor& field) {
        ListedPlayer::Fields(field);
        field("state", mState);
        field("city", mCity);
        field("total_w", mTotalCashWon);
        field("t_num", mTournamentsPlayed);
    }

    const std::string& State() const { return mState; }
    const std::string& City() const { return mCity; }
    std::int64_t TotalCashWon() const { return mTotalCashWon; }
    std::int64_t TournamentsPlayed() const { return mTournamentsPlayed; }
};

/// A friend request. Its accessors describe the other player, whichever of the two asked.
struct FriendsRequestsDetail {
    std::string mFromId;
    std::string mToId;
    std::string mPicUrlFrom;
    std::string mPicUrlTo;
    std::string mPicHashFrom;
    std::string mPicHashTo;
    std::string mNameFrom;
    std::string mNameTo;
    bool mProFrom = false;
    bool mProTo = false;
    bool mOfficialFrom = false;
    bool mOfficialTo = false;
    std::string mTimeStamp;
    bool mIsSentByMe = false;

    void Fields(json::Visitor& field) {
        field("from", mFromId);
        field("to", mToId);
        field("pic_url_from", mPicUrlFrom);
        field("pic_url_to", mPicUrlTo);
        field("pic_hash_from", mPicHashFrom);
        field("pic_hash_to", mPicHashTo);
        field("name_from", mNameFrom);
        field("name_to", mNameTo);
        field("pro_from", mProFrom);
        field("pro_to", mProTo);
        field("official_from", mOfficialFrom);
        field("official_to", mOfficialTo);
        field("time", mTimeStamp);
    }

    const std::string& FriendId() const { return mIsSentByMe ? mToId : mFromId; }
    const std::string& FriendProfileUrl() const { return mIsSentByMe ? mPicUrlTo : mPicUrlFrom; }
    const std::string& FriendProfileHash() const { return mIsSentByMe ? mPicHashTo : mPicHashFrom; }
    const std::string& FriendName() const { return mIsSentByMe ? mNameTo : mNameFrom; }
    bool IsFriendProVersionUser() const { return mIsSentByMe ? mProTo : mProFrom; }
    bool IsFriendOfficialUser() const { return mIsSentByMe ? mOfficialTo : mOfficialFrom; }
    const std::string& Timestamp() const { return mTimeStamp; }
};

// These two only set the direction, so they lose nothing when copied into a list of their base.
struct FriendsRequestsReceivedDetail : FriendsRequestsDetail {};

struct FriendsRequestsSendByMeDetail : FriendsRequestsDetail {
    FriendsRequestsSendByMeDetail() { mIsSentByMe = true; }
};

/// The part of a reply that lists the friends.
struct IFriendsDetails {
    std::vector<FriendsDetail> mFriends;
    std::optional<std::string> mFriendsChecksum;  // an empty one is a checksum too

    void Fields(json::Visitor& field) {
        field("details", mFriends);
        field("friends_checksum", mFriendsChecksum);
    }

    const std::vector<FriendsDetail>& Friends() const { return mFriends; }
    const std::optional<std::string>& FriendsChecksum() const { return mFriendsChecksum; }
};

/// The part of a reply that lists the open requests.
struct IAllFriendsRequests {
    std::optional<std::string> mRequestChecksum;
    std::vector<FriendsRequestsSendByMeDetail> mRequestSendByMe;
    std::vector<FriendsRequestsReceivedDetail> mRequestToMe;

    void Fields(json::Visitor& field) {
        field("req_checksum", mRequestChecksum);
        field("requests_from", mRequestSendByMe);
        field("requests_to", mRequestToMe);
    }

    const std::optional<std::string>& RequestChecksum() const { return mRequestChecksum; }
    const std::vector<FriendsRequestsSendByMeDetail>& RequestSendByMe() const { return mRequestSendByMe; }
    const std::vector<FriendsRequestsReceivedDetail>& RequestToMe() const { return mRequestToMe; }
};

template <class... Lists>
struct SocialListsReply : ServerBasicData, Lists... {
    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        (Lists::Fields(field), ...);
    }
};

/// Both lists at once. Its members are written in an order of their own, the two checksums last.
struct FriendsSocialDetailsServerInfo : SocialListsReply<IAllFriendsRequests, IFriendsDetails> {
    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("requests_from", mRequestSendByMe);
        field("requests_to", mRequestToMe);
        field("details", mFriends);
        field("req_checksum", mRequestChecksum);
        field("friends_checksum", mFriendsChecksum);
    }
};
struct FriendsDetailsServerInfo : SocialListsReply<IFriendsDetails> {};
struct FriendsRequestsDetailsServerInfo : SocialListsReply<IAllFriendsRequests> {};

struct DiscoverFriendsDetailsServerInfo : ServerBasicData {
    std::vector<DiscoveredFriendsDetail> mFriends;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mFriends);
    }

    const std::vector<DiscoveredFriendsDetail>& Friends() const { return mFriends; }
};

enum class DiscoverFriendsType { eNearBy = 1, eTopPlayer = 2, eRandom = 3, eFrequent = 4 };

struct DiscoverPlayersRequest : ClientRequestData {
    std::string mAccountId;
    DiscoverFriendsType mFriendsType{};
    int mCount = 0;
    std::string mGameId;
    bool mIsRefresh = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("type", mFriendsType);
        field("count", mCount);
        field("game_id", mGameId);
        field("refresh", mIsRefresh);
    }
};

struct PlayerToPlayerInteraction : ClientRequestData {
    std::string mAccountId;
    std::string mFriendId;
    std::string mGameId;
    std::optional<std::string> mRequestChecksum;  // none until the server gave one
    std::optional<std::string> mFriendsChecksum;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("friend_id", mFriendId);
        field("game_id", mGameId);
        field("req_checksum", mRequestChecksum);
        field("friends_checksum", mFriendsChecksum);
    }
};

struct UpdateRequestInteration : ClientRequestData {
    std::string mAccountId;
    std::string mFriendsAccountId;
    bool mIsAccepted = false;
    std::string mName;  // the sender's
    bool mIsLiked = false;
    bool mIsBlock = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("friend_id", mFriendsAccountId);
        field("is_accept", mIsAccepted);
        field("name", mName);
        field("is_like", mIsLiked);
        field("is_block", mIsBlock);
    }
};

struct RemoveFriendInterAction : ClientRequestData {
    std::string mAccountId;
    std::string mFriendsAccountId;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("friend_id", mFriendsAccountId);
    }
};

}  // namespace wb::platform
