#pragma once

#include <QImage>

/// The few pictures that the shaders need, all made at start-up.
namespace wb::render::detail {

constexpr int kSpriteSlots = 8;
/// Each sprite, its square taken as 2 across, lies within |x| + |y| < kSpriteReach of the centre, with room for the
/// filtering of its texels: beyond that a particle adds nothing, so its corners are not drawn.
constexpr float kSpriteReach = 1.42f;

/// Tiles both ways. Red and green: the waves' slope along u and v; blue: their height; alpha: a web of foam.
QImage WaveTexture();

/// A panorama from the horizon (first row) upwards; premultiplied.
QImage CloudTexture();

/// A row of kSpriteSlots squares in the order of `Sprite`; premultiplied.
QImage SpriteTexture();

}  // namespace wb::render::detail
