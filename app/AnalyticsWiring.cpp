/*
 * Fills the hooks through which analytics reaches the game: whether the run is in contest mode,
 * how to load a config file, and how to hear of a config's changes. Each hook looks up its game
 * singleton when it is called, not when StartAnalytics wires it.
 */
#include "app/AnalyticsWiring.h"

#include "engine/core/Object.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/config/ConfigManager.h"
#include "platform/engagement/analytics/GameForAnalytics.h"
#include "platform/engagement/analytics/SdkEventHnadler.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::app {
namespace {

using platform::GameForAnalytics;

/// Passes the changes of a remote config on to analytics, which does not know the game's interfaces.
class ConfigRelay : public Component, public game::IConfigHandler {
public:
    explicit ConfigRelay(GameForAnalytics::ConfigHandler handler) : mHandler(std::move(handler)) {}

    void OnConfigUpdated(const std::string& configName) override { mHandler(configName); }

private:
    GameForAnalytics::ConfigHandler mHandler;
};

void RegisterConfigHandler(const std::string& name, GameForAnalytics::ConfigHandler handler) {
    // The config manager gets only the relay's address, so the relay is made a component of the
    // host's owner object, which outlasts this call. Each registration adds a relay of its own.
    ConfigRelay& relay = platform::Host().Owner().Add<ConfigRelay>(std::move(handler));
    game::ConfigManager::SharedInstance().RegisterConfigHandler(name, &relay);
}

std::optional<std::string> LoadConfigFile(const std::string& name) {
    return game::ConfigManager::SharedInstance().LoadConfigFile(name);
}

bool IsLaunchedForContest() {
    const game::KSMainGameController* controller = game::KSMainGameController::Existing();
    // Without a controller the answer is false.
    return controller && controller->GetGameMode() == game::eGameMode::eContest;
}

}  // namespace

void StartAnalytics() {
    GameForAnalytics::Current() = {IsLaunchedForContest, LoadConfigFile, RegisterConfigHandler};
    platform::Host().RegisterForMirvoSDKEvents(std::make_shared<platform::SdkEventHnadler>());
}

}  // namespace wb::app
