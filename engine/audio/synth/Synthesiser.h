#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/Score.h"

namespace wb::audio {

constexpr int kSampleRate = 44'100;

struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;  ///< Interleaved.
};

/// Plays the score into memory, always with the same result. The loudest sample is the score's peak.
/// What rings on past the end of a loop is added to its beginning; any other sound is faded out.
Samples Synthesise(const Score& score);

}  // namespace wb::audio
