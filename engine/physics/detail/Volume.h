#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bullet.h"

namespace wb::physics::detail {

class Mover;
class Simulation;

/// A collider's shape at one scale, around its centre.
struct Geometry {
    std::unique_ptr<btTriangleMesh> triangles;  // of a sheet
    std::vector<btVector3> faceNormals;         // one for each triangle
    std::unique_ptr<btCollisionShape> shape;
};

/// A collider as the simulation holds it. The shape is kept while the collider is off, so pooled objects return
/// cheaply.
class Volume {
public:
    explicit Volume(Collider& collider);
    ~Volume();

    /// Null unless the collider is running.
    static Volume* Of(const Collider& collider);

    void Enter();
    void Leave();
    void MarkMoved();
    void MarkReshaped();

    /// Catches up with its object's pose, scale and body.
    void Refresh();
    void ForgetMover();

    Collider& Owner() const { return mCollider; }

    /// New at every `Enter`, and the same from run to run.
    std::uint64_t Id() const { return mId; }
    int Layer() const { return mLayer; }
    bool IsTrigger() const { return mIsTrigger; }
    bool IsSheet() const { return mGeometry.triangles != nullptr; }
    Mover* AttachedMover() const { return mMover; }

    btCollisionShape& Shape() const { return *mGeometry.shape; }
    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*mGeometry.shape); }
    const btTransform& Transform() const { return mObject.getWorldTransform(); }
    const btDbvtVolume& Box() const { return mBox; }
    const Pose& PoseInBody() const { return mPoseInBody; }
    btVector3 FaceNormal(int triangle) const;

    void Ignore(Volume& other);
    bool Ignores(const Volume& other) const;

    /// `Hit::distance` is the fraction of the way.
    std::optional<Hit> HitByRay(const btVector3& from, const btVector3& to) const;
    std::optional<Hit> HitBySweep(const btConvexShape& shape, const btTransform& from, const btVector3& travel) const;

    /// How far a shape is from this one, which is no sheet; 0 when they overlap.
    float GapTo(const btConvexShape& shape, const btTransform& transform) const;

private:
    void Rebuild(Vec3 scale);
    void Bind(Mover* mover);
    void Unbind();
    void PlaceInBody();

    Collider& mCollider;
    Simulation& mSimulation;
    Geometry mGeometry;
    mutable btCollisionObject mObject;  // in Bullet's world only while it is solid scenery
    btDbvtVolume mBox;
    btDbvtNode* mLeaf = nullptr;
    Mover* mMover = nullptr;
    Pose mPoseInBody;
    Vec3 mScale;
    std::vector<Volume*> mIgnored;
    std::uint64_t mId = 0;
    int mLayer = 0;
    bool mIsTrigger = false;
    bool mIsBound = false;
    bool mIsStale = false;
    bool mNeedsShape = true;
};

}  // namespace wb::physics::detail
