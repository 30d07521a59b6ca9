#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

enum class ChallengeState;

enum class ChatRoomType {
    eNone = 0,
    eTournamentChatRoom = 1,  ///< Its id is the tournament's.
    eGlobalChatRoom = 2,      ///< Its id is in the settings.
    ePersonalChatRoom = 3,    ///< Its id is the two account ids in sorted order, joined by "_".
};

enum class ChatMessageType {
    eNone = 0,
    eTextMessage = 1,
    eLoading = 2,  ///< A row that stands in while a page loads; never sent.
    eChallengePlayed = 3,
    eSendChallenge = 4,
    eAudio = 5,
    eSendGift = 6,
    eLikeProfile = 7,
};

/// A message or a challenge card in any kind of room.
struct ChatMessage {
    std::string mSenderId;
    std::string mSenderName;
    std::string mProfilePicUrl;
    std::string mProfilePicHash;
    std::string mMessage;
    std::string mId;
    ChatMessageType mType{};
    std::int64_t mTimeStamp = 0;  // Unix seconds
    bool mProVersionUser = false;
    bool mOfficial = false;
    std::string mGameId;
    std::string mChallengeTempateID;
    std::string mChallengeRoomID;
    platform::ChallengeState mChallengeState{};
    std::string mWinnerId;
    bool mLoading = false;  // the row waits for data

    void Fields(json::Visitor& field) {
        field("user", mSenderId);
        field("name", mSenderName);
        field("pic_url", mProfilePicUrl);
        field("pic_hash", mProfilePicHash);
        field("text", mMessage);
        field("id", mId);
        field("type", mType);
        field("date", mTimeStamp);
        field("pro", mProVersionUser);
        field("official", mOfficial);
        field("game", mGameId);
        field("challenge_id", mChallengeTempateID);
        field("challenge_rid", mChallengeRoomID);
        field("g_state", mChallengeState);
        field("winner", mWinnerId);
    }

    const std::string& SenderAccountId() const { return mSenderId; }
    const std::string& SenderName() const { return mSenderName; }
    const std::string& SenderProfilePic() const { return mProfilePicUrl; }
    const std::string& ProfilePicHash() const { return mProfilePicHash; }
    const std::string& Message() const { return mMessage; }
    const std::string& Id() const { return mId; }
    ChatMessageType MessageType() const { return mType; }
    std::int64_t CreatedOnTimeStamp() const { return mTimeStamp; }
    bool ProVersionUser() const { return mProVersionUser; }
    bool Official() const { return mOfficial; }
    const std::string& GameID() const { return mGameId; }
    const std::string& ChallengeTemplateID() const { return mChallengeTempateID; }
    const std::string& ChallengeRoomID() const { return mChallengeRoomID; }
    platform::ChallengeState ChallengeState() const { return mChallengeState; }
    const std::string& WinnerID() const { return mWinnerId; }
    bool Loading() const { return mLoading; }

    void SetLoading(bool inLoading) { mLoading = inLoading; }
    void UpdateChallengeStatus(platform::ChallengeState inState) { mChallengeState = inState; }
    /// Takes over everything but the id.
    void Update(ChatMessage inOther) {
        inOther.mId = std::move(mId);
        *this = std::move(inOther);
    }
};

struct ChatMessagesServerInfo : ServerBasicData {
    std::vector<ChatMessage> mChats;
    int mCount = 0;  // of the whole room, or of its new messages when those were asked for

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("chats", mChats);
        field("count", mCount);
    }

    const std::vector<ChatMessage>& Chats() const { return mChats; }
    int Count() const { return mCount; }
};

struct AnnouncementInfo {
    std::string mTitle;
    std::string mMessage;
    std::string mTime;  // Unix seconds

    void Fields(json::Visitor& field) {
        field("title", mTitle);
        field("msg", mMessage);
        field("timestamp", mTime);
    }

    const std::string& Title() const { return mTitle; }
    const std::string& Message() const { return mMessage; }
    const std::string& TimeStamp() const { return mTime; }
};

struct AnnouncementServerInfo : ServerBasicData {
    std::optional<std::vector<AnnouncementInfo>> mAnnouncements;  // none when the reply has no list

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("announcements", mAnnouncements);
    }

    const std::vector<AnnouncementInfo>& Announcements() const {
        static const std::vector<AnnouncementInfo> kNone;
        return mAnnouncements ? *mAnnouncements : kNone;
    }
};

struct ChatMessagesRequestInfo : ClientRequestData {
    std::string mGameId;
    std::string mAccountId;
    int mPage = 0;  // from 1
    int mCount = 0;
    std::string mChatRoomId;
    ChatRoomType mRoomType{};
    std::optional<std::string> mMessageId;  // when given, even empty, only newer messages are wanted
    bool mOnlyBotMessages = false;
    bool mDirectVisit = true;
    std::optional<std::vector<std::string>> mMessageIDs;

    void Fields(json::Visitor& field) {
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("page", mPage);
        field("count", mCount);
        field("rid", mChatRoomId);
        field("r_type", mRoomType);
        field("id", mMessageId);
        field("bot", mOnlyBotMessages);
        field("direct", mDirectVisit);
        field("msg_ids", mMessageIDs);
    }
};

struct ChatMessagesInfo : ClientRequestData {
    std::string mGameId;
    std::string mAccountId;
    std::string mChatRoomId;
    ChatRoomType mRoomType{};
    ChatMessageType mMessageType{};
    std::string mMessage;
    std::string mSenderPicUrl;
    std::string mSenderPicHash;
    std::string mSenderName;
    bool mProVersionUser = false;
    bool mOfficial = false;
    bool mAdmin = false;

    void Fields(json::Visitor& field) {
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("rid", mChatRoomId);
        field("r_type", mRoomType);
        field("type", mMessageType);
        field.Always("text", mMessage);  // what the player typed, also when nothing
        field("pic_url", mSenderPicUrl);
        field("pic_hash", mSenderPicHash);
        field("name", mSenderName);
        field("pro", mProVersionUser);
        field("official", mOfficial);
        field("admin", mAdmin);
    }
};

struct TournamentMessageRequestInfo : ClientRequestData {
    std::string mRoomId;
    std::string mMessageId;
    ChatRoomType mRoomType{};
    std::string mAccountId;
    std::string mGameId;
    bool mDelete = false;

    void Fields(json::Visitor& field) {
        field("rid", mRoomId);
        field("id", mMessageId);
        field("r_type", mRoomType);
        field("account_id", mAccountId);
        field("game_id", mGameId);
        field("delete", mDelete);
    }
};

}  // namespace wb::platform
