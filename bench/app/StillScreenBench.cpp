#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/App.h"
#include "app/launcher/LocalSandbox.h"
#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Window.h"
#include "game/shell/SceneLoader.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/render/VirtualDisplay.h"

// The whole game in a window that runs at the display's pace, left alone on one screen: how much of one core the
// process keeps busy, as CPU seconds over wall seconds. And the whole game's memory over ten minutes of races.
namespace wb {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kSkippingFrameSeconds = 0.3;  // gets through the boot scene's fixed waits in a few frames
constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(10);

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunFor(Loop& loop, double seconds) {
    for (double run = 0; run < seconds; run += kFrameSeconds) loop.RunFrame(kFrameSeconds);
}

void Tap(Loop& loop, std::string_view name) {
    Object* object = Object::FindByName(name);
    auto* button = object ? object->Get<ui::Button>() : nullptr;
    if (!button) throw std::runtime_error("No button " + std::string(name));
    button->Click();
    RunFor(loop, 1);
}

constexpr double kLongestWait = 60;
constexpr double kLongestRace = 600;
constexpr double kRaceFrameSeconds = 0.1;  // several physics steps a frame: the race is not watched
constexpr double kCountUpSeconds = 6;

/// Runs frames until an object of that name shows.
void Await(Loop& loop, std::string_view name, double frameSeconds = kFrameSeconds, double limit = kLongestWait) {
    for (double run = 0; !Object::FindByName(name); run += frameSeconds) {
        if (run >= limit) throw std::runtime_error(std::string(name) + " did not show");
        loop.RunFrame(frameSeconds);
    }
}

/// Up to the card that shows the pick-ups, which stops the race's time.
void EnterRace(Loop& loop) {
    Tap(loop, "practice");
    Await(loop, "ok");
    RunFor(loop, 1);
}

/// The game with its sandbox, up to the home dialog; `measure` takes over from there.
double OnHomeDialog(const std::function<double(Loop&)>& measure) {
    const test::TemporaryFolder folder;
    const app::LocalSandbox sandbox(folder.Path() / "sandbox");
    const storage::DataFolder data(folder.Path());
    Loop loop;
    ui::Window window;
    app::Start();
    while (Scenes::Current() != game::SceneLoader::kMenuScene) loop.RunFrame(kSkippingFrameSeconds);
    RunFor(loop, 2);
    return measure(loop);
}

/// Shows the screen with stepped frames, then lets the window run by itself and measures it once it has settled.
double CoresOn(Loop& loop, void (*show)(Loop&)) {
    show(loop);

    double cores = 0;
    std::thread meter([&cores] {
        std::this_thread::sleep_for(kSettle);
        const double cpuStart = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kMeasured);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cores = (ProcessSeconds() - cpuStart) / wall;
        Loop::Post([] { Loop::Current().RequestQuit(); });
    });
    ui::Window::Current().Run();
    meter.join();
    return cores;
}

/// In a process of its own, because Qt starts only once in a process. Negative when the game did not get there.
double InChild(const std::function<double(Loop&)>& measure) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    double figure = -1;
    const pid_t child = fork();
    if (child == 0) {
        try {
            figure = OnHomeDialog(measure);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(write(channel[1], &figure, sizeof figure) < 0);
    }
    close(channel[1]);
    const bool isAnswered = read(channel[0], &figure, sizeof figure) == sizeof figure;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return isAnswered ? figure : -1;
}

void Still(benchmark::State& state, const char* what, double limit, void (*show)(Loop&)) {
    test::UseVirtualDisplay();
    for (auto _ : state) {
        const double cores = InChild([show](Loop& loop) { return CoresOn(loop, show); });
        if (cores < 0) return state.SkipWithError("The screen did not come up");
        state.counters["cores"] = cores;
        bench::Report(what, cores, limit);
    }
}

void HomeDialog(benchmark::State& state) {
    Still(state, "cores busy on the home dialog", 1, [](Loop&) {});
}

void PlatformScreen(benchmark::State& state) {
    Still(state, "cores busy on a platform screen", 0.05, [](Loop& loop) { Tap(loop, "contest"); });
}

void DialogOverTheRace(benchmark::State& state) {
    Still(state, "cores busy on a dialog over the race", 0.05, [](Loop& loop) { EnterRace(loop); });
}

void Pause(benchmark::State& state) {
    Still(state, "cores busy on the pause panel", 0.05, [](Loop& loop) {
        EnterRace(loop);
        Tap(loop, "ok");
        Await(loop, "PauseButton");
        RunFor(loop, 1);
        Tap(loop, "PauseButton");
        Await(loop, "pauseMenu");
    });
}

void ResultScreen(benchmark::State& state) {
    Still(state, "cores busy on the result screen", 0.05, [](Loop& loop) {
        EnterRace(loop);
        // The rider, left alone, soon crashes. The cards that stop the race on the way are put away.
        for (double run = 0; !Object::FindByName("result"); run += kRaceFrameSeconds) {
            if (run >= kLongestRace) throw std::runtime_error("The race did not end");
            if (Object::FindByName("ok")) Tap(loop, "ok");
            loop.RunFrame(kRaceFrameSeconds);
        }
        RunFor(loop, kCountUpSeconds);
    });
}

constexpr double kRacingSeconds = 600;
constexpr double kDrawnRaceFrameSeconds = 1.0 / 30;
constexpr double kMemorySamplePeriod = 1;  // seconds of game time

/// The buttons that a player taps to race on: the cards that stop a race, a question after a crash, a new race.
/// True when a new race starts.
bool TapOnToRace(Loop& loop) {
    bool isRestarted = false;
    for (const std::string_view name : {"ok", "no", "restart"}) {
        if (Object* object = Object::FindByName(name); !object || !object->Get<ui::Button>()) continue;
        Tap(loop, name);
        isRestarted = isRestarted || name == "restart";
    }
    return isRestarted;
}

/// Practice races, drawn, one after another for ten minutes of game time: the highest resident size the game had, the
/// moments between samples (a race's first frames, as its shaders are built) included.
double MegabytesOverRaces(Loop& loop) {
    EnterRace(loop);
    double most = 0;
    double sampledAt = 0;
    int races = 1;
    for (double run = 0; run < kRacingSeconds; run += kDrawnRaceFrameSeconds) {
        races += TapOnToRace(loop) ? 1 : 0;
        loop.RunFrame(kDrawnRaceFrameSeconds);
        if (run - sampledAt < kMemorySamplePeriod) continue;
        sampledAt = run;
        most = std::max(most, bench::ResidentMegabytes());
    }
    std::fprintf(stderr, "%d races in %.0f seconds; %.1f MB at most in the samples\n", races, kRacingSeconds, most);
    return std::max(most, bench::HighWaterMegabytes());
}

void TenMinutesOfRaces(benchmark::State& state) {
    test::UseVirtualDisplay();
    for (auto _ : state) {
        const double megabytes = InChild(MegabytesOverRaces);
        if (megabytes < 0) return state.SkipWithError("The race did not come up");
        state.counters["most MB"] = megabytes;
        bench::Report("megabytes of the whole game over ten minutes of races", megabytes, 250);
    }
}

BENCHMARK(HomeDialog)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PlatformScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DialogOverTheRace)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Pause)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ResultScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(TenMinutesOfRaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wb
