/*
 * Turns actions on another player into queued requests, with the signed-in account as the acting
 * side. The profile is the one thing kept on the device: its request saves the reply, and the call
 * returns the copy from before. Liking and blocking each come with an opposite, and both
 * directions share a helper that sets one flag on a common body. None of these actions updates the
 * saved profile, so it shows the old state until the profile is asked for again.
 */
#include "platform/client/features/social/PlayersClient.h"

#include "engine/text/Format.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/client/features/social/FriendRecords.h"

namespace wb::platform {

using enum ServerMessageType;

std::optional<FriendProfileInfoServerInfo> PlayersClient::GetFriendsProfileInfo(
    const std::string& inOtherId, Reply<FriendProfileInfoServerInfo> inCallback) {
    if (!IsLoggedIn() || inOtherId.empty()) return std::nullopt;
    // The one key serves both the saving of the reply and the reading below. It depends on the id,
    // so each player has a separate copy, and this is also why an empty id is turned away first:
    // it names no player.
    const CacheKey key{"cacheprfls42", text::Format("{0}prof", LocalFileStore::ReverseString(inOtherId))};
    const PlayerToPlayerInteraction body{.mAccountId = AccountId(), .mFriendId = inOtherId, .mGameId = GameId()};
    mQueue.Send(eFriendProfileDetails, body, AfterSaving(key, std::move(inCallback)));
    return Saved<FriendProfileInfoServerInfo>(key);
}

// The id is passed beside the profile because the profile record holds none; both must belong to
// the same player.
void PlayersClient::SendRequestToAddFriend(const FriendProfileInfo& inOther, const std::string& inOtherId,
                                           Reply<ServerBasicData> inCallback) {
    const PlayerProfileInfo& own = OwnProfile();
    // inOther.Name() falls back to the temporary name, so a player without a real name is still
    // named in the request.
    const PlayerToFriendInteraction body{.mAccountId = AccountId(),
                                         .mFriendsAccountId = inOtherId,
                                         .mPlayerPicURL = own.PicURL(),
                                         .mFriendPicURL = inOther.PicURL(),
                                         .mFriendPicUrlHash = inOther.PicHash(),
                                         .mPlayerPicUrlHash = own.PicHash(),
                                         .mPlayerName = own.Name(),
                                         .mFriendName = inOther.Name(),
                                         .mPlayerPro = own.ProVersionUser(),
                                         .mFriendPlayerPro = inOther.ProVersionUser(),
                                         .mPlayerOfficial = own.Official(),
                                         .mFriendPlayerOfficial = inOther.Official()};
    // The callback goes through AfterFriendsRefresh, as this is the one request here that can
    // affect the list of friends.
    mQueue.Send(eAddFriend, body, AfterFriendsRefresh(std::move(inCallback)));
}

// The common body for likes, blocks and reports. The like and block flags are left at their
// defaults, so a helper must set its own before sending.
UpdateRequestInteration PlayersClient::InteractionWith(const std::string& inOtherId) const {
    return {.mAccountId = AccountId(), .mFriendsAccountId = inOtherId, .mName = OwnProfile().Name()};
}

void PlayersClient::LikeFriend(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    LikeUnlikeFriend(inOtherId, true, std::move(inCallback));
}

void PlayersClient::UnlikeFriend(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    LikeUnlikeFriend(inOtherId, false, std::move(inCallback));
}

// Both directions use the same message type, and only the flag tells them apart:
// UnlikeFriend("77") sends "77" with mIsLiked false.
void PlayersClient::LikeUnlikeFriend(const std::string& inOtherId, bool inIsLiked, Reply<ServerBasicData> inCallback) {
    UpdateRequestInteration body = InteractionWith(inOtherId);
    body.mIsLiked = inIsLiked;
    mQueue.Send(eLikeUnlikeFriend, body, std::move(inCallback));
}

void PlayersClient::GetLikerDetial(int inPage, int inCountPerPage, Reply<LikersResponse> inCallback) {
    const PlayerLikesRequest body{.mAccountId = AccountId(), .mPageIndex = inPage, .mCountPerPage = inCountPerPage};
    mQueue.Send(eLikerInfo, body, std::move(inCallback));
}

void PlayersClient::BlockPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    BlockUnBlockPlayer(inOtherId, true, std::move(inCallback));
}

void PlayersClient::UnBlockPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    BlockUnBlockPlayer(inOtherId, false, std::move(inCallback));
}

// Unblocking is sent as eBlockPlayer too, with mIsBlock false, so the message type alone doesn't
// tell what was asked.
void PlayersClient::BlockUnBlockPlayer(const std::string& inOtherId, bool inIsBlocked,
                                       Reply<ServerBasicData> inCallback) {
    UpdateRequestInteration body = InteractionWith(inOtherId);
    body.mIsBlock = inIsBlocked;
    mQueue.Send(eBlockPlayer, body, std::move(inCallback));
}

// Sends the common body unchanged: a plain report carries neither a reason nor a ban.
void PlayersClient::ReportPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback) {
    mQueue.Send(eReportPlayer, InteractionWith(inOtherId), std::move(inCallback));
}

// Differs from ReportPlayer in message type and body: it names a reason and the ban proposed, and
// inOtherId becomes the reported account.
void PlayersClient::ReportSuspiciousActivity(const std::string& inOtherId, BanType inBan, BanReason inReason,
                                             Reply<ServerBasicData> inCallback) {
    const SuspiciousActivityRequest body{
        .mAccountId = AccountId(), .mReportAccountId = inOtherId, .mIsBanned = inBan, .mReason = inReason};
    mQueue.Send(eReportSuspiciousActivity, body, std::move(inCallback));
}

}  // namespace wb::platform
