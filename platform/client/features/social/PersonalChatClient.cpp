/*
 * Reads and sends personal messages through the request queue. A reading call works in two steps:
 * the request goes out first with a callback that will save the reply, then the page saved by an
 * earlier reply is returned at once for the screen to show meanwhile. Both steps must use the same
 * cache key, or the returned copy would never be the one the replies refresh. Requests for part of
 * a conversation, by last message or by message ids, skip the cache, and so does sending. The
 * reading bodies start from one common page request, to which a caller adds its own filter.
 */
#include "platform/client/features/social/PersonalChatClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {
namespace {

using enum ServerMessageType;

// A room id is matched by the account id at either end, with the underscore included. Account "12"
// owns "12_77" and "77_12" but not "123_77" or "77_512", which a bare prefix or suffix test would
// let through. An empty room id belongs to nobody.
bool IsRoomOf(std::string_view inRoomId, const std::string& inAccountId) {
    return inRoomId.starts_with(inAccountId + "_") || inRoomId.ends_with("_" + inAccountId);
}

}  // namespace

// Both overloads that read a thread build their key here, so they share one saved copy. Page and
// count are part of the name: room "12_77", page 1, 20 messages gives "prc_12_77_1_20", and the
// same page with 50 messages is kept apart.
SocialFamily::CacheKey PersonalChatClient::ThreadPageKey(const std::string& inRoomId, int inPage, int inCount) {
    return {"cacheprcpv42", fmt::format("prc_{}_{}_{}", inRoomId, inPage, inCount), /*keepsBlocked*/ true};
}

// Fields not named here keep their defaults, and callers set them afterwards. The inbox passes an
// empty room id, as it spans all rooms.
ChatMessagesRequestInfo PersonalChatClient::PageRequest(int inPage, int inCount, const std::string& inRoomId) const {
    return {.mGameId = GameId(),
            .mAccountId = AccountId(),
            .mPage = inPage,
            .mCount = inCount,
            .mChatRoomId = inRoomId,
            .mRoomType = ChatRoomType::ePersonalChatRoom};
}

std::optional<ChatThreadsServerInfo> PersonalChatClient::GetAllPersonalChatThreads(
    int inPage, int inCount, bool inOnlyBots, Reply<ChatThreadsServerInfo> inCallback) {
    // The :d writes the flag as 0 or 1, so page 1 of 20 is "prc_1_20_1" for bots only and
    // "prc_1_20_0" otherwise. Without the flag in the name the two lists would overwrite each
    // other.
    const CacheKey key{"cacheprc42", fmt::format("prc_{}_{}_{:d}", inPage, inCount, inOnlyBots), /*keepsBlocked*/ true};
    ChatMessagesRequestInfo body = PageRequest(inPage, inCount, {});
    body.mOnlyBotMessages = inOnlyBots;
    if (IsLoggedIn()) mQueue.Send(eGetAllChatThreads, body, AfterSaving(key, std::move(inCallback)));

    // The file is the device's: it may hold the inbox of whoever was signed in before.
    const auto isOwn = [this](const ChatThreadInfo& thread) { return IsRoomOf(thread.RoomId(), AccountId()); };
    auto kept = Saved<ChatThreadsServerInfo>(key);
    // One conversation of another account is enough to reject the whole page, while an empty page
    // passes, since all_of holds for an empty range. Rejecting the copy doesn't cancel the request
    // sent above, so the callback still brings the right inbox.
    if (kept && IsLoggedIn() && !std::ranges::all_of(kept->Chats(), isOwn)) return std::nullopt;
    return kept;
}

std::optional<ChatMessagesServerInfo> PersonalChatClient::GetPersonalMessagesForThread(
    int inPage, int inCount, const std::string& inRoomId, Reply<ChatMessagesServerInfo> inCallback) {
    const CacheKey key = ThreadPageKey(inRoomId, inPage, inCount);
    if (IsLoggedIn())
        mQueue.Send(eGetMessagesForThreads, PageRequest(inPage, inCount, inRoomId),
                    AfterSaving(key, std::move(inCallback)));
    // No check of the owner is made as for the inbox: the key names the room, so only a copy saved
    // for this very room can be found.
    return Saved<ChatMessagesServerInfo>(key);
}

// The last message id decides between two ways of working: with one the call only asks for what is
// newer, without one it behaves as the plain overload does.
std::optional<ChatMessagesServerInfo> PersonalChatClient::GetPersonalMessagesForThread(
    int inPage, int inCount, const std::string& inRoomId, const std::string& inLastMessageId,
    Reply<ChatMessagesServerInfo> inCallback) {
    ChatMessagesRequestInfo body = PageRequest(inPage, inCount, inRoomId);
    body.mMessageId = inLastMessageId;
    // This reply holds only what follows the given message, so it must not be saved: under the
    // page's key it would replace a full page by its tail. Nothing is returned either, because the
    // caller already shows the older messages.
    if (!inLastMessageId.empty()) {
        if (IsLoggedIn()) mQueue.Send(eGetMessagesForThreads, body, std::move(inCallback));
        return std::nullopt;
    }
    // Without a last message this is the first page, kept like that of the plain call.
    const CacheKey key = ThreadPageKey(inRoomId, inPage, inCount);
    if (IsLoggedIn()) mQueue.Send(eGetMessagesForThreads, body, AfterSaving(key, std::move(inCallback)));
    return Saved<ChatMessagesServerInfo>(key);
}

// The ids choose the messages, so page and count are sent as 0. The reply is a selection and not a
// page, and is therefore not saved; it reaches the caller through the callback alone.
void PersonalChatClient::GetPersonalThreadMessagesForID(const std::string& inRoomId,
                                                        std::vector<std::string> inMessageIds,
                                                        Reply<ChatMessagesServerInfo> inCallback) {
    ChatMessagesRequestInfo body = PageRequest(0, 0, inRoomId);
    body.mMessageIDs = std::move(inMessageIds);
    if (IsLoggedIn()) mQueue.Send(eGetThreadMessagesForID, body, std::move(inCallback));
}

// The saved thread page isn't touched here, so it lacks the new message until a page is fetched
// again.
void PersonalChatClient::SendPersonalMessageForThread(
    const std::string& inRoomId, const std::string& inText, ChatRoomType inRoomType, ChatMessageType inMessageType,
    const std::string& inReceiverId, const std::string& inReceiverPicUrl, const std::string& inReceiverName,
    bool inReceiverIsPro, const std::string& inChallengeTemplateId, const std::string& inChallengeRoomId,
    Reply<ServerBasicData> inCallback) {
    const PlayerProfileInfo& own = OwnProfile();
    // The two inner braces are filled by position, in the member order of PersonalChatCommonInfo:
    // id, picture, pro flag, name. Swapping two of its strings there would still compile and send
    // them under the wrong names.
    const PersonalChatMessageInfo body{.mGameId = GameId(),
                                       .mChatRoomId = inRoomId,
                                       .mRoomType = inRoomType,
                                       .mMessageType = inMessageType,
                                       .mMessage = inText,
                                       .mFromInfo = {AccountId(), own.PicURL(), own.ProVersionUser(), own.Name()},
                                       .mToInfo = {inReceiverId, inReceiverPicUrl, inReceiverIsPro, inReceiverName},
                                       .mChallengeTempateID = inChallengeTemplateId,
                                       .mChallengeRoomID = inChallengeRoomId};
    mQueue.Send(eSendMessagesForThreads, body, std::move(inCallback));
}

}  // namespace wb::platform
