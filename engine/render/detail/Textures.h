#pragma once

#include <QImage>

/// The few pictures that the shaders need, all made at start-up.
namespace wb::render::detail {

constexpr int kSpriteSlots = 8;

/// Tiles both ways. Red and green: the waves' slope along u and v; blue: their height; alpha: a web of foam.
QImage WaveTexture();

/// A panorama from the horizon (first row) upwards; premultiplied.
QImage CloudTexture();

/// A row of kSpriteSlots squares in the order of `Sprite`; premultiplied.
QImage SpriteTexture();

}  // namespace wb::render::detail
