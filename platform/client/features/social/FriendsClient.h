#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/features/social/FriendRecords.h"
#include "platform/client/features/social/SocialFamily.h"

namespace wb::platform {

/// The player's friends and open friend requests, held for the run and kept in step by their checksums.
class FriendsClient : public SocialFamily {
public:
    using Requests = std::vector<FriendsRequestsDetail>;

    explicit FriendsClient(VelquinRallSDKManager& inManager);

    const std::vector<FriendsDetail>& Friends() const { return mFriends; }
    const Requests& AllFriendsRequestReceived() const { return mAllFriendsRequestReceived; }
    const Requests& AllFriendsRequestSend() const { return mAllFriendsRequestSend; }

    /// Raised after every answer, changed or not. The requests come as (sent, received).
    Event<const std::vector<FriendsDetail>&> OnAllFriendsUpdate;
    Event<const Requests&, const Requests&> OnAllFriendsRequestsUpdate;

    /// These four do nothing, and never call back, while nobody is signed in. Read the held lists rather than the
    /// reply's: the server may leave out those that have not changed.
    void GetFriendsSocialDetails(Reply<FriendsSocialDetailsServerInfo> inCallback);
    void GetFriendsDetail(Reply<FriendsDetailsServerInfo> inCallback);
    void GetAllFriendsRequestsDetail(Reply<FriendsRequestsDetailsServerInfo> inCallback);
    void GetDiscoveredFriendsDetail(DiscoverFriendsType inType, bool inIsRefresh,
                                    Reply<DiscoverFriendsDetailsServerInfo> inCallback);

    /// The lists are fetched anew when these succeed.
    void AcceptFriendRequest(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    void RejectFriendRequest(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    void RemoveFriend(const std::string& inFriendId, Reply<ServerBasicData> inCallback);

private:
    PlayerToPlayerInteraction HeldChecksums() const;
    void UpdateRequest(const std::string& inOtherId, bool inIsAccepted, Reply<ServerBasicData> inCallback);
    void UpdateFriendsDetails(const IFriendsDetails& inReply);
    void UpdateAllFriendsRequests(const IAllFriendsRequests& inReply);

    std::vector<FriendsDetail> mFriends;
    std::optional<std::string> mFriendsChecksum;  // none until the server gave one
    Requests mAllFriendsRequestReceived;
    Requests mAllFriendsRequestSend;
    std::optional<std::string> mRequestChecksum;
};

}  // namespace wb::platform
