#pragma once

#include <optional>
#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/storage/LocalFileStore.h"

namespace wb::platform {

struct PlayerProfileInfo;

/// What the families that deal with other players share.
class SocialFamily : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

protected:
    /// Where the last good reply to a request is kept, for a screen to show while it waits for the next.
    struct CacheKey {
        std::string mFolder;
        std::string mFile;
        bool mKeepsBlocked = false;  // a blocked conversation still comes with its messages
    };

    /// An empty one until the player's profile has arrived.
    const PlayerProfileInfo& OwnProfile() const;

    /// The callback, preceded by a request for the friends and friend requests when the server agreed.
    Reply<ServerBasicData> AfterFriendsRefresh(Reply<ServerBasicData> inCallback);

    /// The callback, preceded by keeping a good reply.
    template <class T>
    Reply<T> AfterSaving(CacheKey inKey, Reply<T> inCallback) {
        return [this, inKey, inCallback](RequestStatus status, const T* reply) {
            if (IsWorthKeeping(inKey, status, reply))
                mManager.Files().SaveAPIResponseToFile(inKey.mFolder, inKey.mFile, *reply);
            inCallback(status, reply);
        };
    }

    template <class T>
    std::optional<T> Saved(const CacheKey& inKey) const {
        return mManager.Files().template LoadSavedAPIResponse<T>(inKey.mFolder, inKey.mFile);
    }

private:
    static bool IsWorthKeeping(const CacheKey& inKey, RequestStatus inStatus, const ServerBasicData* inReply);
};

}  // namespace wb::platform
