#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/support/Bench.h"
#include "engine/net/Http.h"
#include "engine/ui/RecyclingList.h"
#include "tests/support/tournaments/TournamentTest.h"

namespace wb::platform {
namespace {

constexpr int kTurns = 20;
constexpr int kFramesEachTurn = 200;
constexpr float kStepEachFrame = 60;  // canvas units: some 80 rows a turn, ten pages at a time
constexpr int kDeepRow = 8'000;       // where the long board is scrolled on from
constexpr double kLongestJump = 600;  // seconds of frames to get there
/// The short board has all its rows at once; the long one also takes in, deciphers and reads a page every few frames
/// while it scrolls. Smooth paging may cost half as much again, which is still a small share of a frame.
constexpr double kMostPagingCost = 1.5;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A signed-in player who has entered two tournaments, last in both: one of 100 players and one of 10,000.
/// The server has its own threads, whose CPU time is not counted. Its clock stands still while a turn is timed, since
/// it keeps its books on this thread when it is told the time, and more of them for a larger tournament.
class Boards : public test::TournamentTest {
public:
    Boards() {
        SetUp();
        mShort = Crowd(100);
        mLong = Crowd(10'000);
    }
    ~Boards() override { Quit(); }

    /// Opens the whole leaderboard as the result screen does, with the player's own row pinned below it.
    void Open(bool isLong) {
        const int players = isLong ? 10'000 : 100;
        const LeaderboardElementWinners me{{.mId = player, .mName = "Asha", .mRank = players + 1}, {}};
        if (Top() == UserinterfaceType::eFullLeaderboardUI) Back();
        Show(UserinterfaceType::eFullLeaderboardUI,
             TournamentGlobalLeaderboardUIData{Details(isLong ? mLong : mShort), me, false});
        Rest();
    }

    /// Lets the list ask for every page up to that row, one after another.
    bool JumpTo(int row) {
        List().Refill(row);
        const bool isThere = RunUntil([&] { return FirstRank() >= row; }, kLongestJump);
        Rest();
        return isThere;
    }

    /// Scrolls on at a steady speed, a frame at a time, while the pages arrive. Returns the CPU time of this thread
    /// in the frames, without the waits for the server that only the harness makes (the game polls its transfers).
    double ScrollOn() {
        ui::RecyclingList& list = List();
        mIsTiming = true;
        double seconds = 0;
        for (int frame = 0; frame < kFramesEachTurn; ++frame) {
            net::Settle(patience);
            const double start = ThreadSeconds();
            list.SetScrolled(list.Scrolled() + Vec2(0, kStepEachFrame));
            Frame();
            seconds += ThreadSeconds() - start;
        }
        mIsTiming = false;
        return seconds;
    }

    /// The rank of the first row in sight.
    int FirstRank() {
        const std::vector<Object*> cells = List().Cells();
        if (cells.empty()) return 0;
        const std::string rank = cells.front()->Get<ui::Controller>()->GetView().Label("rank").Text();
        return rank.size() > 2 ? std::atoi(rank.c_str() + 2) : 0;
    }

    bool IsOwnRowPinned(int players) { return TextOf("ownRow/rank") == fmt::format("# {}", players + 1); }

private:
    void TestBody() override {}

    void AfterFrame() override {
        if (!mIsTiming) TournamentTest::AfterFrame();
    }

    ui::RecyclingList& List() { return Find<ui::RecyclingList>("list"); }

    std::string Crowd(int players) {
        const std::string id = Add(R"({"name": "Crowd", "m_cnt": 20000, "residents": 0})");
        const std::string numbers =
            fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) ", players);
        server.Query(numbers + fmt::format("INSERT OR IGNORE INTO accounts (id, name) SELECT 'p' || i, 'Rider ' || i "
                                           "FROM n"));
        server.Query(numbers + fmt::format("INSERT INTO entries (tournament, account, score) "
                                           "SELECT '{}', 'p' || i, {} - i FROM n",
                                           id, players + 1));
        Enter(id, 0);
        return id;
    }

    std::string mShort, mLong;
    bool mIsTiming = false;
};

// Each turn pages in about the same rows: the short board from its top, opened afresh every time, and the long one
// on from row 8,000, where it holds that many entries. The median turn of each counts, so that a moment of load on a
// busy machine does not.
void PageThroughBoards(benchmark::State& state) {
    Boards boards;
    std::vector<double> shortTurns, longTurns;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            boards.Open(false);
            shortTurns.push_back(boards.ScrollOn());
        }
        if (boards.FirstRank() < 50 || !boards.IsOwnRowPinned(100)) return state.SkipWithError("short board stuck");

        boards.Open(true);
        if (!boards.JumpTo(kDeepRow)) return state.SkipWithError("the long board does not page on");
        const int from = boards.FirstRank();
        for (int turn = 0; turn < kTurns; ++turn) longTurns.push_back(boards.ScrollOn());
        if (from < kDeepRow - 10 || boards.FirstRank() < from + kTurns * 50 || !boards.IsOwnRowPinned(10'000)) {
            return state.SkipWithError(fmt::format("long board stuck at rank {}", boards.FirstRank()).c_str());
        }
        state.counters["rows"] = boards.FirstRank() - from;
    }
    const double perFrame = 1e6 * Median(longTurns) / kFramesEachTurn;
    state.counters["us/frame"] = perFrame;
    state.counters["us/frame of 100"] = 1e6 * Median(shortTurns) / kFramesEachTurn;
    bench::Report("Paging a leaderboard of 10,000 / one of 100", Median(longTurns) / Median(shortTurns),
                  kMostPagingCost);
}
BENCHMARK(PageThroughBoards)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wb::platform
