#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace wb {
class Fields;
}

namespace wb::render {

enum class Sprite { Soft, Puff, Drops, Star, Ring, Chip };

/// How an effect's particles are born, move and look. The members are the template's keys.
/// A `Vec2` is a range from which each particle draws its own value.
struct ParticleStyle {
    Vec2 rate;           ///< emissions a second
    int clump = 1;       ///< particles in each emission
    int burst = 0;       ///< particles at the moment it starts to play
    float duration = 0;  ///< seconds for which it emits; 0 is without end
    float delay = 0;     ///< seconds between Play and the start

    Vec2 lifetime{1};         ///< seconds
    Vec3 area;                ///< size of the box around the object in which particles are born
    Vec3 direction{0, 1, 0};  ///< in the object's space
    float spread = 0;         ///< degrees off the direction; 180 is every way
    Vec2 speed;               ///< metres a second
    float inherit = 0;        ///< share of the object's own velocity that particles start with
    float gravity = 0;        ///< metres a second squared, downwards
    float drag = 0;           ///< share of their speed lost each second
    bool attached = false;    ///< particles move with the object instead of staying behind

    Sprite sprite = Sprite::Soft;  ///< "soft", "puff", "drops", "star", "ring" or "chip"
    Vec2 size{1};                  ///< metres across
    float growth = 1;              ///< size at death over size at birth
    float spin = 0;                ///< at most, degrees a second either way
    float stretch = 0;             ///< drawn longer by this many seconds of its own motion
    bool flat = false;             ///< lies on the water instead of facing the camera
    std::vector<Color> colors;     ///< evenly spaced over a particle's life
    std::vector<Color> tints;      ///< each particle is multiplied by one of these
    float glow = 0;                ///< 0 covers what is behind it, 1 adds light to it

    void Configure(Fields& field);
};

}  // namespace wb::render
