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

/// A frame in which a list moves by 100 units, up and down over the same 80 rows in its middle.
void Scroll(benchmark::State& state, int rows) {
    constexpr int kFramesEachWay = 140;
    Loop loop;
    ui::Window window({.headless = true});
    const ui::View view = ui::LoadView(Object::Create("Screen"), "BenchList");
    ui::RecyclingList& list = view.List("list").SetCellFactory(
        [&](ui::Widget& parent) -> Object& { return view.Template("row").Instantiate(parent).Root().Owner(); });
    Names names;
    list.SetTotalCount(rows);
    list.Refill(&names, rows / 2 - 40);

    int frame = 0;
    for (auto _ : state) {
        list.SetScrolled(list.Scrolled() + Vec2(0, frame++ / kFramesEachWay % 2 ? -100 : 100));
        loop.RunFrame(kFrameSeconds);
    }
}

void ScrollHundredRows(benchmark::State& state) {
    Scroll(state, 100);
}
BENCHMARK(ScrollHundredRows)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void ScrollTenThousandRows(benchmark::State& state) {
    Scroll(state, 10'000);
}
BENCHMARK(ScrollTenThousandRows)->Unit(benchmark::kMicrosecond)->Repetitions(5);
WB_AT_MOST(1.2, ScrollTenThousandRows, ScrollHundredRows);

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
