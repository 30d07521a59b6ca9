#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/client/core/config/ContactDetails.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {

/// The phone's contacts, with their numbers as the server knows them.
class PhoneBook {
public:
    /// From names by number, as the phone has them. Numbers that are too short are left out, and of two entries that
    /// come to the same number the later gives the name.
    explicit PhoneBook(const IPlatformUtilities::PhoneContacts& inContacts);

    const std::vector<std::string>& Numbers() const { return mNumbers; }

    /// Those of the server's matches that are in the book, in its order and under its names: each player once, and
    /// never `inOwnAccountId`.
    std::vector<ContactDetails> Match(const std::vector<ContactDetails>& inMatches,
                                      const std::string& inOwnAccountId) const;

    /// The whole book in its order: the server's record where it has one, else a bare one. A player comes once.
    std::vector<ContactDetails> Merge(const std::vector<ContactDetails>& inMatches) const;

private:
    std::vector<std::string> mNumbers;
    std::map<std::string, std::string> mNames;
};

}  // namespace wb::platform
