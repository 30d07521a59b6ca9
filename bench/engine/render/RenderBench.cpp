#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/Display.h"
#include "engine/ui/Window.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"

namespace wb {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 200;

/// Whole frames in a 1280x720 window under Xvfb, in real time because the rasteriser has threads of its own.
template <class Build>
void DrawFrames(benchmark::State& state, int quality, Build build) {
    test::UseVirtualDisplay();
    Loop loop;
    ui::Window window;
    render::SetQualityLevel(quality, true);
    build();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame(kFrameSeconds);
    for (auto _ : state) loop.RunFrame(kFrameSeconds);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
    state.counters["MB"] = bench::ResidentMegabytes();
}

void BareScene(benchmark::State& state) {
    DrawFrames(state, render::kDefaultQuality, test::BuildBareScene);
}

void Canal(benchmark::State& state) {
    DrawFrames(state, render::kDefaultQuality, test::BuildSampleCanal);
}

void CanalAtQuality(benchmark::State& state) {
    DrawFrames(state, static_cast<int>(state.range()), test::BuildSampleCanal);
}

void InFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareScene)->Apply(InFrames);
BENCHMARK(Canal)->Apply(InFrames);
BENCHMARK(CanalAtQuality)->Arg(0)->Arg(1)->Arg(3)->Apply(InFrames);
WB_AT_MOST(2, Canal, BareScene);

}  // namespace
}  // namespace wb
