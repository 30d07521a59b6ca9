#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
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

/// The canal's own frame drawn again and again by the same renderer, with the same sun, sky and water and nothing else
/// in the scene: the same draws and triangles held still, so that all that the canal costs beyond it is our gathering,
/// culling, merging and the scene's own work.
void StillCanal(benchmark::State& state) {
    test::UseVirtualDisplay();
    Loop loop;
    ui::Window window;
    render::SetQualityLevel(render::kDefaultQuality, true);
    test::BuildSampleCanal();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame(kFrameSeconds);
    // The canal's frames as its own run draws them; the one with the median triangle count is held.
    std::vector<std::pair<std::size_t, std::shared_ptr<const render::detail::FrameContents>>> samples;
    for (int frame = 1; frame <= kFrames; ++frame) {
        loop.RunFrame(kFrameSeconds);
        if (frame % 20 == 0)
            samples.emplace_back(render::detail::LastFrame().triangles, render::detail::CurrentContents());
    }
    std::ranges::sort(samples, {}, &decltype(samples)::value_type::first);
    const auto contents = samples[samples.size() / 2].second;
    for (Object* root : std::vector<Object*>(Object::TopLevel())) {
        if (root->Name() != "Environment") root->DestroyNow();
    }
    Object::Create("Camera").Add<render::Camera>();
    render::detail::HoldContents(contents);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame(kFrameSeconds);
    for (auto _ : state) loop.RunFrame(kFrameSeconds);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
    render::detail::HoldContents(nullptr);
}

void CanalAtQuality(benchmark::State& state) {
    DrawFrames(state, static_cast<int>(state.range()), test::BuildSampleCanal);
}

void InFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareScene)->Apply(InFrames);
BENCHMARK(Canal)->Apply(InFrames);
BENCHMARK(StillCanal)->Apply(InFrames);
BENCHMARK(CanalAtQuality)->Arg(0)->Arg(1)->Arg(3)->Apply(InFrames);
// Against the canal's own frame held still: what the canal costs beyond the rasteriser's drawing of those triangles.
WB_AT_MOST(1.2, Canal, StillCanal);

}  // namespace
}  // namespace wb
