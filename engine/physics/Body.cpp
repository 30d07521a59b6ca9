/*
 * Keeps a body's settings, velocities and pending forces, and tells a Mover of changes. The mover
 * exists only while the component is enabled, so setters store their value first and then notify
 * the mover if there is one; a body can thus be set up before it runs. Changes of mass, centre or
 * kind pass through SetSetup, while forces just add up in the fields.
 */
#include "engine/physics/Body.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Mover.h"

namespace wb::physics {

WB_REGISTER_COMPONENT(Body);

Body::Body() = default;
Body::Body(const Settings& settings) : mSettings(settings) {}
Body::~Body() = default;

void Body::SetSetup(const Settings& settings) {
    // Judged by the new settings, since SetVelocity refuses a kinematic body and could not clear a
    // leftover velocity afterwards.
    if (settings.isKinematic) Stop();
    mSettings = settings;
    if (mMover) mMover->MarkReshaped();
}

void Body::SetMass(float mass) {
    mSettings.mass = mass;
    SetSetup(mSettings);
}

void Body::SetCenterOfMass(Vec3 center) {
    mSettings.centerOfMass = center;
    SetSetup(mSettings);
}

void Body::SetUsesGravity(bool usesGravity) {
    mSettings.usesGravity = usesGravity;
    if (mMover) mMover->Wake();
}

void Body::SetKinematic(bool isKinematic) {
    if (isKinematic == mSettings.isKinematic) return;
    mSettings.isKinematic = isKinematic;
    SetSetup(mSettings);
    if (mMover) mMover->TakeObjectPose();
}

void Body::SetVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    mVelocity = velocity;
    if (mMover) mMover->Wake();
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    mAngularVelocity = velocity;
    if (mMover) mMover->Wake();
}

void Body::Stop() {
    mVelocity = mAngularVelocity = mForce = mTorque = Vec3{};
}

void Body::AddForce(Vec3 newtons) {
    mForce += newtons;
}

void Body::AddForceAt(Vec3 newtons, Vec3 point) {
    AddForce(newtons);
    AddTorque(glm::cross(point - WorldCenterOfMass(), newtons));
}

void Body::AddTorque(Vec3 newtonMetres) {
    mTorque += newtonMetres;
}

void Body::AddBlast(float newtons, Vec3 origin, float radius, float lift) {
    const Vec3 center = WorldCenterOfMass();
    // Starts as a point, so a body without solid colliders is still pushed, by its distance from
    // the centre of mass.
    Bounds bounds{center, center};
    for (const Collider* collider : Owner().AllInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->AttachedBody() != this) continue;
        bounds.Include(collider->WorldBounds().min);
        bounds.Include(collider->WorldBounds().max);
    }
    const Vec3 nearest = glm::clamp(origin, bounds.min, bounds.max);
    // Fades linearly from the bounds outward: with a radius of 4, an origin 1 m away gives 1 - 1/4
    // = 0.75 of the force, and one inside the bounds gives all of it. A radius of 0 or less skips
    // the division and does not fade.
    const float strength = radius > 0 ? 1 - Clamp01(glm::distance(origin, nearest) / radius) : 1;
    // Acting at the nearest point also spins the body, unless the push passes through its centre
    // of mass.
    AddForceAt(Normalized(center - (origin - kUp * lift)) * (newtons * strength), nearest);
}

Vec3 Body::WorldCenterOfMass() const {
    const Vec3 local = mSettings.centerOfMass ? *mSettings.centerOfMass : mMover ? mMover->CenterOfMass() : Vec3{};
    return Owner().Position() + Owner().Rotation() * local;
}

void Body::Configure(Fields& field) {
    field("mass", mSettings.mass);
    field("drag", mSettings.drag);
    field("angularDrag", mSettings.angularDrag);
    field("gravity", mSettings.usesGravity);
    field("kinematic", mSettings.isKinematic);
    field("continuous", mSettings.isContinuous);
    field("upright", mSettings.staysUpright);
    field("centerOfMass", mSettings.centerOfMass);
    field("inertiaScale", mSettings.inertiaScale);
}

void Body::OnEnabled() {
    mMover = std::make_unique<detail::Mover>(*this);
}

void Body::OnDisabled() {
    mMover.reset();
    Stop();
}

}  // namespace wb::physics
