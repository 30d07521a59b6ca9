#pragma once

#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/challenges/ChallengeReplies.h"
#include "platform/client/features/challenges/ChallengeRequests.h"

namespace wb::platform {

/// Keeps every challenge template that any reply has carried, and announces each one that is stored or found.
class ChallengeTemplateStore : public ClientFamily {
public:
    explicit ChallengeTemplateStore(VelquinRallSDKManager& inManager);

    /// Announces the held and the cached ones at once, and fetches those not held. `inEnded` hears when that request
    /// has ended, if one is needed.
    void GetChallengesStaticDetails(const std::vector<std::string>& inTemplateIds, Reply<ServerBasicData> inEnded = {});
    /// From memory; null when unknown. Valid until the next template is stored.
    const ChallengeDetails* GetChallengeStaticDetails(const std::string& inTemplateId) const;
    void StoreChallengesStaticDetails(ChallengeDetails inTemplate);

    Event<const ChallengeDetails&> OnChallengeStaticDetailUpdate;

    /// Whoever sends a request for templates reports its end here, since others may have relied on it.
    void EndRequest(const ChallengeDetailRequest& inRequest, RequestStatus inStatus, const ServerBasicData* inReply);

private:
    struct Waiter {
        ChallengeDetailRequest mRequest;
        Reply<ServerBasicData> mEnded;
    };

    void UpdateChallengesStaticDetails(const IChallengeStaticInfo& inReply);
    void Fetch(ChallengeDetailRequest inRequest, Reply<ServerBasicData> inEnded);

    std::vector<ChallengeDetails> mChallengeStaticDetails;
    std::vector<Waiter> mWaiters;
};

}  // namespace wb::platform
