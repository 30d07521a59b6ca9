#pragma once

#include <string>
#include <string_view>

#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ProgressionTypes.h"

/// Short forms of the usual calls to `FlurryInterface`.
namespace wb::game::reports {

/// An event with one attribute.
void Log(std::string_view eventName, std::string key, std::string value);
void Log(eFlurryEvents event, std::string key, std::string value);

/// The same with the attribute "Level", as "L" and the player's level.
void LogWithLevel(std::string_view eventName);

/// "Level" and the player's level, a blank between them.
std::string LevelText();
std::string_view NameOf(GameMode mode);

}  // namespace wb::game::reports
