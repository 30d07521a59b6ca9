#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/client/features/engagement/OrvistanEvents.h"

namespace wb::platform {

/// Starts the engagement client for the platform, and hands out the facade that suits its state.
class VelquinRALLSDKOrvistan : public Tracked {
public:
    using CampaignCallback = std::function<void(const json::Value&)>;

    /// May be called again, as after a sign-in; the device is registered only once a run. The engagement client's
    /// own debug logs stay off whatever `inEnableDebug` says.
    void Initialize(const std::string& inAccountId, const std::string& inServerUrl, const std::string& inProductID,
                    const std::string& inIDFA, bool inEnableDebug, CampaignCallback campaignCallbacks);
    Event<bool> OnOrvistanInitalizationComplete;

    /// The sending facade once the device is registered.
    IVelquinRALLSDKOrvistanEvents& SendOrvistanEvents();
    IVelquinRALLSDKOrvistanEvents& DontSendOrvistanEvents() { return mNoEvents; }

private:
    void OnGameLaunched();
    void OnSDKInitalizationComplete(bool success);
    void OnDidRecieveOrvistanData(const json::Value& inCampaign);

    VelquinRALLSDKOrvistanEvents mEvents;
    NoOrvistanEvents mNoEvents;
    CampaignCallback mCampaignRecieveCallback;
};

}  // namespace wb::platform
