/*
 * Shared pieces for classes that deal with other players: access to the own profile, and callbacks
 * that do follow-up work on a good reply before passing it on.
 */
#include "platform/client/features/social/SocialFamily.h"

#include "platform/client/core/account/ProfileClient.h"

namespace wb::platform {

const PlayerProfileInfo& SocialFamily::OwnProfile() const {
    static const PlayerProfileInfo kUnknown;
    const PlayerProfileInfo* profile = mManager.Profile().PlayerProfileDetails();
    return profile ? *profile : kUnknown;
}

Reply<ServerBasicData> SocialFamily::AfterFriendsRefresh(Reply<ServerBasicData> inCallback) {
    return [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
        // Failures reach the callback as well, just without a refresh.
        if (IsOk(status, reply)) mManager.Run({ClientStep::eGetFriends});
        inCallback(status, reply);
    };
}

bool SocialFamily::IsWorthKeeping(const CacheKey& inKey, RequestStatus inStatus, const ServerBasicData* inReply) {
    // Tested first: the status is read through the reply, and AfterSaving dereferences it on true.
    if (inStatus != RequestStatus::eSuccess || !inReply) return false;
    return inReply->Status() == ServerStatusCode::eOk ||
           (inKey.mKeepsBlocked && inReply->Status() == ServerStatusCode::eChatBlocked);
}

}  // namespace wb::platform
