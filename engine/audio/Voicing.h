#pragma once

namespace wb::audio {

/// How a positional sound fades beyond its minimum distance.
enum class Rolloff {
    Inverse,  ///< Half as loud at twice the distance; fades no further after the maximum distance.
    Linear,   ///< Evenly, to silence at the maximum distance.
};

/// How a clip is played.
struct Voicing {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool positional = false;
    Rolloff rolloff = Rolloff::Inverse;
    float minDistance = 1;  // metres
    float maxDistance = 500;
};

}  // namespace wb::audio
