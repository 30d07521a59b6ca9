/*
 * Keeps the full contact list beside a filtered copy and fills list cells from that copy. A search
 * rebuilds the copy and raises its row count, so that the owner can resize and refill its list.
 */
#include "platform/screens/social/friends/ContactListInviteHandler.h"

#include "engine/text/Text.h"
#include "platform/screens/social/friends/InviteContactsScrollItem.h"

namespace wb::platform {

void ContactListInviteHandler::Initialize(std::vector<ContactDetails> inContacts,
                                          std::function<void(const std::string&)> inCallback) {
    mFriendsSearchable = mFriends = std::move(inContacts);
    mCallback = std::move(inCallback);
}

void ContactListInviteHandler::OnSearch(const std::string& inText) {
    // Starts from the full list again, so that a shortened text brings back rows an earlier search
    // removed.
    mFriendsSearchable = mFriends;
    std::erase_if(mFriendsSearchable, [&inText](const ContactDetails& contact) {
        return !text::ContainsIgnoreCase(contact.Name(), inText) &&
               !text::ContainsIgnoreCase(contact.PhoneContactName(), inText);
    });
    OnSearchStringChange.Raise(std::ssize(mFriendsSearchable));
}

void ContactListInviteHandler::ProvideData(Object& cell, int index) {
    const bool isShown = index >= 0 && index < std::ssize(mFriendsSearchable);
    // An index outside the filtered rows hands the cell a null contact instead of reading past the
    // end.
    const ContactDetails* contact = isShown ? &mFriendsSearchable[index] : nullptr;
    cell.Get<InviteContactsScrollItem>()->Initialize(contact, mCallback);
}

}  // namespace wb::platform
