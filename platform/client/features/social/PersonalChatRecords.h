/*
 * Holds the inbox and outgoing messages in the shape they have in JSON. Each record that travels
 * has a Fields method pairing JSON names with members, and a member left out of it stays on the
 * client. An inbox page carries a list of conversations, while a message to be sent carries one
 * block for each of the two players. The row for bots extends a conversation with data of its own
 * that Fields doesn't know.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/client/features/social/ChatRecords.h"

namespace wb::platform {

/// A conversation as the inbox shows it: the other player, and the newest message.
struct ChatThreadInfo {
    // This is the other player of the conversation, not necessarily who wrote mMessage; that is
    // mLatestMessageSender.
    std::string mSenderId;
    std::string mSenderName;
    std::string mProfilePicUrl;
    std::string mProfilePicHash;
    std::string mMessage;
    ChatMessageType mType{};
    std::int64_t mTimeStamp = 0;  // Unix seconds
    bool mProVersionUser = false;
    int mUnreadCount = 0;
    int mPendingChallengeCount = 0;
    std::string mRoomID;
    std::string mGameId;
    std::string mBlockerAccountID;  // "check_if_i_blocked" when a screen made this up and does not know
    std::string mLatestMessageSender;
    // This flag, mIsOnline and mFromUI are not in Fields. They start at their defaults in every
    // record read from JSON, and a screen has to fill them in afterwards.
    bool mShouldOpenMoreGamesPanel = false;
    bool mIsOnline = false;
    std::string mFromUI;  // the screen that opened the conversation, for analytics

    // The JSON names are the contract with the server and with the pages saved on the device, so
    // renaming a member is harmless but renaming a string is not.
    void Fields(json::Visitor& field) {
        field("account_id", mSenderId);
        field("name", mSenderName);
        field("pic_url", mProfilePicUrl);
        field("pic_hash", mProfilePicHash);
        field("text", mMessage);
        field("type", mType);
        field("date", mTimeStamp);
        field("pro", mProVersionUser);
        field("unread", mUnreadCount);
        field("c_pending", mPendingChallengeCount);
        // The inbox's check that a saved page belongs to the signed-in player relies on this id: a
        // conversation read without it makes the whole saved page count as foreign.
        field("rid", mRoomID);
        field("game", mGameId);
        field("block_by", mBlockerAccountID);
        field("sender", mLatestMessageSender);
    }

    const std::string& SenderAccountId() const { return mSenderId; }
    const std::string& SenderName() const { return mSenderName; }
    const std::string& SenderProfilePicURL() const { return mProfilePicUrl; }
    const std::string& ProfilePicHash() const { return mProfilePicHash; }
    const std::string& Message() const { return mMessage; }
    ChatMessageType MessageType() const { return mType; }
    std::int64_t CreatedOnTimeStamp() const { return mTimeStamp; }
    bool ProVersionUser() const { return mProVersionUser; }
    int UnreadCount() const { return mUnreadCount; }
    int PendingChallengeCount() const { return mPendingChallengeCount; }
    const std::string& RoomId() const { return mRoomID; }
    const std::string& GameID() const { return mGameId; }
    const std::string& BlockerAccountID() const { return mBlockerAccountID; }
    const std::string& LatestMessageSender() const { return mLatestMessageSender; }
    bool ShouldOpenMoreGamesUI() const { return mShouldOpenMoreGamesPanel; }
    bool IsOnline() const { return mIsOnline; }
    const std::string& FromUI() const { return mFromUI; }

    void SetIsOnline(bool inOnline) { mIsOnline = inOnline; }
    // Replaces every field, including those that don't come from JSON. A row marked online that is
    // updated from a freshly read record turns offline, because that record has mIsOnline at
    // false, so SetIsOnline must come after this call. On a ClubbedChatThreadInfo only the base
    // part changes and the picture lists stay.
    void UpdateChatTheadInfo(const ChatThreadInfo& inOther) { *this = inOther; }
};

/// The inbox's one row for all conversations with bots.
struct ClubbedChatThreadInfo : ChatThreadInfo {
    // Fields is inherited as it is, so neither list is ever read from or written to JSON.
    std::vector<std::string> mPicUrls;
    std::vector<std::string> mPicHashes;

    // Only the four named base fields are set. The room id and the sender stay empty, because the
    // row stands for many conversations, so code that opens a room must not take its id from here.
    ClubbedChatThreadInfo(std::vector<std::string> inPicUrls, std::vector<std::string> inPicHashes, std::string inText,
                          std::int64_t inTimeStamp, ChatMessageType inType, int inUnreadCount)
        : ChatThreadInfo{.mMessage = std::move(inText),
                         .mType = inType,
                         .mTimeStamp = inTimeStamp,
                         .mUnreadCount = inUnreadCount},
          mPicUrls(std::move(inPicUrls)),
          mPicHashes(std::move(inPicHashes)) {}

    const std::vector<std::string>& PicUrls() const { return mPicUrls; }
    const std::vector<std::string>& PicHashes() const { return mPicHashes; }
};

// Serves both as the server's reply and as the copy saved on the device, so a change to Fields
// also affects pages saved earlier.
struct ChatThreadsServerInfo : ServerBasicData {
    std::vector<ChatThreadInfo> mChats;
    // Can be larger than mChats: with 45 conversations and 20 to a page, page 3 holds 5 of them
    // while the count is still 45. Use it to tell whether more pages remain.
    int mCount = 0;  // of all pages

    void Fields(json::Visitor& field) override {
        // The base fields have to be visited explicitly, as this override replaces the base
        // method; without the call they would keep their defaults.
        ServerBasicData::Fields(field);
        field("chats", mChats);
        field("count", mCount);
    }

    const std::vector<ChatThreadInfo>& Chats() const { return mChats; }
    int Count() const { return mCount; }
};

/// The sender or the receiver of a personal message.
struct PersonalChatCommonInfo {
    // PersonalChatClient fills this struct by position, so the order of the members is part of its
    // interface.
    std::string mAccountId;
    std::string mPicUrl;
    bool mProVersionUser = false;
    // Holds the receiver's name too when the struct is used as mToInfo.
    std::string mSenderName;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("pic_url", mPicUrl);
        field("pro", mProVersionUser);
        field("name", mSenderName);
    }
};

// Both players' names and pictures travel with the message, so the sender has to supply them for
// the receiver as well.
struct PersonalChatMessageInfo : ClientRequestData {
    std::string mGameId;
    std::string mChatRoomId;
    ChatRoomType mRoomType{};
    ChatMessageType mMessageType{};
    std::string mMessage;
    PersonalChatCommonInfo mFromInfo;
    PersonalChatCommonInfo mToInfo;
    std::string mChallengeTempateID;
    std::string mChallengeRoomID;

    void Fields(json::Visitor& field) {
        field("game_id", mGameId);
        field("rid", mChatRoomId);
        field("r_type", mRoomType);
        field("type", mMessageType);
        field("text", mMessage);
        field("from", mFromInfo);
        field("to", mToInfo);
        // The template goes out as "challenge_id", the room of the challenge as "challenge_rid";
        // the conversation's own room is "rid" above.
        field("challenge_id", mChallengeTempateID);
        field("challenge_rid", mChallengeRoomID);
    }
};

}  // namespace wb::platform
