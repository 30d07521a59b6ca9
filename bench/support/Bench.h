#pragma once

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

/// Targets are ratios to a baseline measured in the same run, so that they hold on any machine:
///     BENCHMARK(Frame);
///     BENCHMARK(FrameWithIdleObjects);
///     WB_AT_MOST(1.2, FrameWithIdleObjects, Frame);
/// This library has the `main`, which prints every target and fails when one is missed.
namespace wb::bench {

/// Compares the least time of each over its repetitions: CPU time, or real time for a benchmark registered with
/// `UseRealTime` or `UseManualTime`.
bool AtMost(double ratio, std::string measured, std::string baseline);

/// For a figure that a benchmark works out itself, such as memory growth. A later report replaces an earlier one.
void Report(std::string what, double value, double limit);

/// How often this thread has called `operator new`.
std::int64_t Allocations();

/// The process's resident memory.
double ResidentMegabytes();
/// The highest resident size the process has had, in MB.
double HighWaterMegabytes();

}  // namespace wb::bench

#define WB_AT_MOST(ratio, measured, baseline) \
    [[maybe_unused]] static const bool k##measured##Against##baseline = ::wb::bench::AtMost(ratio, #measured, #baseline)
