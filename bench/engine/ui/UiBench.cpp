#include <ctime>

#include <fmt/format.h>

#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/ui/View.h"
#include "engine/ui/Window.h"

namespace wb {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Names : ui::ListDataSource, Tracked {
    void ProvideData(Object& cell, int index) override {
        ui::View(*cell.Get<ui::Widget>()).Label("name").SetText(fmt::format("Player {:05}", index));
    }
};

/// A list that is scrolled down and up over the 80 rows in its middle.
class ScrolledList {
public:
    static constexpr int kFramesEachWay = 140;

    explicit ScrolledList(int rows) : mView(ui::LoadView(Object::Create("Screen"), "BenchList")) {
        ui::RecyclingList& list = mView.List("list").SetCellFactory(
            [this](ui::Widget& parent) -> Object& { return mView.Template("row").Instantiate(parent).Root().Owner(); });
        list.SetTotalCount(rows);
        list.Refill(&mNames, rows / 2 - 40);
        mView.Root().Hide();
    }

    /// Returns the CPU time that it took, in seconds.
    double ScrollOnce() {
        mView.Root().Show();
        ui::RecyclingList& list = mView.List("list");
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            list.SetScrolled(list.Scrolled() + Vec2(0, frame < kFramesEachWay ? 100 : -100));
            Loop::Current().RunFrame(kFrameSeconds);
        }
        const std::clock_t end = std::clock();
        mView.Root().Hide();
        return static_cast<double>(end - start) / CLOCKS_PER_SEC;
    }

private:
    ui::View mView;
    Names mNames;
};

// The two lists take turns, so that a busy machine slows both alike.
void ScrollLists(benchmark::State& state) {
    Loop loop;
    ui::Window window({.headless = true});
    ScrolledList shortList(100), longList(10'000);
    double shortSeconds = 0, longSeconds = 0;
    for (auto _ : state) {
        shortSeconds += shortList.ScrollOnce();
        longSeconds += longList.ScrollOnce();
    }
    state.counters["us/frame"] = 1e6 * longSeconds / (2.0 * ScrolledList::kFramesEachWay * state.iterations());
    bench::Report("Scrolling 10,000 rows / scrolling 100", longSeconds / shortSeconds, 1.2);
}
BENCHMARK(ScrollLists)->Iterations(30)->Unit(benchmark::kMillisecond);

/// Builds and lays out a full page whose file has been compiled already.
void OpenPage(benchmark::State& state) {
    Loop loop;
    ui::Window window({.headless = true});
    ui::LoadView(Object::Create("First"), "KitPage").Root().Hide();
    for (auto _ : state) {
        Object& page = Object::Create("Page");
        ui::LoadView(page, "KitPage");
        loop.RunFrame(kFrameSeconds);
        page.Destroy();
    }
}
BENCHMARK(OpenPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wb
