#pragma once

#include <string>

#include "platform/client/features/social/FriendRecords.h"

/// The ways from any row that shows a player to that player's screens.
namespace wb::platform {

/// The same for both players: their ids in byte order, joined by "_".
std::string PersonalRoomId(const std::string& inOneId, const std::string& inOtherId);

enum class ChatPurpose { eChat, eBattle };

/// `inFromUI` names the opener in the reports.
void OpenPersonalChat(const ListedPlayer& inPlayer, ChatPurpose inPurpose, std::string inFromUI, bool inIsOnline);

/// An official account has a note in place of a profile, and the player's own opens nothing.
/// True when a profile was opened.
bool OpenPlayerProfile(const ListedPlayer& inPlayer);

}  // namespace wb::platform
