/*
 * Reads the phone book, sends its numbers to the server and lists the merged contacts, each of
 * which can be invited through WhatsApp. OnInitialize clears the screen and starts the chain,
 * which runs through OnContactsReceived and VerifyNumberAndSetUpInviteList to ShowContacts, each
 * step waiting for the answer before it. Typing filters the rows inside mContactListHandler, whose
 * event brings back the new count for the list.
 */
#include "platform/screens/social/friends/InviteContactUI.h"

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/social/ContactsClient.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/social/friends/InviteContactsScrollItem.h"
#include "platform/screens/social/lists/PhoneBook.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(InviteContactUI);

void InviteContactUI::Bind(ui::View& view) {
    // The cell type has to match the one that the handler's ProvideData looks up on each cell.
    mList = view.List("list").SetCell<InviteContactsScrollItem>();
    mLoading = view.Item("busy");
    mNoContacts = view.Item("noContacts");
    mSearchField = view.Field("search");
    mSearchField->Changed.Add(this, &InviteContactUI::OnSearchValueChanged);
    mContactListHandler.OnSearchStringChange.Add(this, &InviteContactUI::OnSearchStringChange);
    view.Button("back").OnClick(this, &InviteContactUI::OnBackButtonPressed);
}

// Each display reads the phone book again, from an empty list and an empty search.
void InviteContactUI::OnInitialize(UserinterfaceType, const Payload&) {
    mSearchField->SetText({});
    GetView().Item("noMatch").Hide();
    ShowContacts({});
    mNoContacts->Hide();
    mLoading->Hide();
    GetAllContactList();
}

// Until the server has answered once there is nothing to search.
void InviteContactUI::OnSearchValueChanged(const std::string& inText) {
    if (mHasContactList) mContactListHandler.OnSearch(inText);
}

void InviteContactUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    // Closing an overlay must not hide the spinner while the server's answer is still awaited.
    if (!SDK().Queue().IsUnderWay(ServerMessageType::eGetInvitesDetails)) mLoading->Hide();
}

void InviteContactUI::GetAllContactList() {
    SDK().PlatformUtilities().GetUserContactDetails(WhileShown(&InviteContactUI::OnContactsReceived));
}

void InviteContactUI::OnContactsReceived(bool inStatus, const Contacts& inContacts) {
    // A failed read and an empty book end in the same notice, and no request is sent.
    if (inStatus && !inContacts.empty())
        VerifyNumberAndSetUpInviteList(inContacts);
    else
        mNoContacts->Show();
}

void InviteContactUI::VerifyNumberAndSetUpInviteList(const Contacts& inContacts) {
    mLoading->Show();
    // The callback holds its own copy, because this local one is gone once the function returns.
    const PhoneBook book(inContacts);
    SDK().Contacts().GetInvitesDetails(
        book.Numbers(), WhileShown([this, book](RequestStatus status, const ContactDetailsServerInfo* reply) {
            mLoading->Hide();
            // A request without success only takes the spinner away; the notice is for one that
            // succeeded with a reply that IsOk rejects.
            if (status != RequestStatus::eSuccess) return;
            if (!IsOk(status, reply)) return mNoContacts->Show();
            mHasContactList = true;
            ShowContacts(book.Merge(reply->ContactsDetails()));
        }));
}

void InviteContactUI::ShowContacts(std::vector<ContactDetails> inContacts) {
    // Counted before the move below empties the vector.
    const auto count = static_cast<int>(inContacts.size());
    mContactListHandler.Initialize(std::move(inContacts), Guard(this, &InviteContactUI::InviteUser));
    // Comes after Initialize and before Refill, so that the list asks for as many rows as the
    // handler now holds.
    mList->SetTotalCount(count);
    mList->Refill(&mContactListHandler);
}

void InviteContactUI::OnSearchStringChange(std::int64_t inCount) {
    mList->SetTotalCount(static_cast<int>(inCount));
    mList->Refill(&mContactListHandler);
    // Only a search leads here, so this notice means that no contact matched, not that the phone
    // book is empty.
    GetView().Item("noMatch").SetVisible(inCount == 0);
}

void InviteContactUI::InviteUser(const std::string& inContactNumber) {
    PlayTap();
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    // Without a profile or a code the invitation still goes out, just without the part that names
    // the code.
    const std::string code = profile ? profile->ReferralCode() : "";
    std::string message = GetLocalizedString("invite_contact_message");
    if (!code.empty()) message += ' ' + FormatLocalized("invite_contact_code", code);

    Events().OnSendInviteThroughWhatsapp(code);
    SDK().PlatformUtilities().InviteOnWhatsApp(message, inContactNumber, false);
    // Counts one for each tap on an invitation; nothing here waits to learn whether the message
    // was sent.
    SDK().OrvistanEvents().SentReferralCount(1);
}

}  // namespace wb::platform
