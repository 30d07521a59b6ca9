#include "engine/core/Random.h"

#include "engine/core/detail/World.h"

namespace wb {

Random& Random::Shared() {
    return World::Current().random;
}

// SplitMix64. The standard's distributions differ from one library to the next, and seeded runs must not.
std::uint64_t Random::Next() {
    std::uint64_t mixed = mState += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::Int(int bottom, int top) {
    if (top <= bottom) return bottom;
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float bottom, float top) {
    constexpr int kBits = 24;
    const float fraction = static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
    return std::lerp(bottom, top, fraction);
}

}  // namespace wb
