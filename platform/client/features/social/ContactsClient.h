#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/config/ContactDetails.h"

namespace wb::platform {

struct ContactDetailsServerInfo : ServerBasicData {
    std::vector<ContactDetails> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    const std::vector<ContactDetails>& ContactsDetails() const { return mDetails; }

    /// Appends those whose account is not listed yet.
    void AddCachedContactDetails(const std::vector<ContactDetails>& inCached);
};

struct ContactsRequest : ClientRequestData {
    std::vector<std::string> mContactsList;
    std::string mAccountId;
    std::string mGameId;

    void Fields(json::Visitor& field) {
        field("contacts", mContactsList);
        field("account_id", mAccountId);
        field("game_id", mGameId);
    }
};

/// Matches the phone's contacts with registered players. The matches are remembered in the user preferences.
class ContactsClient : public ClientFamily {
public:
    using Numbers = std::vector<std::string>;

    using ClientFamily::ClientFamily;

    /// The contacts who play, and those who could be invited. Pass digits only.
    void GetContactsDetails(const Numbers& inNumbers, Reply<ContactDetailsServerInfo> inCallback);
    void GetInvitesDetails(const Numbers& inNumbers, Reply<ContactDetailsServerInfo> inCallback);

    /// The numbers as the server knows them: short ones are dropped, and those of ten digits gain the country prefix.
    static Numbers ContactsFilters(const Numbers& inNumbers);

private:
    struct Cache;
    void Match(ServerMessageType inKind, const Cache& inCache, const Numbers& inNumbers,
               Reply<ContactDetailsServerInfo> inCallback);
};

}  // namespace wb::platform
