/*
 * Keeps the eye, its eye-relative clip matrix and four side planes drawn from that matrix
 * together, so that boxes in world space can be culled and measured for one picture.
 */
#include "engine/render/detail/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wb::render::detail {

Viewpoint::Viewpoint(Vec3 eye, const glm::mat4& toClip) : mEye(eye), mToClip(toClip) {
    const glm::mat4 rows = glm::transpose(toClip);
    mSides = {Vec3(rows[3] + rows[0]), Vec3(rows[3] - rows[0]), Vec3(rows[3] + rows[1]), Vec3(rows[3] - rows[1])};
}

Viewpoint Viewpoint::MirroredAt(float level) const {
    const glm::mat4 flip = glm::scale(glm::mat4(1), Vec3(1, -1, 1));
    // With the level at 2, an eye at height 5 moves to -1.
    return {{mEye.x, 2 * level - mEye.y, mEye.z}, flip * mToClip * flip};
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vec3 low = bounds.min - mEye, high = bounds.max - mEye;
    // For each plane the box's corner farthest along the normal is tested, so a box is dropped
    // just when it lies wholly behind one plane.
    return std::ranges::all_of(mSides, [&](const Vec3& side) {
        return side.x * (side.x > 0 ? high.x : low.x) + side.y * (side.y > 0 ? high.y : low.y) +
                   side.z * (side.z > 0 ? high.z : low.z) >=
               0;
    });
}

float Viewpoint::DistanceTo(const Bounds& bounds) const {
    // Clamping gives the box's nearest point, so the distance is 0 inside it.
    return glm::distance(mEye, glm::clamp(mEye, bounds.min, bounds.max));
}

}  // namespace wb::render::detail
