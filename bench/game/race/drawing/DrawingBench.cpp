#include <chrono>
#include <ctime>

#include "bench/game/race/support/EndlessRun.h"
#include "bench/support/Bench.h"
#include "engine/render/detail/Display.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"

// Whole frames in a 1280x720 window at the default quality, in real time because the rasteriser has its own threads.
namespace wb::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kWarmUpFrames = 150;
constexpr int kMinutes = 10;

/// The main thread's own work, which the rasteriser's threads cannot share: a figure that load on other cores hardly
/// moves.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

const game::CChunk* FarthestChunk() {
    const game::CChunk* farthest = game::CChunkManager::SharedInstance()->GetChunkAtIndex(0);
    while (farthest->nextChunk()) farthest = farthest->nextChunk();
    return farthest;
}

void Race(benchmark::State& state) {
    test::UseVirtualDisplay();
    EndlessRun run({});
    run.frameSeconds = kFrameSeconds;
    run.Frames(kWarmUpFrames);

    std::vector<double> frames;
    std::vector<double> chunkChanges;
    const double threadStart = ThreadSeconds();
    for (auto _ : state) {
        const game::CChunk* farthest = FarthestChunk();
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (FarthestChunk() != farthest) chunkChanges.push_back(frames.back());
    }
    Report("a chunk change, in median frames", Median(chunkChanges) / Median(frames), 3);
    Report("megabytes while the race is drawn", ResidentMegabytes(), 300);
    state.counters["slowest/median"] = std::ranges::max(frames) / Median(frames);
    state.counters["main thread ms"] = (ThreadSeconds() - threadStart) * 1000 / static_cast<double>(frames.size());
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
}

/// Resident memory over ten minutes of game time, drawn: it should stand still once the race is under way.
void TenMinutes(benchmark::State& state) {
    test::UseVirtualDisplay();
    EndlessRun run({});
    run.frameSeconds = kFrameSeconds;
    const int framesAMinute = static_cast<int>(std::lround(60 / kFrameSeconds));
    std::vector<double> megabytes;
    for (auto _ : state) {
        for (int minute = 0; minute < kMinutes; ++minute) {
            run.Frames(framesAMinute);
            megabytes.push_back(ResidentMegabytes());
        }
    }
    state.counters["minute 1 MB"] = megabytes.front();
    state.counters["last minute MB"] = megabytes.back();
    Report("memory in the last minute of drawn racing, in minute 1's", megabytes.back() / megabytes.front(), 1.05);
}

void BareScene(benchmark::State& state) {
    test::UseVirtualDisplay();
    Loop loop;
    ui::Window window;
    test::BuildBareScene();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame(kFrameSeconds);
    const double threadStart = ThreadSeconds();
    for (auto _ : state) loop.RunFrame(kFrameSeconds);
    state.counters["main thread ms"] = (ThreadSeconds() - threadStart) * 1000 / static_cast<double>(state.iterations());
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
}

BENCHMARK(Race)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMinutes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BareScene)->UseRealTime()->MeasureProcessCPUTime()->Iterations(500)->Unit(benchmark::kMillisecond);
WB_AT_MOST(2, Race, BareScene);

}  // namespace
}  // namespace wb::bench
