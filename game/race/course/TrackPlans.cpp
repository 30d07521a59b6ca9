/*
 * Loads the track's descriptions from four JSON resources into one shared set of tables, mirrors a
 * layout left to right, and turns names into repeatable seeds.
 */
#include "game/race/course/TrackPlans.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/storage/Resources.h"
#include "game/race/course/Course.h"

namespace wb::game {

Layout Layout::Mirrored() const {
    const auto mirror = [](float& lane) { lane = Course::kLaneCount - 1 - lane; };
    Layout image = *this;
    // Reversing the text swaps banks and lanes alike: "g|r..^.|." becomes ".|.^..r|g".
    for (Row& row : image.rows) std::ranges::reverse(row.pieces);
    for (CoinLine& line : image.coins) std::ranges::for_each(line.lanes, mirror);
    for (BoatRun& boat : image.boats) mirror(boat.lane);
    return image;
}

const TrackPlans& TrackPlans::Shipped() {
    static RunLocal<TrackPlans> sPlans;
    return *sPlans;
}

TrackPlans::TrackPlans() {
    json::Read(storage::ReadJsonResource("Track/chunks.json"), chunks);
    json::Read(storage::ReadJsonResource("Track/districts.json"), districts);
    json::Read(storage::ReadJsonResource("Track/pieces.json"), pieces);
    json::Read(storage::ReadJsonResource("Track/layouts.json"), layouts);
}

std::uint64_t SeedFrom(std::string_view name) {
    std::uint64_t seed = 0;
    // Unsigned throughout, so letters above 127 count the same on every platform and a long name
    // simply wraps round; "ab" gives 97 * 131 + 98 = 12805.
    for (const unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

}  // namespace wb::game
