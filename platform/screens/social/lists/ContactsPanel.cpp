/*
 * Turns the state of the contacts permission into a list, a request or an explanation. Once
 * reading is granted, the phone's entries pass through a PhoneBook to the server, and the matches
 * go into mContactListHandler, which feeds the list. The phone and the server answer through
 * callbacks, with the waiting reported by OnLoading, and contacts that arrive from the phone while
 * mScreen is not on top are dropped. A permission answer does not read the contacts itself: that
 * takes another call of CheckContacts.
 */
#include "platform/screens/social/lists/ContactsPanel.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/social/ContactsClient.h"
#include "platform/screens/social/lists/PhoneBook.h"
#include "platform/screens/social/lists/PlayerRows.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

std::string PermissionSteps() {
    std::string steps;
    int number = 0;
    // Without configured steps the result is an empty string; two keys give lines numbered 1 and
    // 2, as the number is raised before use.
    const auto keys = SDK().MirvoSDKSettings().GetPermissionSteps(PermissionType::ePhoneContacts);
    for (const std::string& key : keys.value_or(std::vector<std::string>()))
        steps += text::Format("\n<align=left>{0}. <indent=3.57%> {1} </indent></align>\n", ++number,
                              GetLocalizedString(key));
    return steps;
}

}  // namespace

void ContactsPanel::Bind(ui::View& view) {
    mLoopScrollContacts = view.List("list").SetCell<ContactScrollItem>();
    mContactPermissionPanel = view.Item("permission");
    mNoContactsOnPhoneDesc = view.Item("empty");
    view.Button("allow").OnClick(this, &ContactsPanel::OnClickGivePermissionContact);
    view.Button("invite").OnClick(this, &ContactsPanel::OnClickInviteContact);
    mContactListHandler.OnTotalMessageCountChange.Add(this, &ContactsPanel::OnTotalContactsCountChange);
}

PermissionStatus ContactsPanel::Permission() const {
    // Asked afresh on each call, because the player can change the permission in the phone's
    // settings while the panel lives.
    return SDK().PlatformUtilities().GetPermissionStatus({"android.permission.READ_CONTACTS"});
}

void ContactsPanel::CheckContacts(bool inAgain) {
    const PermissionStatus status = Permission();
    const bool isGranted = status == PermissionStatus::ePermissionGranted;
    mLoopScrollContacts->Hide();
    mNoContactsOnPhoneDesc->Hide();
    mContactPermissionPanel->SetVisible(!isGranted);
    // A permission not yet asked counts as waiting too, since ShowPermissionPanel puts the
    // question at once; a denied or blocked one needs a tap first, so nothing is loading.
    OnLoading.Raise(isGranted || status == PermissionStatus::ePermissionNotYetAsked);
    if (isGranted)
        SDK().PlatformUtilities().GetUserContactDetails(Guard(this, &ContactsPanel::OnContactsReceivedCallback));
    else
        ShowPermissionPanel(status, inAgain);
}

void ContactsPanel::ShowPermissionPanel(PermissionStatus inStatus, bool inAgain) {
    // Set before the branches below, because OnClickGivePermissionContact reads it to choose
    // between the phone's settings and a new request.
    mNeverAskAgain = inStatus == PermissionStatus::ePermissionBlocked;
    const ui::View view = GetView();
    if (!inAgain) {
        view.Item("denied").Hide();
        view.Item("blocked").Hide();
    }
    view.Label("steps").SetText(mNeverAskAgain ? PermissionSteps() : "");
    if (mNeverAskAgain)
        view.Item("blocked").Show();
    else if (inStatus == PermissionStatus::ePermissionNotYetAsked)
        OnClickGivePermissionContact();
    else
        view.Item("denied").Show();
}

void ContactsPanel::OnClickGivePermissionContact() {
    PlayTap();
    if (mNeverAskAgain)
        SDK().PlatformUtilities().OpenAppSetting();
    else
        RequestPermission();
}

void ContactsPanel::RequestPermission() {
    SDK().PlatformUtilities().RequestPermissionToAccessContactDetails(
        Guard(this, &ContactsPanel::OnPermissionCallback));
}

void ContactsPanel::OnPermissionCallback(PermissionStatus inStatus) {
    // The waiting ends before OnPermissionAnswered goes out: a listener that calls CheckContacts
    // may start it again, and the other order would cancel that.
    OnLoading.Raise(false);
    if (inStatus == PermissionStatus::ePermissionGranted) Events().OnGivePermissionSocial(mScreenName, "accept");
    if (inStatus == PermissionStatus::ePermissionDenied) Events().OnGivePermissionSocial(mScreenName, "reject");
    OnPermissionAnswered.Raise();
}

void ContactsPanel::OnContactsReceivedCallback(bool inStatus, const IPlatformUtilities::PhoneContacts& inContacts) {
    if (Stack().CurrentUserInterfaceType() != mScreen) return;
    // With no entries to look up, the server is not asked.
    if (!inStatus || inContacts.empty()) {
        OnLoading.Raise(false);
        return ShowContacts({});
    }

    // The reply may come after this method has returned, so the lambda keeps its own copy of the
    // book to match against.
    const PhoneBook book(inContacts);
    SDK().Contacts().GetContactsDetails(
        book.Numbers(), {this, [this, book](RequestStatus status, const ContactDetailsServerInfo* reply) {
                             OnLoading.Raise(false);
                             if (IsOk(status, reply))
                                 ShowContacts(book.Match(reply->ContactsDetails(), SDK().AccountId()));
                             else if (status == RequestStatus::eSuccess)
                                 ShowContacts({});
                         }});
}

void ContactsPanel::ShowContacts(const std::vector<ContactDetails>& inContacts) {
    mNoContactsOnPhoneDesc->SetVisible(inContacts.empty());
    mLoopScrollContacts->SetVisible(!inContacts.empty());
    // Initialize raises the count, which OnTotalContactsCountChange passes to the list before
    // Refill runs.
    mContactListHandler.Initialize(inContacts);
    mLoopScrollContacts->Refill(&mContactListHandler);
}

void ContactsPanel::OnTotalContactsCountChange(std::int64_t inCount) {
    mLoopScrollContacts->SetTotalCount(static_cast<int>(inCount));
}

void ContactsPanel::OnClickInviteContact() {
    PlayTap();
    const PermissionStatus status = Permission();
    if (status == PermissionStatus::ePermissionGranted) return Host().DisplayUI(UserinterfaceType::eInviteContactUI);
    if (status == PermissionStatus::ePermissionNotYetAsked) return RequestPermission();
    // The flag is false for a denied permission and true for a blocked one.
    Host().DisplayUI(UserinterfaceType::ePermissionUI,
                     PermissionData{PermissionType::ePhoneContacts, status != PermissionStatus::ePermissionDenied});
}

}  // namespace wb::platform
