/*
 * Switches one screen between a friends panel and a contacts panel. The first display, a tap, a
 * resume, an answered permission prompt and the closing of an overlay other than the ban notice
 * all lead to OnClickTab, which shows one panel, dims the other tab and loads the chosen panel's
 * data anew. mSelectedIndex remembers the tab, so that coming back to the screen reopens it.
 */
#include "platform/screens/social/friends/FriendsAndContactsUI.h"

#include "platform/client/core/request/RequestQueue.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kOtherTabAlpha = 0.36f;

}  // namespace

WB_REGISTER_COMPONENT(FriendsAndContactsUI);

void FriendsAndContactsUI::Bind(ui::View& view) {
    mFriendsPanel = view.Attach<FriendsPanel>("friendsPage");
    mContactsPanel = view.Attach<ContactsPanel>("contactsPage", UIType(), "friends_contacts_screen");
    for (const auto& [name, tab] : {std::pair{"friendsTab", Tab::eFriends}, {"contactsTab", Tab::eContacts}}) {
        // The tab is copied into the handler, as the loop's variable is gone by the time of a tap.
        view.Button(name).OnClick(this, [this, tab = tab] {
            PlayTap();
            OnClickTab(tab);
        });
    }
    view.Button("back").OnClick(this, &FriendsAndContactsUI::OnBackButtonPressed);
    view.Button("discover").OnClick(this, &FriendsAndContactsUI::OnClickDiscoverFriends);
    // The button belongs to this screen's view, but its click goes straight to the contacts panel.
    view.Button("inviteContacts").OnClick(&*mContactsPanel, &ContactsPanel::OnClickInviteContact);
}

void FriendsAndContactsUI::OnInitialize(UserinterfaceType, const Payload&) {
    // Starts each display without the spinner; after that the contacts panel drives it through
    // OnLoading.
    ShowLoading(false);
    Follow(mContactsPanel->OnLoading, &FriendsAndContactsUI::ShowLoading);
    Follow(mContactsPanel->OnPermissionAnswered, &FriendsAndContactsUI::OnPermissionAnswered);
}

void FriendsAndContactsUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    // The display is reported complete at once, without waiting for the first tab to load.
    inDisplayCompleteCallback();
    StartRoutine(ShowFirstTab());
}

Routine FriendsAndContactsUI::ShowFirstTab() {
    co_await EndOfFrame();
    // Each display opens on the friends, even if the contacts were selected last time.
    OnClickTab(Tab::eFriends);
}

void FriendsAndContactsUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload&) {
    // Asking anew would bring the ban notice straight back.
    if (fromUI == UserinterfaceType::eBanUI)
        ShowLoading(SDK().Queue().IsUnderWay(ServerMessageType::eGetContactsDetails));
    else
        OnClickTab(mSelectedIndex);
}

void FriendsAndContactsUI::OnClickTab(Tab inTab) {
    mSelectedIndex = inTab;
    const bool showsContacts = inTab == Tab::eContacts;
    ui::Widget& friendsTab = GetView().Item("friendsTab");
    ui::Widget& contactsTab = GetView().Item("contactsTab");
    // Both panels and both tabs return to a plain state first, so the result does not depend on
    // which tab was selected before.
    mFriendsPanel->RootWidget().Hide();
    mContactsPanel->RootWidget().Hide();
    friendsTab.SetAlpha(1);
    contactsTab.SetAlpha(1);

    friendsTab.SetSelected(!showsContacts);
    contactsTab.SetSelected(showsContacts);
    (showsContacts ? mContactsPanel->RootWidget() : mFriendsPanel->RootWidget()).Show();
    (showsContacts ? friendsTab : contactsTab).SetAlpha(kOtherTabAlpha);

    if (showsContacts) {
        Events().OnTapContactTab();
        mContactsPanel->CheckContacts();
    } else {
        Host().GetUsersSocialDetails({});
        mFriendsPanel->Refill();
    }
}

void FriendsAndContactsUI::OnClickDiscoverFriends() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFriendZoneUI);
}

}  // namespace wb::platform
