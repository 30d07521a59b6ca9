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

    /// As of the answer that the entry came with: the list is only asked again once it is stale, and a player who was
    /// active when the server answered stays online until then.
    bool IsOnline(const PlayerOnlineStatusDetail* inPlayer) const {
        return inPlayer && IsOnline(inPlayer->mTime, inPlayer->UpdatedTime());
    }
    /// As of now.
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
