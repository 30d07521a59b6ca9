#pragma once

#include <cstdint>

namespace wb {

/// A seeded source of chance that gives the same draws on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : mState(seed) {}

    /// The run's own source, seeded by the main loop.
    static Random& Shared();

    /// `top` is excluded; an empty range gives `bottom`.
    int Int(int bottom, int top);

    /// Both ends are included.
    float Float(float bottom = 0, float top = 1);

private:
    std::uint64_t Next();

    std::uint64_t mState;
};

}  // namespace wb
