#pragma once

#include "engine/ui/View.h"
#include "platform/screens/social/lists/PlayerListHandlers.h"

namespace wb::platform {

/// The list of the player's friends. Attach it to a `FriendsPanel {}`, whose children are its empty look.
class FriendsPanel : public ui::Controller {
public:
    /// Shows the friends that the client holds, from the top, and follows their changes.
    void Refill();

private:
    void Bind(ui::View& view) override;
    void OnTotalFriendsCountChange(std::int64_t inCount);

    SocialFriendListHandler mSocialFriendsHandler;
    Handle<ui::RecyclingList> mLoopScrollFriends;
};

}  // namespace wb::platform
