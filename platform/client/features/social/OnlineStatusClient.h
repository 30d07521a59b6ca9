#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/social/OnlineStatusRecords.h"

namespace wb::platform {

/// Who is online. A row asks when it is shown and hears through the event; nothing polls.
class OnlineStatusClient : public ClientFamily {
public:
    explicit OnlineStatusClient(VelquinRallSDKManager& inManager);

    /// Announces what is known at once, and asks the server about the players whose entries are missing or stale.
    void CheckOnlineStatus(const std::vector<std::string>& inIds);
    /// Also raised after every answered request of any kind. A reply replaces the whole list.
    Event<const std::vector<PlayerOnlineStatusDetail>&> OnPlayersOnlineStatusUpdate;

    /// As of now, by the entry's last activity.
    bool IsOnline(const PlayerOnlineStatusDetail* inPlayer) const { return inPlayer && IsOnline(inPlayer->mTime); }
    /// As of now: active within as many seconds as the list stays fresh in minutes.
    bool IsOnline(std::string_view inLastSeenTime) const;

    /// Drops the entries that nobody has asked about for a long time.
    void UpdatePlayerOnlineStatusList();

private:
    /// Notes that a screen has asked about the player, and says whether the server should be asked in turn.
    bool NoteInterest(const std::string& inId, bool inIsFirst);
    bool IsOnline(std::string_view inLastSeenTime, DateTime inWhen) const;
    void UpdatePlayersOnlineStatus(const ClientRequest& inRequest);
    void Announce() const;

    std::vector<PlayerOnlineStatusDetail> mPlayersOnlineStatusInfo;
};

}  // namespace wb::platform
