/*
 * Returns the app version held in WAKEBLITZ_VERSION as a string.
 */
#include "engine/core/Loop.h"

namespace wb {

std::string Loop::AppVersion() {
    return WAKEBLITZ_VERSION;
}

}  // namespace wb
