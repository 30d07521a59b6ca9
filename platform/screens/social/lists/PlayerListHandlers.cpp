/*
 * Connects the lists to their rows, turning an index into a record, or null beyond the end, for
 * the cell to show.
 */
#include "platform/screens/social/lists/PlayerListHandlers.h"

#include "platform/client/features/social/FriendsClient.h"
#include "platform/screens/social/lists/PlayerRows.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void SocialFriendListHandler::Initialize() {
    Host().OnAllFriendUpdate.Add(this, &SocialFriendListHandler::FriendsUpdate);
    // Loads the friends already held, as the subscription brings only later updates.
    FriendsUpdate(SDK().Friends().Friends());
}

void SocialFriendListHandler::ProvideData(Object& cell, int index) {
    cell.Get<FriendScrollItem>()->Initialize(At(index));
}

void ContactListHandler::ProvideData(Object& cell, int index) {
    const ContactDetails* contact = At(index);
    cell.Get<ContactScrollItem>()->Initialize(contact, contact ? contact->PhoneContactName() : "");
}

}  // namespace wb::platform
