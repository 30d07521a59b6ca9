/*
 * Lists what a rank wins: first its share of the pool, in tournaments of the pooled type, then its
 * rows from the two fixed reward tables. It reads only its arguments and changes nothing.
 */
#include "sandbox/server/world/Prizes.h"

#include <algorithm>
#include <cmath>

#include "sandbox/server/core/Protocol.h"

namespace wb::sandbox {
namespace {

constexpr int kPooledTournament = 2;

json::Value RowFor(const json::Value& table, std::int64_t number) {
    for (const json::Value& row : table.Items()) {
        // Both bounds are inclusive and the first fitting row wins.
        if (row["min"].AsInt() <= number && number <= row["max"].AsInt()) return row;
    }
    return {};
}

/// In single precision throughout, because players are shown the prize table that their phone works out that way.
double PooledPrize(const json::Value& tournament, const json::Value& stageSets, std::int64_t entrants,
                   std::int64_t rank) {
    const auto stageCount = static_cast<std::size_t>(RowFor(tournament["p_reward"], entrants)["count"].AsInt());
    // The count is one-based, so 3 picks index 2; 0, or no fitting row, picks the last set.
    const json::Value& stages = stageSets.At((stageCount == 0 ? stageSets.Size() : stageCount) - 1)["rank_dist"];
    const float kept = 1 + tournament["t_fee"].AsFloat() / -100;
    const auto pool = static_cast<float>(tournament["entry"].AsDouble() * static_cast<double>(entrants) * kept);
    const float winners = tournament["w_per"].AsFloat() / 100 * static_cast<float>(entrants);

    std::int64_t last = 0;
    for (const json::Value& stage : stages.Items()) {
        const std::int64_t first = last + 1;
        // "p_dis" is cumulative: with 20 winners, 0.1 and 0.5 give ranks 1-2 and 3-10. Each stage
        // gets at least one rank, so the division below is never by zero.
        last = std::max(first, static_cast<std::int64_t>(std::floor(winners * stage["p_dis"].AsFloat())));
        // A pool of 450 with a "p_per" of 0.4 over two ranks pays 90 each.
        if (rank <= last) return std::round(stage["p_per"].AsFloat() * pool / static_cast<float>(last - first + 1));
    }
    return 0;
}

}  // namespace

json::Array PrizesOf(const json::Value& tournament, const json::Value& stageSets, std::int64_t entrants,
                     std::int64_t rank) {
    json::Array prizes;
    if (tournament["type"].AsInt() == kPooledTournament) {
        if (const double cash = PooledPrize(tournament, stageSets, entrants, rank); cash > 0) {
            prizes.push_back(json::Value::Object({{"type", static_cast<int>(Currency::Cash)}, {"count", cash}}));
        }
    }
    for (const char* table : {"reward", "s_reward"}) {
        json::Value row = RowFor(tournament[table], rank);
        // Also skips a rank that no row covers.
        if (row["type"].AsInt() == 0) continue;
        row.Remove("min");
        row.Remove("max");
        prizes.push_back(std::move(row));
    }
    return prizes;
}

}  // namespace wb::sandbox
