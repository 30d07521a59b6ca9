#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/core/config/ContactDetails.h"

namespace wb::platform {

/// Feeds a list of `InviteContactsScrollItem` with the contacts that a search has left.
class ContactListInviteHandler : public Tracked, public ui::ListDataSource {
public:
    /// `inCallback` gets the number of a contact whom the player invites.
    void Initialize(std::vector<ContactDetails> inContacts, std::function<void(const std::string&)> inCallback);

    /// Keeps those with the text in either of their names, whatever its case; all of them when it is empty.
    void OnSearch(const std::string& inText);

    void ProvideData(Object& cell, int index) override;

    /// All of them, searched for or not.
    const std::vector<ContactDetails>& Friends() const { return mFriends; }

    /// With the number of rows that are left.
    Event<std::int64_t> OnSearchStringChange;

private:
    std::vector<ContactDetails> mFriends;
    std::vector<ContactDetails> mFriendsSearchable;
    std::function<void(const std::string&)> mCallback;
};

}  // namespace wb::platform
