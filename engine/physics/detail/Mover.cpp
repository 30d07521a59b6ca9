/*
 * Drives one Bullet rigid body from a script-facing body and copies the result back to the object.
 * In a step, `AdoptObjectPose` takes script writes, `Prepare` hands shape, pose and velocity to
 * Bullet, `SubstepsNeeded` reads the velocity just set, and `ReadBack` and `Show` return the
 * outcome, so the order matters. Volumes attach and detach at other times and only flag the shape;
 * `Rebuild` acts on the flag later. Bullet's origin is the centre of mass, so poses are converted
 * on the way in and out.
 */
#include "engine/physics/detail/Mover.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Volume.h"

namespace wb::physics::detail {
namespace {

constexpr float kSmallestMass = 1e-4f;  // kg
constexpr float kFastestSpin = 12;      // radians a second
constexpr float kRestingSpeed = 0.05f;  // m/s and radians a second, below which a body may fall asleep
constexpr float kWakingMargin = 0.1f;   // m
// Caps what one fast body can cost, since the substeps it asks for are run for the entire world.
constexpr int kMostSubsteps = 12;

// The share of its thickness that a shape can sink into another and still be pushed back out on the right side.
constexpr float kSafeDepth = 0.35f;

btVector3 LocalSize(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max - min;
}

// The share of speed left after one step. With a drag of 2 and a step of 0.02 s, 0.96 remains; the
// floor at zero keeps a huge drag from turning the motion round.
float KeptAfterDrag(float drag) {
    return std::max(0.0f, 1 - drag * Time::kStep);
}

}  // namespace

Mover::Mover(Body& body)
    : mBody(body),
      mSimulation(Simulation::Current()),
      mShape(std::make_unique<btCompoundShape>(/*enableDynamicAabbTree*/ false)),
      mRigid(0, nullptr, mShape.get()) {
    mRigid.setUserPointer(this);
    // Gravity is added in `Integrate` instead, where the body's own setting can switch it off.
    mRigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    mRigid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
    TakeObjectPose();
    mSimulation.Add(*this);
    // Colliders that were running before this body are still bound elsewhere. Marking them makes
    // the next `Flush` look up their mover again, and `Add` has already made this one findable.
    for (Collider* collider : OwnerObject().AllInChildren<Collider>()) {
        if (Volume* volume = Volume::Of(*collider)) volume->MarkMoved();
    }
}

// `ForgetMover` ends in `Detach`, which shortens `mVolumes`, so the loop finishes. The volumes
// look for a new mover only at the next `Flush`, when `Remove` has taken this one out of the
// lookup.
Mover::~Mover() {
    while (!mVolumes.empty()) mVolumes.back()->ForgetMover();
    mSimulation.Remove(*this);
    LeaveWorld();
}

void Mover::Attach(Volume& volume) {
    mVolumes.push_back(&volume);
    if (!volume.IsTrigger()) MarkReshaped();
}

void Mover::Detach(Volume& volume) {
    std::erase(mVolumes, &volume);
    if (volume.IsTrigger()) return;
    // Bullet must let go of the shape now: it may be gone before the next step.
    LeaveWorld();
    // Emptied along with the removal from the world, so that no later walk over the solids meets
    // the departed volume; `Rebuild` fills the list again.
    mSolids.clear();
    MarkReshaped();
}

void Mover::LeaveWorld() {
    if (mRigid.isInWorld()) mSimulation.World().removeRigidBody(&mRigid);
}

void Mover::WakeIfNear(const btDbvtVolume& box) {
    if (!IsDynamic() || mRigid.isActive() || !mRigid.isInWorld()) return;
    const btBroadphaseProxy& proxy = *mRigid.getBroadphaseHandle();
    btDbvtVolume own = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    own.Expand(btVector3(kWakingMargin, kWakingMargin, kWakingMargin));
    if (Intersect(own, box)) Wake();
}

// Pending collider changes are flushed first because they may attach volumes or flag the shape. A
// rebuild here leaves the body out of Bullet's world until the next `Prepare`.
Vec3 Mover::CenterOfMass() {
    mSimulation.Flush();
    if (mNeedsShape) Rebuild();
    return mCenterOfMass;
}

Pose Mover::ObjectPose() const {
    return {OwnerObject().Position(), OwnerObject().Rotation()};
}

void Mover::TakeObjectPose() {
    mPrevious = mCurrent = mAsked = mShown = ObjectPose();
    mNeedsPlacing = true;
}

// Compares with what the object read after the last `Show`, not with the simulated pose, so an
// interpolated pose isn't mistaken for a script's write. If only the position was written, the
// rotation goes on from the simulation. A jump also moves `mPrevious`, leaving nothing to blend; a
// glide keeps it as the start of the blend.
void Mover::AdoptObjectPose(Arrival arrival) {
    const Pose pose = ObjectPose();
    if (pose == mShown) return;
    const auto adopt = [&](auto Pose::*part) {
        if (pose.*part == mShown.*part) return;
        mCurrent.*part = mAsked.*part = mShown.*part = pose.*part;
        if (arrival == Arrival::Jump) mPrevious.*part = pose.*part;
    };
    adopt(&Pose::position);
    adopt(&Pose::rotation);
    mNeedsPlacing = true;
}

// Weights each solid by the volume of its bounding box. A box of volume 1 at x = 0 and one of
// volume 2 at x = 3 give (0 + 6) / 3 = 2. Without solids the centre is the object's origin.
Vec3 Mover::MiddleOfSolids() const {
    Vec3 moment;
    float total = 0;
    for (const Volume* solid : mSolids) {
        const btVector3 size = LocalSize(solid->Shape());
        const float weight = size.x() * size.y() * size.z();
        moment += solid->PoseInBody().position * weight;
        total += weight;
    }
    return total > 0 ? moment / total : Vec3{};
}

btVector3 Mover::Inertia() const {
    const float mass = std::max(mBody.Mass(), kSmallestMass);
    // Stands in when there are no solids to calculate from, so the body can still turn under a
    // torque.
    btVector3 inertia(mass, mass, mass);
    if (!mSolids.empty()) mShape->calculateLocalInertia(mass, inertia);
    return inertia * mBody.mSettings.inertiaScale;
}

void Mover::Rebuild() {
    const Body::Settings& settings = mBody.mSettings;
    // Must come before the shape and mass change: Bullet sorts a body into static or moving when
    // it is added.
    LeaveWorld();
    mSolids = mVolumes;
    std::erase_if(mSolids, [](const Volume* volume) { return volume->IsTrigger(); });
    mCenterOfMass = settings.centerOfMass ? *settings.centerOfMass : MiddleOfSolids();

    mShape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree*/ false);
    for (const Volume* solid : mSolids) {
        const Pose& pose = solid->PoseInBody();
        // Children are placed relative to the centre of mass: with the centre at x = 2, a solid at
        // x = 3 goes to x = 1. They are added in the order of `mSolids`, which lets a contact's
        // child index find its volume.
        mShape->addChildShape(ToBullet(Pose{pose.position - mCenterOfMass, pose.rotation}), &solid->Shape());
    }
    mRigid.setCollisionShape(mShape.get());
    mRigid.setAngularFactor(settings.staysUpright ? btVector3(0, 1, 0) : btVector3(1, 1, 1));
    mRigid.setLinearVelocity({0, 0, 0});
    mRigid.setAngularVelocity({0, 0, 0});
    if (IsDynamic()) {
        mRigid.setMassProps(std::max(settings.mass, kSmallestMass), Inertia());
    } else {
        mRigid.setMassProps(0, {0, 0, 0});
    }
    mNeedsShape = false;
    mNeedsPlacing = true;
}

