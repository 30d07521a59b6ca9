/*
 * Times one loop frame with 100 busy objects, alone and then beside 10,000 idle ones, and holds
 * the second to at most 1.2 times the first, so components with nothing to do must cost next to
 * nothing. Each case also reports the allocations of 100 frames, against a limit of 0, before its
 * timing starts.
 */
#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace wb {
namespace {

constexpr double kFrameSeconds = 0.02;

/// Uses every kind of per-frame work.
class Busy : public Component {
    void OnStart() override {
        StartRoutine(Count());
        CallRepeating("Tick", 0, 0.1f, [this] { mOnTick.Raise(); });
        // The same method runs from the loop and from the event, which at 0.02 s a frame is raised
        // about every fifth frame.
        mOnTick.Add(this, &Busy::OnStep);
    }

    void OnStep() override { ++mCount; }
    void OnFrame() override { Owner().SetPosition(Owner().Position() + kForward * Time::Delta()); }
    void OnAfterFrame() override { Owner().Rotate(kUp); }

    Routine Count() {
        for (;; ++mCount) co_await NextFrame();
    }

    Event<> mOnTick;
    std::int64_t mCount = 0;
};

class Idle : public Component {};

void RunFrames(benchmark::State& state, int idleObjects) {
    Loop loop;
    for (int i = 0; i < 100; ++i) Object::Create("Busy").Add<Busy>();
    for (int i = 0; i < idleObjects; ++i) Object::Create("Idle").Add<Idle>();
    // Not counted, so that what the objects set up at their start does not show among the steady
    // frames' allocations.
    for (int i = 0; i < 10; ++i) loop.RunFrame(kFrameSeconds);

    const std::int64_t before = bench::Allocations();
    for (int i = 0; i < 100; ++i) loop.RunFrame(kFrameSeconds);
    const std::int64_t allocations = bench::Allocations() - before;
    bench::Report("allocations in 100 steady frames", static_cast<double>(allocations), 0);

    for (auto _ : state) loop.RunFrame(kFrameSeconds);
}

void Frame(benchmark::State& state) {
    RunFrames(state, 0);
}

void FrameWithIdleObjects(benchmark::State& state) {
    RunFrames(state, 10'000);
}

BENCHMARK(Frame)->Repetitions(5)->MinTime(0.2);
BENCHMARK(FrameWithIdleObjects)->Repetitions(5)->MinTime(0.2);
WB_AT_MOST(1.2, FrameWithIdleObjects, Frame);

}  // namespace
}  // namespace wb
