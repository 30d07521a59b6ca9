#include "bench/support/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Allocator.h"

namespace wb::bench {
namespace {

struct Target {
    double ratio;
    std::string measured, baseline;
};

struct Figure {
    double value, limit;
};

thread_local std::int64_t tAllocations = 0;

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const bool isRealTime = !run.run_name.time_type.empty() && run.run_name.time_type != "process_time";
            const double total = isRealTime ? run.real_accumulated_time : run.cpu_accumulated_time;
            const double each = total / static_cast<double>(run.iterations);
            double& least = seconds.try_emplace(run.run_name.function_name, each).first->second;
            least = std::min(least, each);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
};

/// Prints every target that was measured; false when one is missed.
bool Judge(const std::map<std::string, double>& seconds) {
    for (const Target& target : Targets()) {
        if (!seconds.contains(target.measured) || !seconds.contains(target.baseline)) continue;
        const double measured = seconds.at(target.measured), baseline = seconds.at(target.baseline);
        Report(fmt::format("{} ({:.1f} us) / {} ({:.1f} us)", target.measured, measured * 1e6, target.baseline,
                           baseline * 1e6),
               measured / baseline, target.ratio);
    }
    bool allMet = true;
    fmt::print("\n");
    for (const auto& [what, figure] : Figures()) {
        const bool isMet = figure.value <= figure.limit;
        fmt::print("{:6} {} = {:.2f}, at most {:g}\n", isMet ? "met" : "MISSED", what, figure.value, figure.limit);
        allMet = allMet && isMet;
    }
    return allMet;
}

}  // namespace

bool AtMost(double ratio, std::string measured, std::string baseline) {
    Targets().push_back({ratio, std::move(measured), std::move(baseline)});
    return true;
}

void Report(std::string what, double value, double limit) {
    Figures()[std::move(what)] = {value, limit};
}

std::int64_t Allocations() {
    return tAllocations;
}

double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HighWaterMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return ResidentMegabytes();
}

}  // namespace wb::bench

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++wb::bench::tAllocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    wb::TuneAllocator(argv);  // as the game does, so that its memory is measured as it runs
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    wb::bench::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    return wb::bench::Judge(recorder.seconds) ? EXIT_SUCCESS : EXIT_FAILURE;
}
