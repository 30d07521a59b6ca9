#include "platform/client/features/social/FriendsClient.h"

#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {
namespace {

using enum ServerMessageType;

constexpr int kPlayersToDiscover = 20;

}  // namespace

FriendsClient::FriendsClient(VelquinRallSDKManager& inManager) : SocialFamily(inManager) {
    On(ClientStep::eGetFriends).Add(this, [this] { GetFriendsSocialDetails({}); });
    mQueue.OnReply(ReplyStage::eFriends, this, &FriendsClient::UpdateAllFriendsRequests);
    mQueue.OnReply(ReplyStage::eFriends, this, &FriendsClient::UpdateFriendsDetails);
}

PlayerToPlayerInteraction FriendsClient::HeldChecksums() const {
    return {.mAccountId = AccountId(),
            .mGameId = GameId(),
            .mRequestChecksum = mRequestChecksum,
            .mFriendsChecksum = mFriendsChecksum};
}

void FriendsClient::GetFriendsSocialDetails(Reply<FriendsSocialDetailsServerInfo> inCallback) {
    if (IsLoggedIn()) mQueue.Send(eFriendsSocialDetails, HeldChecksums(), std::move(inCallback));
}

void FriendsClient::GetFriendsDetail(Reply<FriendsDetailsServerInfo> inCallback) {
    if (IsLoggedIn()) mQueue.Send(eFriendsDetails, HeldChecksums(), std::move(inCallback));
}

void FriendsClient::GetAllFriendsRequestsDetail(Reply<FriendsRequestsDetailsServerInfo> inCallback) {
    if (!IsLoggedIn()) return;
    const PlayerToPlayerInteraction body{
        .mAccountId = AccountId(), .mGameId = GameId(), .mRequestChecksum = mRequestChecksum};
    mQueue.Send(eFriendsRequests, body, std::move(inCallback));
}

void FriendsClient::GetDiscoveredFriendsDetail(DiscoverFriendsType inType, bool inIsRefresh,
                                               Reply<DiscoverFriendsDetailsServerInfo> inCallback) {
    if (!IsLoggedIn()) return;
    const DiscoverPlayersRequest body{.mAccountId = AccountId(),
                                      .mFriendsType = inType,
                                      .mCount = kPlayersToDiscover,
                                      .mGameId = GameId(),
                                      .mIsRefresh = inIsRefresh};
    mQueue.Send(eDiscoverFriends, body, std::move(inCallback));
}

void FriendsClient::AcceptFriendRequest(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    UpdateRequest(inOtherId, true, std::move(inCallback));
}

void FriendsClient::RejectFriendRequest(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    UpdateRequest(inOtherId, false, std::move(inCallback));
}

void FriendsClient::UpdateRequest(const std::string& inOtherId, bool inIsAccepted, Reply<ServerBasicData> inCallback) {
    const UpdateRequestInteration body{.mAccountId = AccountId(),
                                       .mFriendsAccountId = inOtherId,
                                       .mIsAccepted = inIsAccepted,
                                       .mName = OwnProfile().Name()};
    mQueue.Send(eUpdateRequest, body, AfterFriendsRefresh(std::move(inCallback)));
}

void FriendsClient::RemoveFriend(const std::string& inFriendId, Reply<ServerBasicData> inCallback) {
    const RemoveFriendInterAction body{.mAccountId = AccountId(), .mFriendsAccountId = inFriendId};
    mQueue.Send(eRemoveFriend, body, AfterFriendsRefresh(std::move(inCallback)));
}

void FriendsClient::UpdateFriendsDetails(const IFriendsDetails& inReply) {
    if (inReply.FriendsChecksum() != mFriendsChecksum) {
        mFriendsChecksum = inReply.FriendsChecksum();
        mFriends = inReply.Friends();
    }
    OnAllFriendsUpdate.Raise(mFriends);
}

void FriendsClient::UpdateAllFriendsRequests(const IAllFriendsRequests& inReply) {
    if (inReply.RequestChecksum() != mRequestChecksum) {
        mRequestChecksum = inReply.RequestChecksum();
        mAllFriendsRequestReceived.assign(inReply.RequestToMe().begin(), inReply.RequestToMe().end());
        mAllFriendsRequestSend.assign(inReply.RequestSendByMe().begin(), inReply.RequestSendByMe().end());
    }
    OnAllFriendsRequestsUpdate.Raise(mAllFriendsRequestSend, mAllFriendsRequestReceived);
}

}  // namespace wb::platform
