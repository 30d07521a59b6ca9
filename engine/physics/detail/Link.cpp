/*
 * Realises a Joint as a Bullet constraint between two movers. The constructor records the rest
 * pose; Prepare then makes or drops the constraint as the bodies allow, and copies the joint's
 * frames, limits and drives into it. The connected body is Bullet's body A and the joint's own is
 * B, an order on which the signs of all angles and speeds rest.
 */
#include "engine/physics/detail/Link.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Simulation.h"

namespace wb::physics::detail {
namespace {

constexpr int kFirstAngularAxis = 3;

// A light link between two heavy ones, such as a collar bone, needs this many to be held within its limits.
constexpr int kSolverRounds = 100;

// Bullet's angles are Euler angles, of which the middle one cannot reach a right angle.
constexpr float kWidestY = 85;

void Restrict(btGeneric6DofSpring2Constraint& constraint, int axis, Freedom freedom, float low, float high) {
    switch (freedom) {
        case Freedom::Locked: return constraint.setLimit(axis, 0, 0);
        // Bullet takes a lower limit above the upper one to mean free, so swapped limits are
        // sorted: 70 and -20 still hold the joint between -20 and 70.
        case Freedom::Limited: return constraint.setLimit(axis, std::min(low, high), std::max(low, high));
        case Freedom::Free: return constraint.setLimit(axis, 1, -1);
    }
}

Quat FrameOf(const Joint::Settings& settings) {
    const Vec3 x = Normalized(settings.axis) == Vec3{} ? kRight : Normalized(settings.axis);
    Vec3 z = Normalized(glm::cross(x, settings.secondaryAxis));
    // The secondary axis was zero or parallel to x. Up takes its place, or right when x itself is
    // nearly vertical, so that the cross product does not vanish.
    if (z == Vec3{}) z = Normalized(glm::cross(x, std::abs(x.y) < 0.9f ? kUp : kRight));
    return LookRotation(z, glm::cross(z, x));
}

}  // namespace

Link::Link(const Joint& joint, const Body& connected) : mJoint(joint), mSimulation(Simulation::Current()) {
    const Object& own = joint.Owner();
    const Quat toConnected = glm::inverse(connected.Owner().Rotation());
    // The own object's pose as the connected one sees it, without scale: with neither turned,
    // heights of 3 and 1 give an offset of 2 up.
    mRestInConnected = {toConnected * (own.Position() - connected.Owner().Position()), toConnected * own.Rotation()};
    mSimulation.Add(*this);
}

Link::~Link() {
    Release();
    mSimulation.Remove(*this);
}

void Link::Release() {
    if (!mConstraint) return;
    // The world keeps a bare pointer, so the constraint leaves it before it is destroyed. Both
    // movers must still exist here: they are woken, since a sleeping body that hung from the joint
    // would otherwise stay in the air.
    mSimulation.World().removeConstraint(mConstraint.get());
    mConstraint.reset();
    std::exchange(mOwn, nullptr)->Wake();
    std::exchange(mConnected, nullptr)->Wake();
}

void Link::Prepare() {
    Mover* connected = mJoint.ConnectedBody() ? Mover::Of(*mJoint.ConnectedBody()) : nullptr;
    const Body* ownBody = connected && mJoint.IsRunning() ? mJoint.Owner().Get<Body>() : nullptr;
    Mover* own = ownBody ? Mover::Of(*ownBody) : nullptr;
    if (!own || own == connected || !(own->IsDynamic() || connected->IsDynamic())) return Release();

    if (!mConstraint) Connect(*own, *connected);
    // Placing the frames makes Bullet recompute the joint's angles and axes, which ApplyDrives
    // reads, so it comes first.
    PlaceFrames();
    ApplyLimits();
    ApplyDrives();
}

void Link::Connect(Mover& own, Mover& connected) {
    mOwn = &own;
    mConnected = &connected;
    mConstraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        connected.Rigid(), own.Rigid(), btTransform::getIdentity(), btTransform::getIdentity());
    mConstraint->setOverrideNumSolverIterations(kSolverRounds);
    mSimulation.World().addConstraint(mConstraint.get(), /*disableCollisionsBetweenLinkedBodies*/ true);
}

void Link::PlaceFrames() {
    const Quat frame = FrameOf(mJoint.Setup());
    // Bullet measures frames from the centre of mass, not the object's origin: with the own centre
    // at 0.5 up, its anchor is at 0.5 down. In the rest pose both frames coincide and every angle
    // is 0.
    const Pose inConnected{mRestInConnected.position - mConnected->CenterOfMass(), mRestInConnected.rotation * frame};
    mConstraint->setFrames(ToBullet(inConnected), ToBullet(Pose{-mOwn->CenterOfMass(), frame}));
}

void Link::ApplyLimits() {
    const Joint::Settings& settings = mJoint.Setup();
    const Vec3 high = glm::radians(Vec3{settings.xMax, std::min(settings.yMax, kWidestY), settings.zMax});
    const Vec3 low{glm::radians(settings.xMin), -high.y, -high.z};
    for (int axis = 0; axis < 3; ++axis) {
        Restrict(*mConstraint, axis, settings.linear[axis], -settings.linearLimit, settings.linearLimit);
        Restrict(*mConstraint, kFirstAngularAxis + axis, settings.angular[axis], low[axis], high[axis]);
    }
}

// Bullet's springs have no greatest force, so each axis is a motor: it may pull as hard as the spring and damper would,
// toward the speed at which they balance. That cannot overshoot, however stiff the spring and light the limb.
void Link::ApplyDrives() {
    const Joint::Settings& settings = mJoint.Setup();
    btVector3 target;
    // Bullet derives its angles from the own body as seen by the connected one. The target is
    // given the other way round, hence the inverse.
    const btMatrix3x3 targetTurn(ToBullet(glm::inverse(settings.targetRotation)));
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(targetTurn, target);
    const btVector3 spin = mConnected->Rigid().getAngularVelocity() - mOwn->Rigid().getAngularVelocity();

    for (int axis = 0; axis < 3; ++axis) {
        const Drive& drive = settings.usesWholeDrive ? settings.wholeDrive
                             : axis == 0             ? settings.xDrive
                                                     : settings.yzDrive;
        // With a spring of 100, a damper of 8 and a step of 0.02 s this is 10. At 0.5 radians from
        // the target the pull is 50 and the motor aims for 5 radians a second; its force limit is
        // 50 at rest and 0 once that speed is reached.
        const float resistance = drive.damper + drive.spring * Time::kStep;
        mConstraint->enableMotor(kFirstAngularAxis + axis, resistance > 0);
        if (resistance <= 0) continue;

        // Normalizing takes the short way round: from -170° to 170° is -20°, not 340°.
        const float pull = drive.spring * btNormalizeAngle(target[axis] - mConstraint->getAngle(axis));
        const float force = std::abs(pull - resistance * spin.dot(mConstraint->getAxis(axis)));
        mConstraint->setTargetVelocity(kFirstAngularAxis + axis, pull / resistance);
        mConstraint->setMaxMotorForce(kFirstAngularAxis + axis, std::min(force, drive.maxForce));
    }
    // A sleeping body would not follow a new target. An unchanged one wakes nothing, so the joint
    // can come to rest.
    if (std::exchange(mLastTarget, settings.targetRotation) != settings.targetRotation) mOwn->Wake();
}

}  // namespace wb::physics::detail
