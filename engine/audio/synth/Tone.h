#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/Score.h"

namespace wb::audio {

/// One layer playing one note of `duration` seconds, up to the end of its release. `seed` picks the noise.
std::vector<float> RenderTone(const Layer& layer, int key, double duration, std::uint32_t seed);

}  // namespace wb::audio
