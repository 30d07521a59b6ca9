#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "tests/support/headless/Simulation.h"

namespace wb::test {

/// A test inside a launched, empty app. An exception that the main loop had to catch fails it.
/// Set `options` and `settings` in the constructor; add to every run in `OnLaunched`.
class HeadlessTest : public testing::Test, public Simulation {
public:
    /// Whether any message logged since the test began contains this text.
    bool Logged(std::string_view text) const;

    /// A component on a new top-level object.
    template <class T, class... Args>
    static T& Spawn(std::string name = "Object", Args&&... args) {
        return Object::Create(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

protected:
    HeadlessTest();
    void SetUp() override { Launch(); }
    void TearDown() override { Quit(); }

    bool expectsExceptions = false;

private:
    void OnLog(std::string_view message);

    mutable std::mutex mLogMutex;
    std::vector<std::string> mLog;
    log::Listener mListener;
};

}  // namespace wb::test
