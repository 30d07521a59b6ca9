#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bench/game/race/support/EndlessRun.h"
#include "bench/support/Bench.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/detail/Display.h"
#include "engine/ui/detail/Surface.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"

// Whole frames at the default quality, in real time because the rasteriser has its own threads.
namespace wb::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kWarmUpFrames = 150;
constexpr int kMinutes = 10;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kLargeWidth = 1920, kLargeHeight = 1080;

constexpr std::size_t kSampledEvery = 50;  // frames

double sRaceThreadMilliseconds = 0;  // at 1280x720

/// The main thread's own work, which the rasteriser's threads cannot share: a figure that load on other cores hardly
/// moves.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Reads the scheduler's account of every thread of the process whose name begins with `prefix`: the seconds that they
/// ran, and the seconds that they were ready to run but waited for a core.
struct ThreadsAccount {
    double ran = 0;
    double waited = 0;

    static ThreadsAccount Of(std::string_view prefix) {
        ThreadsAccount account;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (!name.starts_with(prefix)) continue;
            std::ifstream schedstat(task.path() / "schedstat");
            double ran = 0, waited = 0;
            schedstat >> ran >> waited;
            account.ran += ran * 1e-9;
            account.waited += waited * 1e-9;
        }
        return account;
    }
};

/// Qt's drawing thread and the rasteriser's threads, from the first frame counted: the drawing thread hands the
/// rasteriser each frame's triangles and waits for its threads to finish, so its time is the frame's critical path,
/// and the rasteriser's time shows what its threads share out. Both move less with the machine's load than a frame's
/// wall time does.
class DrawingThreads {
public:
    DrawingThreads() : mDrawing(ThreadsAccount::Of(kDrawing)), mRasteriser(ThreadsAccount::Of(kRasteriser)) {}

    void Count(benchmark::State& state, std::size_t frames) const {
        const ThreadsAccount drawing = ThreadsAccount::Of(kDrawing);
        const double perFrame = 1000 / static_cast<double>(frames);
        state.counters["drawing thread ms"] = (drawing.ran - mDrawing.ran) * perFrame;
        state.counters["drawing thread queued ms"] = (drawing.waited - mDrawing.waited) * perFrame;
        state.counters["rasteriser ms"] = (ThreadsAccount::Of(kRasteriser).ran - mRasteriser.ran) * perFrame;
    }

private:
    static constexpr std::string_view kDrawing = "QSGRenderThread";
    static constexpr std::string_view kRasteriser = "llvmpipe";

