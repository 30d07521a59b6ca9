#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// Hides its object once the player has invited friends.
class FBInviteButton final : public Component {
    void OnFrame() override;
};

/// Keeps the invitation's picture from being drawn, while its object stays active.
class InviteFriends final : public Component {
public:
    void Configure(Fields& field) override;

private:
    void OnCreated() override { HidePicture(); }
    void OnStart() override { HidePicture(); }
    void HidePicture();

    Handle<ui::Widget> m_fb1;
};

/// Fills the container that it is on with ten friend rows.
class FriendPrefabhandler final : public Component {
    void OnStart() override;
};

/// A friend's row before it has a friend.
class FriendPlaceholderRow final : public ui::Controller {};

// These mark the rows of received and of sent challenges.
class FriendAcceptCPrefabhandler final : public Component {};
class FriendSendCPrefabhandler final : public Component {};

}  // namespace wb::game
