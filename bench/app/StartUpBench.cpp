#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>

#include "app/App.h"
#include "app/launcher/LocalSandbox.h"
#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Window.h"
#include "game/shell/SceneLoader.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/render/SampleScenes.h"
#include "tests/support/render/VirtualDisplay.h"

namespace wb {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kSkippingFrameSeconds = 0.3;  // gets through the boot scene's fixed waits in a few frames

struct Seconds {
    double real = 0;
    double loopThread = 0;  // CPU time of the thread that runs the loop; the rest of the real time it waited
};

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// From nothing to the end of `show`. The sandbox stands for a remote server, so its start is not counted.
Seconds TimeStartUp(void (*show)(Loop&)) {
    const test::TemporaryFolder folder;
    const app::LocalSandbox sandbox(folder.Path() / "sandbox");

    const auto start = std::chrono::steady_clock::now();
    const double startOfThread = ThreadSeconds();
    const storage::DataFolder data(folder.Path());
    Loop loop;
    ui::Window window;
    show(loop);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - startOfThread};
}

/// Each start has a process of its own, because a second one would find the views and shaders compiled.
void StartUp(benchmark::State& state, void (*show)(Loop&)) {
    test::UseVirtualDisplay();
    double loopThread = 0;
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) return state.SkipWithError("No pipe");
        Seconds seconds;
        const pid_t child = fork();
        if (child == 0) {
            seconds = TimeStartUp(show);
            _exit(write(channel[1], &seconds, sizeof seconds) < 0);
        }
        close(channel[1]);
        const bool isAnswered = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
        close(channel[0]);
        waitpid(child, nullptr, 0);
        if (!isAnswered) return state.SkipWithError("The start failed");
        state.SetIterationTime(seconds.real);
        loopThread += seconds.loopThread;
    }
    state.counters["loopThreadCpu_ms"] = 1000 * loopThread / static_cast<double>(state.iterations());
}

void BareWindow(benchmark::State& state) {
    StartUp(state, [](Loop& loop) {
        test::BuildBareScene();
        for (int frame = 0; frame < 2; ++frame) loop.RunFrame(kFrameSeconds);
    });
}

void ToTheHomeDialog(benchmark::State& state) {
    StartUp(state, [](Loop& loop) {
        app::Start();
        while (Scenes::Current() != game::SceneLoader::kMenuScene) loop.RunFrame(kSkippingFrameSeconds);
        loop.RunFrame(kFrameSeconds);
    });
}

BENCHMARK(BareWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ToTheHomeDialog)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
WB_AT_MOST(2, ToTheHomeDialog, BareWindow);

}  // namespace
}  // namespace wb
