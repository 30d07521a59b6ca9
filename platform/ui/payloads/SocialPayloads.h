#pragma once

#include <string>

#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

enum class ChatRoomType;

/// Opens another player's profile.
struct FriendsAccountDetails {
    std::string AccountId;

    /// Hides the profile's way into the personal chat, so that the two cannot stack on each other without end.
    bool AvoidInfiniteUI = false;
    bool IsLiked = false;
};

/// Opens a tournament's chat room, whose id is the tournament's.
struct TournamentChatRoomData {
    std::string mRoomId;
    ChatRoomType mRoomType{};
    TournamentBasicDetails mTournamentDetails;

    const std::string& RoomId() const { return mRoomId; }
    ChatRoomType RoomType() const { return mRoomType; }
    const TournamentBasicDetails& TournamentDetails() const { return mTournamentDetails; }
};

}  // namespace wb::platform
