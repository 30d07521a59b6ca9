#pragma once

#include <memory>

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Bullet.h"

namespace wb::physics::detail {

class Mover;
class Simulation;

/// A joint as the simulation holds it: the rest pose, and Bullet's constraint while both bodies can take one.
class Link {
public:
    /// Takes the present poses as the rest pose.
    Link(const Joint& joint, const Body& connected);
    ~Link();

    /// Brings the constraint in line with the joint's settings, before a step.
    void Prepare();

    bool Holds(const Mover& mover) const { return &mover == mOwn || &mover == mConnected; }
    void Release();

private:
    void Connect(Mover& own, Mover& connected);
    void PlaceFrames();
    void ApplyLimits();
    void ApplyDrives();

    const Joint& mJoint;
    Simulation& mSimulation;
    Pose mRestInConnected;
    Quat mLastTarget;
    Mover* mOwn = nullptr;
    Mover* mConnected = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> mConstraint;
};

}  // namespace wb::physics::detail
