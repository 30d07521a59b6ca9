/*
 * Small components for friend invitations: a button that goes away, a picture made transparent and
 * a list filled with rows.
 */
#include "game/legacy/Invitations.h"

#include "engine/core/Fields.h"
#include "engine/storage/Preferences.h"

namespace wb::game {

WB_REGISTER_COMPONENT(FBInviteButton);
WB_REGISTER_COMPONENT(InviteFriends);
WB_REGISTER_COMPONENT(FriendPrefabhandler);
WB_REGISTER_COMPONENT(FriendPlaceholderRow);
WB_REGISTER_COMPONENT(FriendAcceptCPrefabhandler);
WB_REGISTER_COMPONENT(FriendSendCPrefabhandler);

void FBInviteButton::OnFrame() {
    // Read every frame, so the button also goes away when the flag is set while it is showing.
    if (storage::prefs::GetInt("HasInvitedFreinds") == 1) Owner().SetActive(false);
}

void InviteFriends::Configure(Fields& field) {
    field("m_fb1", m_fb1);
}

void InviteFriends::HidePicture() {
    // `m_fb1` may be unset in the scene.
    if (m_fb1) m_fb1->SetAlpha(0);
}

void FriendPrefabhandler::OnStart() {
    constexpr int kRowCount = 10;
    const Template row("Friends/FRIEND");
    for (int i = 0; i < kRowCount; ++i) row.Instantiate(&Owner());
}

}  // namespace wb::game
