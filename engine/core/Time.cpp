/*
 * Answers every question about time from the clocks of the current World, so each call throws
 * while no main loop exists. Nothing here advances a clock; SetScale makes the only change.
 */
#include "engine/core/Time.h"

#include <ctime>

#include "engine/core/detail/World.h"

namespace wb {
namespace {

Clocks& Current() {
    return World::Current().clocks;
}

}  // namespace

double Time::Now() {
    return Current().inStep ? Current().stepped : Current().game;
}

float Time::Delta() {
    return Current().inStep ? kStep : Current().delta;
}

double Time::Unscaled() {
    return Current().unscaled;
}

float Time::UnscaledDelta() {
    return Current().unscaledDelta;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    Current().scale = std::max(0.0f, scale);
}

std::int64_t Time::FrameCount() {
    return Current().frame;
}

float Time::StepFraction() {
    // With game time at 1.05 and the last step at 1.04, the fraction is 0.01 / 0.02 = 0.5.
    return Clamp01(static_cast<float>(Current().game - Current().stepped) / kStep);
}

std::chrono::system_clock::time_point Time::WallClock() {
    using std::chrono::system_clock;
    const auto& start = World::Current().options.wallClockStart;
    const auto elapsed = std::chrono::round<system_clock::duration>(std::chrono::duration<double>(Unscaled()));
    // A configured start runs on with unscaled time, so a time scale of zero does not stop this
    // clock. The shift applies either way.
    return (start ? *start + elapsed : system_clock::now()) + Current().wallShift;
}

std::chrono::seconds Time::UtcOffset() {
    if (const auto& offset = World::Current().options.utcOffset) return *offset;
    const std::time_t now = std::chrono::system_clock::to_time_t(WallClock());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace wb
