#pragma once

#include <optional>

#include "engine/ui/Window.h"
#include "tests/support/headless/Simulation.h"

namespace wb::bench {

/// The shipped race with its HUD, ridden for as long as frames are run. The rider cannot be hurt and keeps to a lane
/// that the helicopter does not strafe, so that no time goes into planning a way.
class EndlessRun : public test::Simulation {
public:
    explicit EndlessRun(const ui::WindowOptions& windowOptions);
    ~EndlessRun() override { Kill(); }

private:
    void OnLaunched() override { mWindow.emplace(mWindowOptions); }
    void OnStopped() override { mWindow.reset(); }
    void AfterFrame() override;

    ui::WindowOptions mWindowOptions;
    std::optional<ui::Window> mWindow;
};

}  // namespace wb::bench
