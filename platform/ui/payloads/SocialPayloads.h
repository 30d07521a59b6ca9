#pragma once

#include <string>

namespace wb::platform {

/// Opens another player's profile.
struct FriendsAccountDetails {
    std::string AccountId;

    /// Hides the profile's way into the personal chat, so that the two cannot stack on each other without end.
    bool AvoidInfiniteUI = false;
    bool IsLiked = false;
};

}  // namespace wb::platform
