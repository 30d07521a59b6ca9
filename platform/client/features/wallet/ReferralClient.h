#pragma once

#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/wallet/ReferralRecords.h"

namespace wb::platform {

/// Referral codes, special codes and special offers.
class ReferralClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void CheckReferralCodeValidity(const std::string& inCode, Reply<ReferCodeValidityResponse> inCallback);
    void ClaimReferralCode(const std::string& inCode, bool inFirstTime, bool inOnlyGamify,
                           Reply<ServerBasicData> inCallback);
    /// Claims a special code together with an entry into a tournament or a challenge.
    void ClaimYoutubeCode(const std::string& inCode, const std::string& inTournamentId, const std::string& inCategory,
                          bool inIsChallenge, Reply<ServerBasicData> inCallback);

    /// Claims the reward for the players whom this one has brought.
    void ClaimReferralInstallRewards(Reply<ServerBasicData> inCallback);
    void GetReferredInstallerDetails(Reply<ReferralDetailsServerInfo> inCallback);

    void GetSpecialOfferDetails(const std::string& inOfferId, Reply<SpecialOfferServerResponse> inCallback);
};

}  // namespace wb::platform
