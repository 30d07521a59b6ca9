#pragma once

#include <string_view>

#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// A test of the whole app as it is shipped, from its boot scene on. It begins with the platform client started.
class AppTest : public PlatformTest {
protected:
    void StartClient() override;

    /// Runs frames until that scene is the current one and has started; false when it does not come.
    [[nodiscard]] bool AwaitScene(std::string_view name);
};

}  // namespace wb::test
