#pragma once

#include <functional>

namespace wb::platform {
struct AppConfigInfo;
}

namespace wb::game {

/// Asks the platform server for the configs that have changed and feeds them into the ConfigManager.
class ConfigUpdateManager {
public:
    /// The answer is null when none was read, and lasts only for the call.
    using Callback = std::function<void(bool succeeded, const platform::AppConfigInfo* answer)>;

    static ConfigUpdateManager& SharedInstance();

    /// `inCallback` runs after the configs' handlers. Bind it to its owner's lifetime with `Guard`.
    void CheckForConfigs(Callback inCallback = {});

private:
    static void UpdateConfigs(const platform::AppConfigInfo& inAnswer);
};

}  // namespace wb::game
