/*
 * Sends events with one attribute to FlurryInterface by filling its shared dictionary first and
 * then passing that dictionary on with the event.
 */
#include "game/shell/analytics/Reports.h"

#include "game/shell/state/ControlSystem.h"

namespace wb::game::reports {

void Log(std::string_view eventName, std::string key, std::string value) {
    FlurryInterface::SetFlurryDict({{std::move(key), std::move(value)}});
    FlurryInterface::SharedInstance().LogEventWithParameters(eventName, FlurryInterface::FlurryDict());
}

void Log(eFlurryEvents event, std::string key, std::string value) {
    FlurryInterface::SetFlurryDict({{std::move(key), std::move(value)}});
    FlurryInterface::SharedInstance().LogEvent(event, FlurryInterface::FlurryDict());
}

void LogWithLevel(std::string_view eventName) {
    Log(eventName, FlurryKeys::cEventParameterName_Level,
        "L" + std::to_string(ControlSystem::SharedInstance().GetCurrentLevel()));
}

std::string LevelText() {
    return "Level " + std::to_string(ControlSystem::SharedInstance().GetCurrentLevel());
}

// The mode's number is the index, so the names must stay in the order of the enumerators: a mode
// of 2 gives "kGameModeChallenge", and one past 3 makes `at` throw std::out_of_range.
std::string_view NameOf(GameMode mode) {
    constexpr std::array kNames{"kGameModeEndless", "kGameModeCheckPoint", "kGameModeChallenge", "kGameModeAIRacing"};
    return kNames.at(static_cast<std::size_t>(mode));
}

}  // namespace wb::game::reports