void Mover::Prepare() {
    if (mNeedsShape) Rebuild();
    if (std::exchange(mNeedsPlacing, false)) {
        const Pose center{mCurrent.position + mCurrent.rotation * mCenterOfMass, mCurrent.rotation};
        mRigid.setCenterOfMassTransform(ToBullet(center));
        if (!mRigid.isInWorld()) {
            mSimulation.World().addRigidBody(&mRigid);
        } else if (!IsDynamic()) {
            // The world's own update passes over static bodies, so a kinematic one that was moved
            // needs its box refreshed here.
            mSimulation.World().updateSingleAabb(&mRigid);
        }
        Wake();
    }
    if (IsDynamic()) Integrate();
    // Forces last for one step, whether or not the body could use them.
    mBody.mForce = mBody.mTorque = Vec3{};
}

void Mover::Integrate() {
    const Body::Settings& settings = mBody.mSettings;
    const bool isPushed = mBody.mForce != Vec3{} || mBody.mTorque != Vec3{};
    if (isPushed) Wake();
    if (!mRigid.isActive()) return;

    // Starts from the body's stored velocity rather than Bullet's, so a velocity written by a
    // script takes part.
    const Vec3 acceleration = mBody.mForce * mRigid.getInvMass() + (settings.usesGravity ? kGravity : Vec3{});
    mRigid.setLinearVelocity(ToBullet((mBody.mVelocity + acceleration * Time::kStep) * KeptAfterDrag(settings.drag)));

    const btVector3& free = mRigid.getAngularFactor();
    // The angular factor is applied to the torque and again to the sum, because the inertia tensor
    // can turn an upright torque into spin about other axes.
    const btVector3 gain = mRigid.getInvInertiaTensorWorld() * (ToBullet(mBody.mTorque) * free) * Time::kStep;
    const Vec3 spin = FromBullet((ToBullet(mBody.mAngularVelocity) + gain) * free);
    mRigid.setAngularVelocity(ToBullet(ClampLength(spin * KeptAfterDrag(settings.angularDrag), kFastestSpin)));
}

