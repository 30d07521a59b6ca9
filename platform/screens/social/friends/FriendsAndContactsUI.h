#pragma once

#include "platform/screens/social/lists/ContactsPanel.h"
#include "platform/screens/social/lists/FriendsPanel.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The player's friends, and on a second tab the phone's contacts who play here.
class FriendsAndContactsUI : public SDKUserInterface {
public:
    FriendsAndContactsUI() : SDKUserInterface(UserinterfaceType::eFriendsAndContactsUI) {}

private:
    enum class Tab { eContacts = 1, eFriends = 2 };

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnResume() override { OnClickTab(mSelectedIndex); }
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    /// Not before the end of the frame in which the screen shows.
    Routine ShowFirstTab();
    void OnClickTab(Tab inTab);
    void OnClickDiscoverFriends();
    void OnPermissionAnswered() { OnClickTab(Tab::eContacts); }
    void ShowLoading(bool inLoading) { GetView().Item("busy").SetVisible(inLoading); }

    Handle<FriendsPanel> mFriendsPanel;
    Handle<ContactsPanel> mContactsPanel;
    Tab mSelectedIndex = Tab::eFriends;
};

}  // namespace wb::platform
