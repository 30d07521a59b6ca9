/*
 * Runs the app's main loop frame by frame on a clock that moves only when a frame is run. The data
 * folder opens before the loop and closes after it, and its files outlast a restart.
 */
#include "tests/support/headless/Simulation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/rooms/Link.h"

namespace wb::test {

void Simulation::Launch() {
    mData.emplace(mFolder.Path());
    mLoop.emplace(options);
    OnLaunched();
}

void Simulation::Quit() {
    if (!mLoop) return;
    mLoop->Shutdown();
    Close();
}

void Simulation::Kill() {
    if (!mLoop) return;
    // Stays in force until the method returns, so it also covers the teardown in Close.
    const storage::InjectedFailure nothingMoreIsWritten(1, true);
    mLoop->Abandon();
    Close();
}

void Simulation::Close() {
    // The next launch takes up the clock where this run left it.
    if (options.wallClockStart) options.wallClockStart = Time::WallClock();
    OnStopped();
    mLoop.reset();
    mData.reset();
}

void Simulation::Restart() {
    Quit();
    Launch();
}

void Simulation::Frame() {
    net::Settle(patience);
    rooms::Settle();
    net::SkipTime(frameSeconds);
    mLoop->RunFrame(frameSeconds);
    AfterFrame();
}

void Simulation::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Simulation::RunFor(double seconds) {
    // Rounded, so that a quotient just under a whole number loses no frame: 3.5 s at 0.02 s makes
    // 175.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double elapsed = 0; !condition(); elapsed += frameSeconds) {
        if (elapsed >= limitSeconds) return false;
        Frame();
    }
    return true;
}

}  // namespace wb::test
