/*
 * Answers small questions about a chat message for the rows that show it: whose it is, whether the
 * player has reported it, and how its time and game read.
 */
#include "platform/screens/social/chat/messages/ChatEntry.h"

#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

bool IsOwn(const ChatMessage& inMessage) {
    return inMessage.SenderAccountId() == SDK().AccountId();
}

// Reads the player's preferences and not the entry, so a report shows once the preferences hold it
// and the row is drawn again.
bool IsReported(const ChatMessage& inMessage, const ChatRoom& inRoom) {
    return SDK().CurrentUserPreference().IsMessageReported(inMessage.Id(), inRoom.mRoomId);
}

std::string TimeOfMessage(std::int64_t inUnixSeconds) {
    return LocalTime(inUnixSeconds).ToString("hh:mm tt");
}

std::string GameNameOf(const std::string& inGameId) {
    const AdvanceGameDetails* game = Host().GetGameDetails(inGameId);
    return game ? game->GameName() : std::string();
}

void ShowChatToast(std::string_view inKey) {
    SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString(inKey), ToastType::eLongTime);
}

}  // namespace wb::platform
