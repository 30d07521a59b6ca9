#pragma once

#include <cstdint>

namespace wb::render {

/// A repeatable random number in [0, 1) for each seed. Looks never draw on the game's random numbers, so that a run
/// plays the same whether or not it is drawn.
inline float Scatter(std::uint32_t seed) {
    seed = (seed + 0x9e3779b9u) * 0x85ebca6bu;
    seed = (seed ^ (seed >> 15)) * 0xc2b2ae35u;
    seed = (seed ^ (seed >> 13)) * 0x27d4eb2fu;
    return static_cast<float>((seed ^ (seed >> 16)) >> 8) / (1 << 24);
}

/// The same in [-1, 1).
inline float SignedScatter(std::uint32_t seed) {
    return Scatter(seed) * 2 - 1;
}

}  // namespace wb::render
