/*
 * Checks that a listener receives messages of low level too, and only during its own scope.
 */
#include "engine/log/Log.h"

#include <gmock/gmock.h>

namespace wb {
namespace {

TEST(Log, ListenerHearsEveryLevelWhileItLives) {
    std::vector<std::string> heard;
    {
        log::Listener listener([&](log::Level, std::string_view message) { heard.emplace_back(message); });
        log::Debug("below the console's {}", "level");
        // Write passes its text on unformatted, whereas Debug fills in the braces.
        log::Write(log::Level::Info, "{braces} stay");
    }
    log::Debug("too late");
    EXPECT_THAT(heard, testing::ElementsAre("below the console's level", "{braces} stay"));
}

}  // namespace
}  // namespace wb
