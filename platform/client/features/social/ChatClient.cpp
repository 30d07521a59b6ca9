/*
 * Turns calls about chat rooms and announcements into server requests filled with the current
 * account, game and own profile. Message pages can answer twice: a copy kept from an earlier reply
 * is returned at once, and the fresh page comes later through the callback. Whether a page is kept
 * depends on the request, since the storage key covers just room, page and count. The time of the
 * last announcement read lives in the user preferences, and the unread check compares against it.
 */
#include "platform/client/features/social/ChatClient.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {

using enum ServerMessageType;

const std::string& ChatClient::GlobalChatRoomId() const {
    return Settings().GlobalChatRoomId();
}

// Shared by the page and count requests, so that they describe a room in the same way. Without a
// last message id the field stays unset, which differs from passing an empty string.
ChatMessagesRequestInfo ChatClient::PageRequest(const std::string& inRoomId, ChatRoomType inRoomType, int inCount,
                                                int inPage, std::optional<std::string> inLastMessageId) const {
    return {.mGameId = GameId(),
            .mAccountId = AccountId(),
            .mPage = inPage,
            .mCount = inCount,
            .mChatRoomId = inRoomId,
            .mRoomType = inRoomType,
            .mMessageId = std::move(inLastMessageId)};
}

std::optional<ChatMessagesServerInfo> ChatClient::GetKeptPage(const char* inFolder,
                                                              const ChatMessagesRequestInfo& inBody,
                                                              Reply<ChatMessagesServerInfo> inCallback) {
    // Room "r7", page 2 and count 20 give "r7_2_20". Room type and message id are not part of the
    // key, so requests that differ in those alone would share one copy.
    const CacheKey key{inFolder, fmt::format("{}_{}_{}", inBody.mChatRoomId, inBody.mPage, inBody.mCount)};
    // The request goes out even when a copy exists. The callback is wrapped so that the reply is
    // stored under the very key that is read below.
    mQueue.Send(eGetMessagesForTournament, inBody, AfterSaving(key, std::move(inCallback)));
    return Saved<ChatMessagesServerInfo>(key);
}

std::optional<ChatMessagesServerInfo> ChatClient::GetMessagesForTournament(const std::string& inRoomId,
                                                                           ChatRoomType inRoomType, int inCount,
                                                                           int inPage,
                                                                           Reply<ChatMessagesServerInfo> inCallback) {
    // This overload has a folder of its own, so its copies never mix with those of the overload
    // that takes a message id.
    return GetKeptPage("cachemsgs42", PageRequest(inRoomId, inRoomType, inCount, inPage), std::move(inCallback));
}

std::optional<ChatMessagesServerInfo> ChatClient::GetMessagesForTournament(const std::string& inRoomId,
                                                                           ChatRoomType inRoomType, int inCount,
                                                                           int inPage,
                                                                           const std::string& inLastMessageId,
                                                                           Reply<ChatMessagesServerInfo> inCallback) {
    const ChatMessagesRequestInfo body = PageRequest(inRoomId, inRoomType, inCount, inPage, inLastMessageId);
    // The key has no place for a message id. Keeping the messages after a given one would
    // overwrite the plain page with the same numbers, so only requests with an empty id use the
    // store.
    if (inLastMessageId.empty()) return GetKeptPage("cachemsgs", body, std::move(inCallback));
    mQueue.Send(eGetMessagesForTournament, body, std::move(inCallback));
    // Empty means here that no copy is kept for such a request, not that the room has no messages;
    // those come through the callback.
    return std::nullopt;
}

void ChatClient::GetNewMessagesCountForTournament(const std::string& inRoomId, ChatRoomType inRoomType, int inCount,
                                                  int inPage, const std::string& inLastMessageId,
                                                  Reply<ChatMessagesServerInfo> inCallback) {
    // Sends the same body as a page request under another message type. Nothing is stored, since
    // an old count would be of no use.
    mQueue.Send(eGetNewMessagesCount, PageRequest(inRoomId, inRoomType, inCount, inPage, inLastMessageId),
                std::move(inCallback));
}

void ChatClient::SendChatMessage(const std::string& inRoomId, const std::string& inText, ChatRoomType inRoomType,
                                 ChatMessageType inMessageType, bool inAsAdmin, Reply<ServerBasicData> inCallback) {
    // Name, picture and badges are taken from the own profile at the time of sending and travel
    // inside the message.
    const PlayerProfileInfo& own = OwnProfile();
    // Writing as admin swaps the name for a localized team name and sets the admin flag. Picture,
    // pro and official marks remain those of the player's own profile.
    const ChatMessagesInfo body{.mGameId = GameId(),
                                .mAccountId = AccountId(),
                                .mChatRoomId = inRoomId,
                                .mRoomType = inRoomType,
                                .mMessageType = inMessageType,
                                .mMessage = inText,
                                .mSenderPicUrl = own.PicURL(),
                                .mSenderPicHash = own.PicHash(),
                                .mSenderName = inAsAdmin ? Localized("pz_team") : own.Name(),
                                .mProVersionUser = own.ProVersionUser(),
                                .mOfficial = own.Official(),
                                .mAdmin = inAsAdmin};
    mQueue.Send(eSetMessagesForTournament, body, std::move(inCallback));
}

void ChatClient::ReportMessage(const std::string& inRoomId, bool inDelete, ChatRoomType inRoomType,
                               const std::string& inMessageId, Reply<ServerBasicData> inCallback) {
    // Reporting and deleting share one message type; the flag alone tells the server which is
    // meant.
    const TournamentMessageRequestInfo body{.mRoomId = inRoomId,
                                            .mMessageId = inMessageId,
                                            .mRoomType = inRoomType,
                                            .mAccountId = AccountId(),
                                            .mGameId = GameId(),
                                            .mDelete = inDelete};
    mQueue.Send(eReportMessage, body, std::move(inCallback));
}

void ChatClient::GetAllAnnouncements(Reply<AnnouncementServerInfo> inCallback) {
    if (!IsLoggedIn()) return;
    mQueue.Send(eAnnouncements, AnnouncementRequestInfo{.mAccountId = AccountId(), .mGameId = GameId()},
                std::move(inCallback));
}

bool ChatClient::IsUnReadAnnouncement(const std::string& inTimeStamp) const {
    // The times are compared as numbers because text would order them wrongly: "900" sorts after
    // "1000". With 1600 as the last time read, 1700 is unread and 1600 itself is read. If either
    // can't be parsed the announcement counts as unread, so it is shown once too often rather than
    // missed.
    const auto given = text::ParseInt64(inTimeStamp);
    const auto lastRead = text::ParseInt64(mManager.CurrentUserPreference().LastAnnouncementTime());
    return !given || !lastRead || *given > *lastRead;
}

void ChatClient::SetAnnouncementTimeStamp(const std::string& inTimeStamp) {
    // Stored as given, without parsing or comparing with the earlier value. Passing an older time
    // makes later announcements unread again, so callers should pass the newest one shown.
    mManager.CurrentUserPreference().SetAnnouncementTimeStamp(inTimeStamp);
}

}  // namespace wb::platform
