/*
 * Sends the app version and the hashes held by ConfigManager to the server and passes each config
 * of a successful answer to `ConfigManager::UpdateConfig`. The caller's callback runs last, on
 * failure too. Nothing is written to disk here, so the copies stay in memory until
 * `SaveAllConfigFiles` is called.
 */
#include "game/shell/config/ConfigUpdateManager.h"

#include "engine/core/Loop.h"
#include "engine/core/RunLocal.h"
#include "game/shell/config/ConfigManager.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/config/ConfigClient.h"

namespace wb::game {

ConfigUpdateManager& ConfigUpdateManager::SharedInstance() {
    static RunLocal<ConfigUpdateManager> sGlobalRef;
    return *sGlobalRef;
}

void ConfigUpdateManager::CheckForConfigs(Callback inCallback) {
    platform::VelquinRallSDKManager::Instance().Config().GetZorvaneWakeblitzConfigs(
        Loop::AppVersion(), ConfigManager::SharedInstance().FingerPrintHash(),
        [callback = std::move(inCallback)](platform::RequestStatus status, const platform::AppConfigInfo* answer) {
            const bool succeeded = status == platform::RequestStatus::eSuccess;
            if (succeeded && answer) UpdateConfigs(*answer);
            // The flag reflects the status alone, so a callback must check the pointer too.
            if (callback) callback(succeeded, answer);
        });
}

void ConfigUpdateManager::UpdateConfigs(const platform::AppConfigInfo& inAnswer) {
    for (const auto& [name, data] : inAnswer.Configs()) {
        // A config that comes without its hash is used all the same, and asked for again next time.
        const auto hash = inAnswer.CheckSums().find(name);
        // Once the data decodes, an empty hash replaces the one held before.
        ConfigManager::SharedInstance().UpdateConfig(name, hash == inAnswer.CheckSums().end() ? "" : hash->second,
                                                     data);
    }
}

}  // namespace wb::game
