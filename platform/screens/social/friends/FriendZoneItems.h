#pragma once

#include <array>

#include "platform/screens/social/lists/PlayerRow.h"

namespace wb::platform {

/// A suggested player's bubble.
class FriendZoneSubItem : public PlayerRow {
public:
    /// Its picture hides behind the spinner until it comes.
    FriendZoneSubItem() : PlayerRow(RemotePicture::Waiting::eHidden) {}

    /// The kind decides what is told about the player.
    void Initialize(const DiscoveredFriendsDetail& inPlayer, DiscoverFriendsType inKind);
    void DisableItem() { RootWidget().Hide(); }

private:
    void Bind(ui::View& view) override;
    void OnDisabled() override;
    void OnClickProfilePic() override;

    Handle<ui::Widget> mOuterCircleBG;
};

/// A row with places for three bubbles: left, middle and right.
class FriendZoneMainItem : public ui::Controller {
public:
    void Initialize(int inSlot, const DiscoveredFriendsDetail& inPlayer, DiscoverFriendsType inKind);
    void ResetItems();

private:
    void Bind(ui::View& view) override;

    std::array<Handle<FriendZoneSubItem>, 3> mSubItems;
};

}  // namespace wb::platform
