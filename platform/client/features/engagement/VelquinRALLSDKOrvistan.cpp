#include "platform/client/features/engagement/VelquinRALLSDKOrvistan.h"

#include "engine/storage/Settings.h"
#include "platform/engagement/client/events/OVEventsManager.h"

namespace wb::platform {

void VelquinRALLSDKOrvistan::Initialize(const std::string& inAccountId, const std::string& inServerUrl,
                                        const std::string& inProductID, const std::string& inIDFA,
                                        bool /*inEnableDebug*/, CampaignCallback campaignCallbacks) {
    const std::string applicationId = "com.Velquin.ralloons";
    OVEventsManager::OnSDKInitalizationComplete.Add(this, &VelquinRALLSDKOrvistan::OnSDKInitalizationComplete);
    OVEventsManager::OnDidRecieveOrvistanData.Add(this, &VelquinRALLSDKOrvistan::OnDidRecieveOrvistanData);

    OVEventsManager& client = OVEventsManager::Instance();
    client.EnableServer(inServerUrl);
    client.SetAccountId(inAccountId);
    client.SetCustomUserID(inIDFA);
    client.SetApplicationIdentifier(applicationId);
    client.EnableDebugLogs(false);
    client.SetProduct(inProductID);
    client.Init(applicationId, storage::settings::Text("engagement.apiSecret"));
    mCampaignRecieveCallback = std::move(campaignCallbacks);
}

IVelquinRALLSDKOrvistanEvents& VelquinRALLSDKOrvistan::SendOrvistanEvents() {
    return OVEventsManager::Instance().IsInitialized() ? mEvents : DontSendOrvistanEvents();
}

void VelquinRALLSDKOrvistan::OnGameLaunched() {
    IVelquinRALLSDKOrvistanEvents& events = SendOrvistanEvents();
    events.OnGameLaunched();
    events.OnVisitTournamentsScreen("");
    events.OnVisitCashInScreen();
    events.OnVisitChallengeScreen("");
}

void VelquinRALLSDKOrvistan::OnSDKInitalizationComplete(bool success) {
    OnGameLaunched();
    OnOrvistanInitalizationComplete.Raise(success);
}

void VelquinRALLSDKOrvistan::OnDidRecieveOrvistanData(const json::Value& inCampaign) {
    if (mCampaignRecieveCallback) mCampaignRecieveCallback(inCampaign);
}

}  // namespace wb::platform