    ThreadsAccount mDrawing;
    ThreadsAccount mRasteriser;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

const game::CChunk* FarthestChunk() {
    const game::CChunk* farthest = game::CChunkManager::SharedInstance()->GetChunkAtIndex(0);
    while (farthest->nextChunk()) farthest = farthest->nextChunk();
    return farthest;
}

/// Frames of the race as they were drawn, in their order, with the light, sky and water they were drawn in.
struct HeldRace {
    std::vector<std::shared_ptr<const render::detail::FrameContents>> frames;
    Quat sunRotation;
    render::Sun sun;
    render::Sky sky;
    render::Water water;
    float waterLevel = 0;
};

/// By window width: each race leaves its sampled frames for the still race of its size.
std::map<int, HeldRace>& HeldRaces() {
    static std::map<int, HeldRace> races;
    return races;
}

/// Keeps the race's sampled frames. One frame alone, even the one with the median triangles, costs the rasteriser
/// more or less than the race's mix of views (its draws, its near triangles, its pixels): the still race draws them
/// all, each for as long as the others.
void Hold(int width, std::vector<std::shared_ptr<const render::detail::FrameContents>> samples) {
    HeldRace& held = HeldRaces()[width];
    held.frames = std::move(samples);
    const render::Sun& sun = *render::Sun::Current();
    held.sunRotation = sun.Owner().Rotation();
    held.sun.color = sun.color;
    held.sun.skyLight = sun.skyLight;
    held.sun.groundLight = sun.groundLight;
    const render::Sky& sky = *render::Sky::Current();
    held.sky.zenith = sky.zenith;
    held.sky.horizon = sky.horizon;
    held.sky.cloudOpacity = sky.cloudOpacity;
    held.sky.hazeStart = sky.hazeStart;
    held.sky.hazeEnd = sky.hazeEnd;
    const render::Water& water = *render::Water::Current();
    held.water.shallow = water.shallow;
    held.water.deep = water.deep;
    held.water.choppiness = water.choppiness;
    held.waterLevel = water.Level();
}

void Race(benchmark::State& state, int width, int height) {
    test::UseVirtualDisplay();
    EndlessRun run({.width = width, .height = height, .drawsOnItsOwnThread = true});
    run.frameSeconds = kFrameSeconds;
    run.Frames(kWarmUpFrames);

    std::vector<double> frames;
    std::vector<double> chunkChanges;
    std::vector<std::shared_ptr<const render::detail::FrameContents>> samples;
    double threadSeconds = 0;
    double triangles = 0, draws = 0;  // summed over the frames, the reflection's with them
    // The main thread's wall time from a frame's start until the view's draws are handed over, which comes before
    // Qt's sync and so never counts the time that the main thread waits in it.
    double toHandOverSeconds = 0;
    auto start = std::chrono::steady_clock::now();
    struct HandOver : Tracked {
    } handOver;
    ui::detail::Surface::Current().AboutToDraw.Add(&handOver, [&] {
        toHandOverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    const DrawingThreads drawingThreads;
    for (auto _ : state) {
        const game::CChunk* farthest = FarthestChunk();
        const double threadStart = ThreadSeconds();
        start = std::chrono::steady_clock::now();
        run.Frame();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        threadSeconds += ThreadSeconds() - threadStart;
        triangles += static_cast<double>(render::detail::LastFrame().triangles);
        draws += render::detail::LastFrame().drawCalls;
        if (FarthestChunk() != farthest) chunkChanges.push_back(frames.back());
        if (frames.size() % kSampledEvery == 0) {
            state.PauseTiming();
            samples.push_back(render::detail::CurrentContents());
            state.ResumeTiming();
        }
    }
    const double threadMilliseconds = threadSeconds * 1000 / static_cast<double>(frames.size());
    drawingThreads.Count(state, frames.size());
    const std::string size = fmt::format("{}x{}", width, height);
    Report(fmt::format("the 99th-percentile frame over the median at {}", size), Percentile99(frames) / Median(frames),
           1.5);
    if (width == kWidth) {
        Report("a chunk change, in median frames", Median(chunkChanges) / Median(frames), 3);
        Report("megabytes while the race is drawn", ResidentMegabytes(), 300);
        sRaceThreadMilliseconds = threadMilliseconds;
    }
    state.counters["median ms"] = Median(frames) * 1000;
    state.counters["mean triangles"] = triangles / static_cast<double>(frames.size());
    state.counters["mean draws"] = draws / static_cast<double>(frames.size());
    state.counters["p99/median"] = Percentile99(frames) / Median(frames);
    state.counters["slowest/median"] = std::ranges::max(frames) / Median(frames);
    state.counters["main thread ms"] = threadMilliseconds;
    state.counters["to hand-over ms"] = toHandOverSeconds * 1000 / static_cast<double>(frames.size());
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
    Hold(width, std::move(samples));
}

/// The sampled frames of the race of that size drawn again by the same renderer, in their order and each for an equal
/// stretch, in a window of that size with nothing else in it: the same draws and triangles held still, so that all
/// that the race costs beyond it is the game's.
void StillRace(benchmark::State& state, int width, int height) {
    if (!HeldRaces().contains(width)) return state.SkipWithError("The race of this size did not run first.");
    const HeldRace& held = HeldRaces().at(width);
    test::UseVirtualDisplay();
    Loop loop;
    ui::Window window({.width = width, .height = height, .drawsOnItsOwnThread = true});
    Template("Prefabs/Environment").Instantiate();
    render::Sun& sun = *render::Sun::Current();
    sun.Owner().SetRotation(held.sunRotation);
    sun.color = held.sun.color;
    sun.skyLight = held.sun.skyLight;
    sun.groundLight = held.sun.groundLight;
    render::Sky& sky = *render::Sky::Current();
    sky.zenith = held.sky.zenith;
    sky.horizon = held.sky.horizon;
    sky.cloudOpacity = held.sky.cloudOpacity;
    sky.hazeStart = held.sky.hazeStart;
    sky.hazeEnd = held.sky.hazeEnd;
    render::Water& water = *render::Water::Current();
    water.Owner().SetPosition({0, held.waterLevel, 0});
    water.shallow = held.water.shallow;
    water.deep = held.water.deep;
    water.choppiness = held.water.choppiness;
    Object::Create("Camera").Add<render::Camera>();
    const std::size_t heldFrames = held.frames.size();
    const auto holdFor = [&](std::size_t frame, std::size_t frames) {
        render::detail::HoldContents(held.frames.at(frame * heldFrames / frames));
    };

    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        holdFor(static_cast<std::size_t>(frame), kWarmUpFrames);
        loop.RunFrame(kFrameSeconds);
    }
    const DrawingThreads drawingThreads;
    std::vector<double> times;
    double triangles = 0, draws = 0;
    const auto frames = static_cast<std::size_t>(state.max_iterations);
    for (auto _ : state) {
        holdFor(times.size(), frames);
        const auto start = std::chrono::steady_clock::now();
        loop.RunFrame(kFrameSeconds);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        triangles += static_cast<double>(render::detail::LastFrame().triangles);
        draws += render::detail::LastFrame().drawCalls;
    }
    state.counters["median ms"] = Median(times) * 1000;
    state.counters["mean triangles"] = triangles / static_cast<double>(times.size());
    state.counters["mean draws"] = draws / static_cast<double>(times.size());
    state.counters["p99/median"] = Percentile99(times) / Median(times);
    drawingThreads.Count(state, times.size());
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
    render::detail::HoldContents(nullptr);
}

/// Resident memory over ten minutes of game time, drawn: it should stand still once the race is under way.
void TenMinutes(benchmark::State& state) {
    test::UseVirtualDisplay();
    EndlessRun run({.drawsOnItsOwnThread = true});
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
    ui::Window window({.drawsOnItsOwnThread = true});
    test::BuildBareScene();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) loop.RunFrame(kFrameSeconds);
    const double threadStart = ThreadSeconds();
    for (auto _ : state) loop.RunFrame(kFrameSeconds);
    const double threadMilliseconds = (ThreadSeconds() - threadStart) * 1000 / static_cast<double>(state.iterations());
    if (sRaceThreadMilliseconds > 0)
        Report("the main thread's work a race frame, in the bare scene's", sRaceThreadMilliseconds / threadMilliseconds,
               2);
    state.counters["main thread ms"] = threadMilliseconds;
    state.counters["draws"] = render::detail::LastFrame().drawCalls;
    state.counters["triangles"] = static_cast<double>(render::detail::LastFrame().triangles);
}

void InRealTime(benchmark::internal::Benchmark* benchmark, int frames) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Iterations(frames)->Unit(benchmark::kMillisecond);
}

// Each still race draws the frames that the race of its size left, so it comes after it.
BENCHMARK_CAPTURE(Race, 1280x720, kWidth, kHeight)->Apply([](auto* race) { InRealTime(race, 1500); });
BENCHMARK_CAPTURE(StillRace, 1280x720, kWidth, kHeight)->Apply([](auto* race) { InRealTime(race, 500); });
BENCHMARK_CAPTURE(Race, 1920x1080, kLargeWidth, kLargeHeight)->Apply([](auto* race) { InRealTime(race, 900); });
BENCHMARK_CAPTURE(StillRace, 1920x1080, kLargeWidth, kLargeHeight)->Apply([](auto* race) { InRealTime(race, 300); });
BENCHMARK(TenMinutes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BareScene)->Apply([](auto* scene) { InRealTime(scene, 500); });
[[maybe_unused]] const bool kSmallAgainstStill = AtMost(1.2, "Race/1280x720", "StillRace/1280x720");
[[maybe_unused]] const bool kLargeAgainstStill = AtMost(1.2, "Race/1920x1080", "StillRace/1920x1080");

}  // namespace
}  // namespace wb::bench
