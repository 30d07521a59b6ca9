#pragma once

#include <array>

#include "engine/core/Math.h"

namespace wb::render::detail {

constexpr float kFarClip = 3000;  // metres; the sky's dome lies just inside

/// Where one picture is taken from. Everything is handed to the graphics library relative to the eye, so that it stays
/// exact however far the world has been travelled.
class Viewpoint {
public:
    Viewpoint(Vec3 eye, const glm::mat4& toClip);

    /// The view from under a level mirror. Its picture is upside down, which keeps the faces' winding.
    Viewpoint MirroredAt(float level) const;

    Vec3 Eye() const { return mEye; }

    /// From eye-relative world space to clip space.
    const glm::mat4& ToClip() const { return mToClip; }

    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;

private:
    Vec3 mEye;
    glm::mat4 mToClip;
    std::array<Vec3, 4> mSides;  // inward normals of the planes through the eye
};

}  // namespace wb::render::detail
