#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "platform/client/features/social/ChatRecords.h"

namespace wb::platform {

/// The id of a message that is shown before the server has stored it.
inline constexpr char kEchoId[] = "dummy";

/// A message in a list, with what the player has done to it. Whoever acts on one holds it, never the row that showed
/// it: rows are recycled.
struct ChatEntry {
    ChatMessage mMessage;
    bool mDeleted = false;          // by this player, an admin
    bool mLocallyDeclined = false;  // a card that the player has declined, unless the server refuses

    /// To be raised by whoever changes the entry outside its list.
    Event<> OnContentChanged;
    /// Raised by its list when a reply from the server has updated it.
    Event<> OnDynamicChatMessageContentChanged;

    bool IsEcho() const { return mMessage.Id() == kEchoId; }
    bool IsStored() const { return !IsEcho() && !mMessage.Id().empty(); }
};

using SharedChatEntry = std::shared_ptr<ChatEntry>;

struct ChatRoom {
    std::string mRoomId;
    ChatRoomType mRoomType{};
    std::string mPartnerName;  // of a personal room

    bool IsPersonal() const { return mRoomType == ChatRoomType::ePersonalChatRoom; }
};

/// All that a row needs to show one message.
struct ChatRowContent {
    ChatRoom mRoom;
    SharedChatEntry mEntry;  // null while its page is loading
    bool mShowsDateHeader = false;
    Color mNameColor;
};

bool IsOwn(const ChatMessage& inMessage);
bool IsReported(const ChatMessage& inMessage, const ChatRoom& inRoom);

/// "09:41 PM"
std::string TimeOfMessage(std::int64_t inUnixSeconds);

/// Empty for a game that the catalogue lacks.
std::string GameNameOf(const std::string& inGameId);

/// Tells the player that an action has not gone through, or cannot.
void ShowChatToast(std::string_view inKey);

}  // namespace wb::platform
