#pragma once

#include <optional>
#include <string>

#include "platform/client/features/social/PlayerRecords.h"
#include "platform/client/features/social/SocialFamily.h"

namespace wb::platform {

struct UpdateRequestInteration;

/// Other players' profiles, and what can be done from one.
class PlayersClient : public SocialFamily {
public:
    using SocialFamily::SocialFamily;

    /// Returns the copy kept from the last time, if any. Without a sign-in or an id it does nothing and never calls
    /// back.
    std::optional<FriendProfileInfoServerInfo> GetFriendsProfileInfo(const std::string& inOtherId,
                                                                     Reply<FriendProfileInfoServerInfo> inCallback);
    void SendRequestToAddFriend(const FriendProfileInfo& inOther, const std::string& inOtherId,
                                Reply<ServerBasicData> inCallback);

    void LikeFriend(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    void UnlikeFriend(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    /// Those who like the signed-in player.
    void GetLikerDetial(int inPage, int inCountPerPage, Reply<LikersResponse> inCallback);

    void BlockPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    void UnBlockPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    void ReportPlayer(const std::string& inOtherId, Reply<ServerBasicData> inCallback);
    /// An administrator proposes a ban.
    void ReportSuspiciousActivity(const std::string& inOtherId, BanType inBan, BanReason inReason,
                                  Reply<ServerBasicData> inCallback);

private:
    UpdateRequestInteration InteractionWith(const std::string& inOtherId) const;
    void LikeUnlikeFriend(const std::string& inOtherId, bool inIsLiked, Reply<ServerBasicData> inCallback);
    void BlockUnBlockPlayer(const std::string& inOtherId, bool inIsBlocked, Reply<ServerBasicData> inCallback);
};

}  // namespace wb::platform
