/*
 * Brings phone numbers to one form and joins them to the server's records by that form. The
 * constructor fixes the order in mNumbers and the names in mNames, with the same numbers in both,
 * and Match and Merge walk mNumbers so that their results keep the book's order.
 */
#include "platform/screens/social/lists/PhoneBook.h"

#include <set>

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace wb::platform {
namespace {

constexpr int kNationalNumberLength = 10;  // in UTF-16 units, as the server counts

/// The first record of every other player, by number.
std::map<std::string, ContactDetails> RemoveDuplicateEntries(const std::vector<ContactDetails>& inDetails,
                                                             const std::string& inOwnAccountId) {
    // Starting with the own account makes its insert fail, so that record is skipped like a
    // repeated one.
    std::set<std::string> accounts{inOwnAccountId};
    std::map<std::string, ContactDetails> players;
    for (const ContactDetails& player : inDetails)
        if (accounts.insert(player.AccountId()).second) players.emplace(player.Contact(), player);
    return players;
}

}  // namespace

PhoneBook::PhoneBook(const IPlatformUtilities::PhoneContacts& inContacts) {
    for (const auto& [stored, name] : inContacts) {
        std::string number = text::TrimStart(stored, "+");
        const int length = text::Length(number);
        if (length < kNationalNumberLength) continue;
        // A number of ten units gains 91 and becomes twelve long, so it meets the same contact
        // stored with +91 in front.
        if (length == kNationalNumberLength) number.insert(0, "91");
        // Only a new number goes into mNumbers; a repeat changes the name and keeps the first
        // position.
        if (mNames.insert_or_assign(number, name).second) mNumbers.push_back(number);
    }
}

std::vector<ContactDetails> PhoneBook::Match(const std::vector<ContactDetails>& inMatches,
                                             const std::string& inOwnAccountId) const {
    const auto players = RemoveDuplicateEntries(inMatches, inOwnAccountId);
    std::vector<ContactDetails> contacts;
    for (const std::string& number : mNumbers) {
        const auto player = players.find(number);
        if (player != players.end()) contacts.emplace_back(player->second).SetPhoneContactName(mNames.at(number));
    }
    return contacts;
}

std::vector<ContactDetails> PhoneBook::Merge(const std::vector<ContactDetails>& inMatches) const {
    std::map<std::string, ContactDetails> known;
    for (const ContactDetails& match : inMatches) known.emplace(match.Contact(), match);

    std::set<std::string> accounts;
    std::vector<ContactDetails> contacts;
    for (const std::string& number : mNumbers) {
        const std::string& name = mNames.at(number);
        ContactDetails contact =
            known.contains(number) ? known[number] : ContactDetails{.mContact = number, .mName = name};
        contact.SetPhoneContactName(name);
        // Entries without an account are all kept; a player with two numbers appears at the first
        // of them.
        if (contact.AccountId().empty() || accounts.insert(contact.AccountId()).second)
            contacts.push_back(std::move(contact));
    }
    return contacts;
}

}  // namespace wb::platform
