#pragma once

#include <chrono>
#include <cstdint>

namespace wb {

/// The running main loop's clocks, in seconds.
struct Time {
    static constexpr float kStep = 0.02f;  // of game time per physics step

    /// Game time, which the time scale slows or stops. Inside a physics step: that step's time and length.
    static double Now();
    static float Delta();

    /// Real time since the loop started, as of the beginning of this frame.
    static double Unscaled();
    static float UnscaledDelta();

    static float Scale();
    static void SetScale(float scale);

    static std::int64_t FrameCount();

    /// How far game time has run past the last physics step, 0 to 1.
    static float StepFraction();

    /// The device's clock and time zone. The player can set both; deadlines use the server's clock.
    static std::chrono::system_clock::time_point WallClock();
    static std::chrono::seconds UtcOffset();
};

}  // namespace wb
