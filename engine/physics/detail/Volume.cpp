/*
 * Keeps one collider's shape, world transform and boxes up to date and answers geometric queries
 * about it. Changes only mark the volume stale; `Refresh` later rebuilds the shape if needed,
 * updates the index, and binds the volume to the nearest mover or to Bullet's world as scenery. An
 * id of zero means it isn't running, which `Of`, `MarkMoved` and `Leave` all rely on. Queries use
 * the state of the last `Refresh`.
 */
#include "engine/physics/detail/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Witness.h"

namespace wb::physics::detail {
namespace {

constexpr float kSmallestScale = 1e-4f;

// Room around a shape in the index, so that one that only spins or bobs keeps its place there.
constexpr float kIndexSlack = 0.25f;

// One that travels gets room ahead of it as well, for this many steps.
constexpr float kIndexLead = 8;

}  // namespace

Volume::Volume(Collider& collider) : mCollider(collider), mSimulation(Simulation::Current()) {
    mObject.setUserPointer(this);
    // Bullet skips pairs in which both sides are inactive, so scenery marked asleep costs nothing
    // against sleeping bodies.
    mObject.setActivationState(ISLAND_SLEEPING);
}

Volume::~Volume() {
    Leave();
}

Volume* Volume::Of(const Collider& collider) {
    return collider.mVolume && collider.mVolume->mId != 0 ? collider.mVolume.get() : nullptr;
}

void Volume::Enter() {
    // A fresh id at each start lets old touches be told from new ones.
    mId = mSimulation.NextId();
    MarkMoved();
}

void Volume::Leave() {
    if (mId == 0) return;
    if (Witness* witness = mSimulation.Watcher()) witness->Left(*this);
    mId = 0;
    // The waiting list holds a bare pointer, which must not be left for the next `Flush`.
    if (std::exchange(mIsStale, false)) mSimulation.ForgetStale(*this);
    Unbind();
    if (mLeaf) mSimulation.Index().remove(std::exchange(mLeaf, nullptr));
    // Ignoring is mutual, so each partner drops its pointer to this volume as well. The pairs are
    // not restored if the collider starts again.
    for (Volume* other : std::exchange(mIgnored, {})) std::erase(other->mIgnored, this);
}

void Volume::MarkMoved() {
    // The flag keeps a volume from being listed twice, however often it changes before a `Flush`.
    if (mId != 0 && !std::exchange(mIsStale, true)) mSimulation.NoteStale(*this);
}

void Volume::MarkReshaped() {
    mNeedsShape = true;
    MarkMoved();
}

void Volume::Refresh() {
    mIsStale = false;
    const Object& object = mCollider.Owner();
    // Mirrored and flattened scales still give a usable shape: (-2, 0, 1) becomes (2, 0.0001, 1).
    const Vec3 scale = glm::max(glm::abs(object.Scale()), kSmallestScale);
    if (mNeedsShape || scale != mScale) Rebuild(scale);

    mLayer = object.Layer();
    mObject.setWorldTransform(ToBullet(Pose{object.PointToWorld(mCollider.Center()), object.Rotation()}));
    Shape().getAabb(Transform(), mBox.tMins(), mBox.tMaxs());
    // A copy, because the index enlarges the box it is given, and `mBox` must stay exact.
    btDbvtVolume roomyBox = mBox;
    const bool isNew = !mLeaf;
    if (mLeaf) {
        // At a travel of 0.1 m a step the box reaches 0.8 m ahead, so the leaf can stay in place
        // for several steps.
        const btVector3 lead = mMover ? mMover->Travel() * kIndexLead : btVector3(0, 0, 0);
        mSimulation.Index().update(mLeaf, roomyBox, lead, kIndexSlack);
    } else {
        mLeaf = mSimulation.Index().insert(roomyBox, this);
    }
    if (Witness* witness = mSimulation.Watcher()) witness->Refreshed(*this, isNew);

    // Sheets stay scenery even under a body; the overlap search relies on this when it treats a
    // mover's volumes as convex.
    Mover* mover = IsSheet() ? nullptr : mSimulation.MoverAbove(object);
    if (!mIsBound || mover != mMover) {
        Bind(mover);
    } else if (mObject.getBroadphaseHandle()) {
        // Bullet's regular update covers only rigid bodies, so scenery that moved is updated here.
        // A trigger has no handle and is skipped.
        mSimulation.World().updateSingleAabb(&mObject);
    }
    if (mIsTrigger) return;
    if (mMover) PlaceInBody();
    // Scenery or a kinematic body that moves may push or support a sleeping neighbour, which must
    // notice.
    if (!mMover || !mMover->IsDynamic()) mSimulation.WakeAround(mBox);
}

void Volume::ForgetMover() {
    Unbind();
    MarkMoved();
}

void Volume::Rebuild(Vec3 scale) {
    // Comes before the new geometry and trigger flag: Bullet or the mover still holds the old
    // shape, and `Detach` must see the old flag to know whether it was solid.
    Unbind();
    mGeometry = mCollider.Build(scale);
    mObject.setCollisionShape(&Shape());
    mIsTrigger = mCollider.IsTrigger() && !IsSheet();
    mScale = scale;
    mNeedsShape = false;
}

void Volume::Bind(Mover* mover) {
    Unbind();
    mIsBound = true;
    mMover = mover;
    // A trigger is attached to its mover but stays out of the compound shape; without a mover it
    // exists only in the index.
    if (mMover) {
        mMover->Attach(*this);
    } else if (!mIsTrigger) {
        mSimulation.World().addCollisionObject(&mObject);
    }
}

void Volume::Unbind() {
    if (!std::exchange(mIsBound, false)) return;
    if (mMover) std::exchange(mMover, nullptr)->Detach(*this);
    if (mObject.getBroadphaseHandle()) mSimulation.World().removeCollisionObject(&mObject);
    // Whatever rested against this solid has lost its support and must start moving.
    if (!mIsTrigger) mSimulation.WakeAround(mBox);
}

// From the local poses, so that the result stays exactly the same wherever the body goes.
void Volume::PlaceInBody() {
    const Object& bodyObject = mMover->OwnerObject();
    Pose pose{mCollider.Center(), {}};
    // Climbs from the collider to just below the body. A centre of (1, 0, 0) on an unrotated child
    // at (0, 1, 0) with scale 2 gives (2, 1, 0); a body scale of 3 makes it (6, 3, 0).
    for (const Object* each = &mCollider.Owner(); each != &bodyObject; each = each->Parent()) {
        pose.position = each->LocalPosition() + each->LocalRotation() * (each->LocalScale() * pose.position);
        pose.rotation = each->LocalRotation() * pose.rotation;
    }
    pose.position *= bodyObject.Scale();
    // Reshaping only on a real change matters, since a moving body refreshes its volumes
    // constantly and a rebuild takes it out of the world.
    if (std::exchange(mPoseInBody, pose) != pose) mMover->MarkReshaped();
}

btVector3 Volume::FaceNormal(int triangle) const {
    return Transform().getBasis() * mGeometry.faceNormals.at(triangle);
}

void Volume::Ignore(Volume& other) {
    if (&other == this || Ignores(other)) return;
    mIgnored.push_back(&other);
    other.mIgnored.push_back(this);
}

bool Volume::Ignores(const Volume& other) const {
    return std::find(mIgnored.begin(), mIgnored.end(), &other) != mIgnored.end();
}

std::optional<Hit> Volume::HitByRay(const btVector3& from, const btVector3& to) const {
    // The ray is tested in the shape's own space. Position and rotation preserve fractions along
    // it, so the result can be applied to the world ray.
    const btVector3 localFrom = Transform().invXform(from);
    const btVector3 localTo = Transform().invXform(to);
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    if (Shape().getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Exact, where the general test is good to a centimetre.
        const btVector3 half = static_cast<const btBoxShape&>(Shape()).getHalfExtentsWithMargin();
        if (!btRayAabb(localFrom, localTo, -half, half, fraction, normal)) return std::nullopt;
        normal = -normal;  // it comes pointing into the box
    } else {
        btCollisionWorld::ClosestRayResultCallback result(localFrom, localTo);
        const btTransform& identity = btTransform::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(identity.getBasis(), localFrom),
                                        btTransform(identity.getBasis(), localTo), &mObject, &Shape(), identity,
                                        result);
        if (!result.hasHit()) return std::nullopt;
        fraction = result.m_closestHitFraction;
        normal = result.m_hitNormalWorld;
    }
    // A ray that starts inside a box gets fraction zero and no normal, which counts as a miss.
    if (fraction <= 0 || normal.fuzzyZero()) return std::nullopt;
    return Hit{&mCollider, FromBullet(from.lerp(to, fraction)), FromBullet(Transform().getBasis() * normal), fraction};
}

std::optional<Hit> Volume::HitBySweep(const btConvexShape& shape, const btTransform& from,
                                      const btVector3& travel) const {
    // The shape keeps its rotation throughout the sweep.
    const btTransform to(from.getBasis(), from.getOrigin() + travel);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&shape, from, to, &mObject, &Shape(), Transform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return Hit{&mCollider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction};
}

float Volume::GapTo(const btConvexShape& shape, const btTransform& transform) const {
    btGjkEpaSolver2::sResults cores;
    const btVector3 guess = transform.getOrigin() - Transform().getOrigin();
    // Bullet measures between the cores, without their margins, and fails when these overlap,
    // which means no gap.
    if (!btGjkEpaSolver2::Distance(&Convex(), Transform(), &shape, transform, guess, cores)) return 0;
    // Cores 0.1 apart with margins of 0.04 each leave 0.02; at 0.05 apart the margins overlap and
    // the result is held at zero.
    return std::max(cores.distance - Convex().getMargin() - shape.getMargin(), 0.0f);
}

}  // namespace wb::physics::detail
