#pragma once

#include <map>
#include <string>

#include "engine/ui/View.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/social/lists/PlayerListHandlers.h"
#include "platform/ui/UserinterfaceType.h"

namespace wb::platform {

/// The phone's contacts who play here, with the permission that reading them takes and the way to invite the others.
/// Attach it to a `ContactsPanel {}`.
class ContactsPanel : public ui::Controller {
public:
    /// The screen that it is part of, and that screen's name in the reports.
    ContactsPanel(UserinterfaceType inScreen, std::string inScreenName)
        : mScreen(inScreen), mScreenName(std::move(inScreenName)) {}

    /// Lists the contacts, asks for the permission or explains how to give it, as its state calls for. Looked at
    /// again under a screen that has closed, the two texts of the permission panel keep what they showed until the
    /// state calls for one of them.
    void CheckContacts(bool inAgain = false);
    void OnClickInviteContact();

    /// It waits for the phone or the server. An answer that comes while another screen is on top is dropped, so call
    /// `CheckContacts` again when that has closed.
    Event<bool> OnLoading;

    /// The player has answered the phone's question: bring this panel up and call `CheckContacts`.
    Event<> OnPermissionAnswered;

private:
    void Bind(ui::View& view) override;
    PermissionStatus Permission() const;
    void ShowPermissionPanel(PermissionStatus inStatus, bool inAgain);
    void RequestPermission();
    void OnClickGivePermissionContact();
    void OnPermissionCallback(PermissionStatus inStatus);
    void OnContactsReceivedCallback(bool inStatus, const IPlatformUtilities::PhoneContacts& inContacts);
    void ShowContacts(const std::vector<ContactDetails>& inContacts);
    void OnTotalContactsCountChange(std::int64_t inCount);

    UserinterfaceType mScreen;
    std::string mScreenName;
    bool mNeverAskAgain = false;
    ContactListHandler mContactListHandler;
    Handle<ui::RecyclingList> mLoopScrollContacts;
    Handle<ui::Widget> mContactPermissionPanel, mNoContactsOnPhoneDesc;
};

}  // namespace wb::platform
