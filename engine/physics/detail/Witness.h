#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bullet.h"

namespace wb::physics::detail {

class Volume;

/// Told of the work that the world does, so that a benchmark can do the same work in Bullet alone. The game has none.
class Witness {
public:
    virtual ~Witness() = default;

    /// A collider caught up with its object; `isNew` when it just came into the world.
    virtual void Refreshed(const Volume& volume, bool isNew) = 0;

    /// A collider is leaving the world.
    virtual void Left(const Volume& volume) = 0;

    /// A collider of a body is checked against the triggers that it may have met on its way.
    virtual void Checked(const Volume& volume, const btVector3& travel) = 0;

    /// Two shapes were tested for a gap.
    virtual void Paired() = 0;

    virtual void Ray(const btVector3& from, const btVector3& to, LayerMask layers) = 0;
    virtual void Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& travel,
                       LayerMask layers) = 0;

    /// At the end of a step, after its overlap checks.
    virtual void Stepped(int substeps) = 0;
};

}  // namespace wb::physics::detail
