#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Storage.h"
#include "tests/support/files/TemporaryFolder.h"

namespace wb::test {

/// Runs of the app in virtual time, with a fixed frame time and seed, on one temporary data folder.
/// Transfers in flight settle before time advances, so nothing depends on how fast the machine is.
class Simulation {
public:
    static constexpr double kFrameSeconds = 0.02;
    static constexpr std::chrono::sys_seconds kWallClockStart =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(9);

    Simulation() = default;
    virtual ~Simulation() = default;

    /// Opens the data folder, makes the main loop and calls `OnLaunched`.
    void Launch();

    /// Ends the run with its quit hooks, or without them as when the process is killed.
    void Quit();
    void Kill();

    /// Quits and launches; the wall clock runs on.
    void Restart();
    bool IsRunning() const { return mLoop.has_value(); }

    void Frame();
    void Frames(int count);

    /// In unscaled time.
    void RunFor(double seconds);

    /// Runs frames until the condition holds; false when it still does not after `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    void GoToBackground() { mLoop->SetInBackground(true); }
    void ReturnToForeground() { mLoop->SetInBackground(false); }

    const std::filesystem::path& DataPath() const { return mFolder.Path(); }

    /// Read at every launch.
    LoopOptions options{.seed = 1, .utcOffset = std::chrono::minutes(330), .wallClockStart = kWallClockStart};
    storage::settings::Overrides settings;
    double frameSeconds = kFrameSeconds;

    /// How long, in real time, a frame waits for a transfer. Lower it when the server holds a reply back.
    std::chrono::milliseconds patience = std::chrono::seconds(20);

protected:
    /// For what a fixture adds to every run, such as a window or the platform client.
    virtual void OnLaunched() {}

    /// The objects are gone; the loop and the data folder are still there.
    virtual void OnStopped() {}
    virtual void AfterFrame() {}

private:
    void Close();

    TemporaryFolder mFolder;
    std::optional<storage::DataFolder> mData;
    std::optional<Loop> mLoop;
};

}  // namespace wb::test
