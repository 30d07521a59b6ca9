/*
 * Starts the attribution client when the component is created and then forwards events to it. The
 * settings object is filled before its values are handed to the client, and mIsStarted opens the
 * way for SendEvent only after that.
 */
#include "platform/engagement/analytics/SingularManager.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/native/Analytics.h"
#include "engine/storage/Settings.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(SingularData);

SingularManager& SingularManager::SharedInstance() {
    static Handle<SingularManager> sGlobalRef;
    return FindOrCreate(sGlobalRef, "SingularManager");
}

void SingularManager::OnCreated() {
    Owner().KeepAcrossScenes();
    InitialiseSingularSDK();
}

void SingularManager::InitialiseSingularSDK() {
    const Template settings("Prefabs/Singular/SingularData");
    // Leaving here keeps mIsStarted false, so later events are dropped without a further log line.
    if (!settings.Exists()) return log::Error("Attribution is off: {} is missing", settings.Path());

    SingularData& data = settings.Instantiate().GetOrAdd<SingularData>();
    data.Owner().KeepAcrossScenes();
    data.mSingularAPIKey = storage::settings::Text("attribution.apiKey");
    data.mSingularAPISecret = storage::settings::Text("attribution.apiSecret");

    log::Info("SingularSDK: calling Singular Init");
    // With no client at this moment the flag stays false, and a client that appears later gets no
    // events, since this setup runs only from OnCreated.
    if (auto* client = native::AttributionClient::Current()) {
        client->Initialize(data.mSingularAPIKey, data.mSingularAPISecret);
        mIsStarted = true;
    }
}

void SingularManager::SendEvent(const std::string& inEventName, const json::Value& inEventArgs) {
    native::AttributionClient* client = native::AttributionClient::Current();
    if (client && mIsStarted) client->Event(inEventName, inEventArgs);
}

}  // namespace wb::platform
