#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/RunLocal.h"

namespace wb::platform {

/// What analytics needs of the game. The app fills it in at boot; a host without a game leaves it as it is.
struct GameForAnalytics {
    using ConfigHandler = std::function<void(const std::string& configName)>;

    static GameForAnalytics& Current() {
        static RunLocal<GameForAnalytics> sCurrent;
        return *sCurrent;
    }

    std::function<bool()> IsLaunchedForContest = [] { return false; };
    std::function<std::optional<std::string>(const std::string& inName)> LoadConfigFile = [](const std::string&) {
        return std::nullopt;
    };
    std::function<void(const std::string& inName, ConfigHandler inHandler)> RegisterConfigHandler =
        [](const std::string&, ConfigHandler) {};
};

}  // namespace wb::platform
