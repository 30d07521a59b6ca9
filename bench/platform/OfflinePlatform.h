#pragma once

#include <optional>

#include "platform/ui/Screen.h"
#include "tests/support/headless/Simulation.h"

namespace wb::bench {

/// The host in a headless window, with no server to talk to.
class OfflinePlatform : public test::Simulation {
public:
    OfflinePlatform() { Launch(); }
    ~OfflinePlatform() override { Quit(); }

private:
    void OnLaunched() override {
        mWindow.emplace(ui::WindowOptions{.headless = true, .drawsOnDemand = true});
        Frame();
        platform::Host().Initialize({.mProductId = "benchmark"});
    }

    void OnStopped() override { mWindow.reset(); }

    std::optional<ui::Window> mWindow;
};

}  // namespace wb::bench
