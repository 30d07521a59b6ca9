/*
 * Reduces sample buffers to numbers that a test can compare: one channel is picked out of
 * interleaved sound, then measured for loudness or pitch.
 */
#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/synth/Synthesiser.h"

namespace wb::audio {

template <class Sample>
std::vector<float> Channel(const std::vector<Sample>& interleaved, int channel, int channels, float scale = 1) {
    std::vector<float> signal;
    for (std::size_t at = channel; at < interleaved.size(); at += channels) signal.push_back(interleaved[at] * scale);
    return signal;
}

/// Root mean square.
inline float Level(std::span<const float> signal) {
    // The signal must not be empty, as the sum is divided by its length.
    double energy = 0;
    for (float value : signal) energy += value * value;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(signal.size())));
}

/// Of a pure tone, in hertz.
inline float Frequency(std::span<const float> signal) {
    int rises = 0;
    // A pure tone rises through zero once a period. Over a fifth of a second one rise more or less
    // shifts the result by 5 Hz.
    for (std::size_t at = 1; at < signal.size(); ++at) rises += signal[at - 1] < 0 && signal[at] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(signal.size());
}

}  // namespace wb::audio
