#pragma once

#include <string>
#include <vector>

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

/// The `BlockerAccountID` of a `ChatThreadInfo` whose maker does not know whether the player has blocked the partner.
inline constexpr char kCheckIfIBlocked[] = "check_if_i_blocked";

/// Opens a chat room's rules.
struct ListData {
    std::string mLocalizedHeader;
    std::vector<std::string> mLocalizedList;

    const std::string& LocalizedHeader() const { return mLocalizedHeader; }
    const std::vector<std::string>& LocalizedList() const { return mLocalizedList; }
};

}  // namespace wb::platform
