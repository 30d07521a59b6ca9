#pragma once

#include <string>

#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/social/friends/ContactListInviteHandler.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// The whole phone book: who plays already, and a button that invites each of the others by messenger.
class InviteContactUI : public SDKUserInterface {
public:
    InviteContactUI() : SDKUserInterface(UserinterfaceType::eInviteContactUI) {}

private:
    using Contacts = IPlatformUtilities::PhoneContacts;

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    void GetAllContactList();
    void OnContactsReceived(bool inStatus, const Contacts& inContacts);
    void VerifyNumberAndSetUpInviteList(const Contacts& inContacts);
    void ShowContacts(std::vector<ContactDetails> inContacts);
    void OnSearchValueChanged(const std::string& inText);
    void OnSearchStringChange(std::int64_t inCount);
    void InviteUser(const std::string& inContactNumber);

    ContactListInviteHandler mContactListHandler;
    bool mHasContactList = false;  // the server has answered once
    Handle<ui::RecyclingList> mList;
    Handle<ui::Field> mSearchField;
    Handle<ui::Widget> mLoading, mNoContacts;
};

}  // namespace wb::platform
