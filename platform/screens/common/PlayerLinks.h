#pragma once

#include <optional>
#include <string>

#include "platform/client/features/social/FriendRecords.h"

/// The ways from any row that shows a player to that player's screens.
namespace wb::platform {

/// The same for both players: their ids in the order of the device's language, case-sensitive, joined by "_".
std::string PersonalRoomId(const std::string& inOneId, const std::string& inOtherId);

enum class ChatPurpose { eChat, eBattle };

/// `inFromUI` names the opener in the reports. An opener that knows about a block says whose it is, or "" for none.
void OpenPersonalChat(const ListedPlayer& inPlayer, ChatPurpose inPurpose, std::string inFromUI, bool inIsOnline,
                      std::optional<std::string> inBlockerId = std::nullopt);

/// An official account has a note in place of a profile, and the player's own opens nothing.
/// True when a profile was opened.
bool OpenPlayerProfile(const ListedPlayer& inPlayer);

}  // namespace wb::platform
