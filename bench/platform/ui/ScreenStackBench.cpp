#include <chrono>

#include "bench/platform/OfflinePlatform.h"
#include "bench/support/Bench.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

class Platform : public bench::OfflinePlatform {
public:
    static void Open() {
        Host().DisplayUI(UserinterfaceType::eSimpleDialogUI,
                         SimpleDialogUIData{1, "Leave?", "Your changes are not saved.", "Leave", "Stay", true});
    }

    void Close() {
        Stack().OnClose();
        Frame();
    }
};

double SecondsToOpen() {
    const auto start = std::chrono::steady_clock::now();
    Platform::Open();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        const Platform platform;
        state.SetIterationTime(SecondsToOpen());
    }
}

void Reopening(benchmark::State& state) {
    Platform platform;
    for (int warmUp = 0; warmUp < 100; ++warmUp) {
        Platform::Open();
        platform.Close();
    }
    const double megabytesBefore = bench::ResidentMegabytes();
    for (auto _ : state) {
        state.SetIterationTime(SecondsToOpen());
        platform.Close();
    }
    bench::Report("MB gained over 1,000 openings", bench::ResidentMegabytes() - megabytesBefore, 0.5);
}

BENCHMARK(FirstOpening)->UseManualTime()->Iterations(5);
BENCHMARK(Reopening)->UseManualTime()->Iterations(1000);
WB_AT_MOST(0.2, Reopening, FirstOpening);

}  // namespace
}  // namespace wb::platform
