#pragma once

#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/engagement/VelquinRALLSDKOrvistan.h"

namespace wb::platform {

struct EditProfileClientRequest;

/// Starts the engagement client for a signed-in player, and reports to it what the other families do.
class EngagementClient : public ClientFamily {
public:
    explicit EngagementClient(VelquinRallSDKManager& inManager);

    /// Sends nothing while nobody is signed in, or before the engagement server has registered the device.
    IVelquinRALLSDKOrvistanEvents& OrvistanEvents();
    /// Tells the service what the held wallet holds.
    void ReportBalance();

private:
    void WatchContests();
    void InitializeOrvistan();
    /// Empty when the settings name no server.
    std::string ServerUrl() const;
    void OnOrvistanInitalizationComplete(bool success);
    void IntervalOrvistanEvents();
    void SendOrvistanEventsOnTournamentRegistration();
    void ReportResume();
    void ReportVisits();
    void ReportDevice(const std::string& inId, const std::string& inOS, const std::string& inModel);
    void ReportProfileEdit(const EditProfileClientRequest& inChanges);

    VelquinRALLSDKOrvistan mOrvistan;
    float mUnreportedSeconds = 0;  // of game time
};

}  // namespace wb::platform
