#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace wb::platform {

/// The game's debug sink. It discards what it is given.
class DebugUtility : public Component {
public:
    static void Log(std::string_view) {}
};

}  // namespace wb::platform
