#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace wb {

class World;

/// The points of a frame at which the engine's own systems work. A frame runs:
///     Input; posted calls;
///     for each step due: BeforeStep, step hooks, Simulate, routines waiting for the step;
///     AfterSteps; frame hooks; routines and delayed calls; Animate; after-frame hooks; end-of-frame routines;
///     destruction and scene switch; Present.
enum class Phase { Input, BeforeStep, Simulate, AfterSteps, Animate, Present };

struct LoopOptions {
    /// Taken from the system when absent.
    std::optional<std::uint64_t> seed;
    std::optional<std::chrono::seconds> utcOffset;

    /// When set, the wall clock starts here and follows the frames' time.
    std::optional<std::chrono::system_clock::time_point> wallClockStart;
};

/// One run of the app: owns the objects and the clocks, and runs a frame when told to. There is one at a time.
class Loop {
public:
    explicit Loop(const LoopOptions& options = {});
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop& Current();
    static bool Exists();

    /// The app's version text.
    static std::string AppVersion();

    /// Runs `call` at the start of the next frame. The one operation that any thread may use.
    static void Post(std::function<void()> call);

    /// `seconds` of real time have passed since the last frame. Game time advances by a third of a second at most.
    void RunFrame(double seconds);

    Event<>& On(Phase phase);

    /// Raises the background or foreground hooks when the state changes. Run no frames in the background.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const;

    /// Asks whoever runs the frames to stop and shut down.
    void RequestQuit();
    bool IsQuitRequested() const;

    /// Raises the quit hooks, then destroys every object and every `RunLocal`. The destructor calls it if nobody did.
    void Shutdown();

    /// The same without the quit hooks, as when the process is killed.
    void Abandon();

    /// As when the player sets the device's clock.
    void ShiftWallClock(std::chrono::seconds shift);

private:
    void RunSteps();

    std::unique_ptr<World> mWorld;
};

/// Runs `call`; an exception from it is logged as an error that starts with `kUnhandledException`.
void RunProtected(const std::function<void()>& call);
inline constexpr const char* kUnhandledException = "Unhandled exception";

}  // namespace wb
