#pragma once

namespace wb::render::detail {

/// What needs new frame buffers when it changes.
struct FrameFormat {
    float resolution = 1;  ///< share of the window's
    bool smoothEdges = false;
};

struct Quality {
    float viewScale;             ///< multiplies the haze's distances
    float ornamentDistance;      ///< metres up to which SurfaceKind::Ornament is drawn
    float detailDistance;        ///< the same for SurfaceKind::Detail
    float particleDensity;       ///< share of an effect's particles
    float reflectionResolution;  ///< share of the window's; 0 leaves the water with the sky's colour only
    bool reflectsFinely;         ///< small things too, and in every frame rather than every other one
    FrameFormat format;
};

/// The current level's settings, with the frame format that is in force.
Quality CurrentQuality();

}  // namespace wb::render::detail
