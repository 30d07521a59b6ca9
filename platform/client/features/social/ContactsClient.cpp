#include "platform/client/features/social/ContactsClient.h"

#include "engine/text/Unicode.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/FindRow.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {
namespace {

constexpr int kLocalNumberLength = 10;
constexpr const char* kCountryPrefix = "91";
constexpr double kMinutesBeforeReuse = 10;

}  // namespace

/// One of the two remembered lists.
struct ContactsClient::Cache {
    const UserPreference::ContactList& mList;
    std::int64_t mTicks;
    void (UserPreference::*mUpdate)(UserPreference::ContactList, std::int64_t);
};

void ContactDetailsServerInfo::AddCachedContactDetails(const std::vector<ContactDetails>& inCached) {
    for (const ContactDetails& contact : inCached) {
        if (!FindRow(mDetails, &ContactDetails::mAccountId, contact.mAccountId)) mDetails.push_back(contact);
    }
}

ContactsClient::Numbers ContactsClient::ContactsFilters(const Numbers& inNumbers) {
    Numbers numbers;
    for (const std::string& number : inNumbers) {
        const int length = text::Length(number);
        if (length >= kLocalNumberLength)
            numbers.push_back(length == kLocalNumberLength ? kCountryPrefix + number : number);
    }
    return numbers;
}

void ContactsClient::GetContactsDetails(const Numbers& inNumbers, Reply<ContactDetailsServerInfo> inCallback) {
    const UserPreference& preference = mManager.CurrentUserPreference();
    const Cache cache{preference.Contacts(), preference.ContactsUpdateTimeInTicks(), &UserPreference::UpdateContacts};
    Match(ServerMessageType::eGetContactsDetails, cache, inNumbers, std::move(inCallback));
}

void ContactsClient::GetInvitesDetails(const Numbers& inNumbers, Reply<ContactDetailsServerInfo> inCallback) {
    const UserPreference& preference = mManager.CurrentUserPreference();
    const Cache cache{preference.Invites(), preference.InviteUpdateTimeInTicks(), &UserPreference::UpdateInvites};
    Match(ServerMessageType::eGetInvitesDetails, cache, inNumbers, std::move(inCallback));
}

void ContactsClient::Match(ServerMessageType inKind, const Cache& inCache, const Numbers& inNumbers,
                           Reply<ContactDetailsServerInfo> inCallback) {
    const double cacheMinutes = (mManager.CurrentTime() - FromTicks(inCache.mTicks)).TotalMinutes();
    const bool mayReuse = inCache.mList && cacheMinutes > kMinutesBeforeReuse;

    ContactsRequest body{.mAccountId = AccountId(), .mGameId = GameId()};
    std::vector<ContactDetails> reused;
    for (std::string& number : ContactsFilters(inNumbers)) {
        if (const auto* known = mayReuse ? FindRow(*inCache.mList, &ContactDetails::mContact, number) : nullptr) {
            reused.push_back(*known);
        } else {
            body.mContactsList.push_back(std::move(number));
        }
    }

    const auto merge = [this, reused, cachedTicks = inCache.mTicks, update = inCache.mUpdate, inCallback](
                           RequestStatus status, const ContactDetailsServerInfo* reply) {
        if (!reply) return inCallback(status, nullptr);
        ContactDetailsServerInfo merged = *reply;
        merged.AddCachedContactDetails(reused);
        if (IsOk(status, reply)) {
            const std::int64_t ticks = reused.empty() ? ToTicks(mManager.CurrentTime()) : cachedTicks;
            (mManager.CurrentUserPreference().*update)(merged.mDetails, ticks);
        }
        inCallback(status, &merged);
    };
    mQueue.Send<ContactDetailsServerInfo>(inKind, body, merge);
}

}  // namespace wb::platform
