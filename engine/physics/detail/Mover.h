#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/detail/Bullet.h"

namespace wb::physics::detail {

class Simulation;
class Volume;

/// A running body as the simulation holds it.
class Mover {
public:
    /// Whether a pose that a script wrote is drawn at once or blended into over the step.
    enum class Arrival { Jump, Glide };

    explicit Mover(Body& body);
    ~Mover();

    /// Null unless the body is running.
    static Mover* Of(const Body& body) { return body.mMover.get(); }

    Body& Owner() const { return mBody; }
    Object& OwnerObject() const { return mBody.Owner(); }
    btRigidBody& Rigid() { return mRigid; }
    bool IsDynamic() const { return !mBody.mSettings.isKinematic; }

    void Attach(Volume& volume);
    void Detach(Volume& volume);
    const std::vector<Volume*>& Volumes() const { return mVolumes; }

    /// In the order of the compound shape's children.
    const std::vector<Volume*>& Solids() const { return mSolids; }

    void MarkReshaped() { mNeedsShape = true; }
    void Wake() { mRigid.activate(); }
    void WakeIfNear(const btDbvtVolume& box);

    /// In its object's space.
    Vec3 CenterOfMass();

    /// Starts afresh from where its object stands.
    void TakeObjectPose();

    // The course of a step, in order.

    /// Takes whatever a script wrote to the object since `Show`, position and rotation apart.
    void AdoptObjectPose(Arrival arrival);
    void BeginStep() { mPrevious = mCurrent; }

    /// Hands Bullet the shape, the pose, and the velocities after forces and drag.
    void Prepare();

    /// How many parts this step needs so that the body passes through nothing.
    int SubstepsNeeded();
    void ReadBack();

    /// Puts the object that far between its last two simulated poses.
    void Show(float fraction);

    /// How far the simulation moved it in the last step.
    const btVector3& Travel() const { return mTravel; }

private:
    void Rebuild();
    void LeaveWorld();
    void Integrate();
    Vec3 MiddleOfSolids() const;
    btVector3 Inertia() const;
    Pose ObjectPose() const;

    Body& mBody;
    Simulation& mSimulation;
    std::unique_ptr<btCompoundShape> mShape;
    btRigidBody mRigid;
    std::vector<Volume*> mVolumes;
    std::vector<Volume*> mSolids;
    Vec3 mCenterOfMass;
    Pose mPrevious;
    Pose mCurrent;
    Pose mAsked;  // of the object, by the last `Show`
    Pose mShown;  // what the object read afterwards, which rounding can make differ
    btVector3 mTravel{0, 0, 0};
    bool mNeedsShape = true;
    bool mNeedsPlacing = true;
};

}  // namespace wb::physics::detail