int Mover::SubstepsNeeded() {
    if (!mBody.mSettings.isContinuous || !IsDynamic()) return 1;
    const btVector3 travel = mRigid.getLinearVelocity() * Time::kStep;
    int most = 1;
    for (const Volume* solid : mSolids) {
        const btVector3 size = LocalSize(solid->Shape());
        // A solid 0.2 m thick may advance 0.2 * 0.35 = 0.07 m at a time, so a travel of 0.5 m
        // needs 8 parts. That number counts only if the sweep below meets something solid on the
        // way.
        const float parts = std::ceil(travel.length() / (size[size.minAxis()] * kSafeDepth));
        // Capped while still a float, since a huge quotient would not fit an int.
        const int needed = static_cast<int>(std::min<float>(parts, kMostSubsteps));
        if (needed <= most) continue;
        mSimulation.ForEachIn(Swept(solid->Box(), travel), [&](const Volume& other) {
            if (needed <= most || other.IsTrigger() || !mSimulation.CanMeet(*solid, other)) return;
            if (other.HitBySweep(solid->Convex(), solid->Transform(), travel)) most = needed;
        });
    }
    return most;
}

void Mover::ReadBack() {
    mTravel.setZero();
    if (!IsDynamic()) return;
    mBody.mVelocity = FromBullet(mRigid.getLinearVelocity());
    mBody.mAngularVelocity = FromBullet(mRigid.getAngularVelocity());
    // A body asleep keeps its pose and a travel of zero, though its velocities have been copied
    // above.
    if (!mRigid.isActive()) return;

    const Quat rotation = FromBullet(mRigid.getOrientation());
    const Vec3 position = FromBullet(mRigid.getCenterOfMassPosition()) - rotation * mCenterOfMass;
    mTravel = ToBullet(position - mCurrent.position);
    mCurrent = {position, rotation};
}

void Mover::Show(float fraction) {
    if (!IsDynamic()) return;
    Pose pose = mCurrent;
    if (fraction < 1 && mPrevious != mCurrent) {
        pose = {Lerp(mPrevious.position, mCurrent.position, fraction),
                Lerp(mPrevious.rotation, mCurrent.rotation, fraction)};
    }
    // The second test notices when the object was moved without this mover, as when showing an
    // ancestor dragged it along; then it is placed again even though the wanted pose is unchanged.
    if (pose == mAsked && ObjectPose() == mShown) return;
    OwnerObject().SetPose(pose.position, pose.rotation);
    mAsked = pose;
    mShown = ObjectPose();
}

}  // namespace wb::physics::detail
