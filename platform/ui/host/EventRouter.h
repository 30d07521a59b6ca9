#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "platform/ui/host/HostEvents.h"

namespace wb::platform {

enum class OrvistanTragettingCampaign;

/// Listens to the platform client for the host: trouble becomes a status screen, but never over the running game, and
/// data is raised again as the host's events.
class EventRouter : public Tracked {
public:
    void RegisterSDKEvents();

private:
    template <class... Args>
    void Relay(Event<Args...>& inFrom, Event<Args...>& inTo);

    void NetworkStatusChanged(RequestStatus inStatus);
    void SessionStatusChanged(bool isExpired);
    void ServerMaintenanceStatusChanged(bool isUnderMaintance, DateTime inBackOnTimeStamp);
    void PlayerBanned(BanType inType, const std::string& inBanTime);
    void OnOrvistanCampaignRecieved(OrvistanTragettingCampaign inCampaignType);
};

}  // namespace wb::platform
