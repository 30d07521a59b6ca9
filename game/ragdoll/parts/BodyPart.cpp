/*
 * Describes one bone of a ragdoll and builds its physics from that description: a collider, a body
 * and a joint to the parent part. ConnectToParent drives the building; it puts the bone in its
 * bind pose, has AddCollider prepare the parent and then this part, creates the joint and restores
 * the present pose. Separately, MatchTo pairs a part with its mirror image and stores the axes
 * that the functions for the opposite side work with. Snapshots keep a pose that the bone can be
 * put back to.
 */
#include "game/ragdoll/parts/BodyPart.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "game/ragdoll/helpers/JointHelpers.h"
#include "game/ragdoll/parts/MimicBodyPart.h"

namespace wb::game {

using VectorHelpers::GetMaxValue;

WB_REGISTER_COMPONENT(BodyPart);

void BodyPart::Configure(Fields& field) {
    field("mass", mass);
    field("isCenterOfMassManual", isCenterOfMassManual);
    field("m_centerOfMass", m_centerOfMass);
    field("isRigidbody", isRigidbody);
    field("isCollider", isCollider);
    field("shapeType", shapeType, {"None", "Box", "Capsule", "Sphere"});
    field("capsuleDirection", capsuleDirection, {"X", "Y", "Z"});
    field("shapeCenter", shapeCenter);
    field("shapeSize", shapeSize);
    field("shapeRotation", shapeRotation);
    field("m_resistance", m_resistance);
    field("m_maxForce", m_maxForce);
    field("jointAxis", jointAxis);
    field("jointSecondaryAxis", jointSecondaryAxis);
    field("xMin", xMin);
    field("xMax", xMax);
    field("yMax", yMax);
    field("zMax", zMax);
    field("parentPart", parentPart);
    field("oppositePart", oppositePart);
    field("oppositeRight", oppositeRight);
    field("oppositeUp", oppositeUp);
    field("oppositeForward", oppositeForward);
}

// Stores the pose at creation, so the snapshots hold something to return to before the part is
// first connected.
void BodyPart::OnCreated() {
    StoreInitialRotation();
    StorePositionSnapshot();
    StoreRotationSnapshot();
}

Quat BodyPart::initialRotation() {
    // A rotation has length one, so the all-zero quaternion can stand for "not stored yet". This
    // serves a caller that comes before the rotation has been stored.
    if (m_initialRotation == Quat(0, 0, 0, 0)) StoreInitialRotation();
    return m_initialRotation;
}

// Local with a parent part, world without one. The reset makes the same choice anew, so a parent
// part set or cleared in between would have the value read in the wrong space.
void BodyPart::StorePositionSnapshot() {
    positionSnapshot = parentPart ? bone().LocalPosition() : bone().Position();
}

void BodyPart::StoreRotationSnapshot() {
    rotationSnapshot = parentPart ? bone().LocalRotation() : bone().Rotation();
}

void BodyPart::ResetToPositionSnapshot() {
    parentPart ? bone().SetLocalPosition(positionSnapshot) : bone().SetPosition(positionSnapshot);
}

void BodyPart::ResetToRotationSnapshot() {
    parentPart ? bone().SetLocalRotation(rotationSnapshot) : bone().SetRotation(rotationSnapshot);
}

Vec3 BodyPart::centerOfMass() const {
    if (isCenterOfMassManual) return m_centerOfMass;
    // A part without a shape ignores whatever its shape centre still holds.
    return shapeType == ShapeType::None ? Vec3() : shapeCenter;
}

// The values are kept even when there is no joint to give them to, since CreateJoint and a
// repeated ConnectToParent pass them in again.
void BodyPart::SetRagdollPhysicalProperties(float resistance, float maxForce) {
    m_resistance = resistance;
    m_maxForce = maxForce;
    if (!m_ragdoll || !m_ragdoll->m_joint) return;
    physics::Joint::Settings& joint = m_ragdoll->m_joint->Setup();
    joint.wholeDrive.spring = resistance;
    joint.wholeDrive.maxForce = maxForce;
    // Copied only after both fields are set, so that the other two drives get the new strength as
    // well.
    joint.xDrive = joint.yzDrive = joint.wholeDrive;
}

Quat BodyPart::jointFrameOffset() const {
    return JointHelpers::GetJointFrameOffset(jointAxis, jointSecondaryAxis);
}

void BodyPart::FindParentPart() {
    // The search starts one above the bone, so a part cannot find itself. A bone without a parent
    // keeps the parent part it had.
    if (bone().Parent()) parentPart = bone().Parent()->GetInParents<BodyPart>();
}

void BodyPart::SetParentShapeCenter() {
    // Halfway from the parent to this part: a child at (0, 0.4, 0) puts the centre at (0, 0.2, 0).
    // Where several children do this, the last one decides.
    if (parentPart) parentPart->shapeCenter = parentPart->LocalPositionOf(*this) / 2.0f;
}

void BodyPart::SetJointAxesFromWorldVectors(Vec3 axis, Vec3 secondaryAxis) {
    // Kept in the bone's space, so that the axes turn along with the bone.
    jointAxis = bone().DirectionToLocal(axis);
    jointSecondaryAxis = bone().DirectionToLocal(secondaryAxis);
}

void BodyPart::SetCapsuleLength(float length) {
    const auto axis = static_cast<int>(capsuleDirection);
    shapeSize[axis == 0 || axis == 1 ? axis : 2] = length;
}

// Swaps the length with the size along the new axis, so the capsule keeps its measures and only
// lies differently: (1, 4, 2) along Y becomes (4, 1, 2) along X.
void BodyPart::FlipCapsule(CapsuleDirection toDirection) {
    if (toDirection == capsuleDirection) return;
    // A direction of no known axis keeps the sizes; a new one of no known axis counts as the axis that is left.
    const auto from = static_cast<int>(capsuleDirection), to = static_cast<int>(toDirection);
    if (from == 0) {
        std::swap(shapeSize.x, to == 1 ? shapeSize.y : shapeSize.z);
    } else if (from == 1 || from == 2) {
        // With x ruled out, 3 - from is the other of the axes 1 and 2.
        std::swap(shapeSize[from], shapeSize[to == 0 ? 0 : 3 - from]);
    }
    capsuleDirection = toDirection;
}

void BodyPart::MatchTo(BodyPart& other, AxisAlignmentMode alignMode) {
    oppositePart = other;
    other.oppositePart = this;
    const Vec3 between = bone().Position() - other.bone().Position();
    if (between == Vec3()) {
        log::Warning("Could not compute corresponding axes for BodyParts {0} and {1} because they are coincident.",
                     bone().Name(), other.bone().Name());
    }
    const Vec3 planeNormal = Normalized(between);
    // Mirroring gives the same result for either sign of the normal, so one normal serves both
    // parts. Both links are set by now.
    other.TakeOppositeAxes(*this, planeNormal, alignMode);
    TakeOppositeAxes(other, planeNormal, alignMode);
}

void BodyPart::TakeOppositeAxes(const BodyPart& other, Vec3 planeNormal, AxisAlignmentMode alignMode) {
    const auto mirrored = [&](Vec3 axis) {
        // The other bone's world axis is mirrored and then expressed in this bone's space.
        // Cardinal mode snaps it to one of the six main axes, which evens out bones that are only
        // roughly symmetric.
        const Vec3 local =
            Normalized(bone().DirectionToLocal(VectorHelpers::MirrorPointAcrossPlane(axis, planeNormal)));
        return alignMode == AxisAlignmentMode::Cardinal ? VectorHelpers::FindNearestCardinalAxis(local) : local;
    };
    oppositeRight = mirrored(other.bone().Right());
    oppositeUp = mirrored(other.bone().Up());
    oppositeForward = mirrored(other.bone().Forward());
}

Vec3 BodyPart::TransformPointToOpposite(Vec3 point, SymmetryMode scaleMode) const {
    // Keeps the size in the world: from a bone of scale 2 to one of scale 1, a length of 1 becomes
    // 2.
    if (scaleMode == SymmetryMode::MatchScale && oppositePart) point *= bone().Scale() / oppositePart->bone().Scale();
    return point.x * oppositeRight + point.y * oppositeUp + point.z * oppositeForward;
}

Quat BodyPart::TransformRotationToOpposite(Quat rotation) const {
    const Vec3 angles = ToEuler(rotation);
    // A mirror image turns the other way, hence the minus signs. If only right is flipped, 30
    // degrees about it become -30 about its opposite, which is the same turn, while 30 about up
    // become -30.
    return AngleAxis(-angles.y, oppositeUp) * AngleAxis(-angles.x, oppositeRight) *
           AngleAxis(-angles.z, oppositeForward);
}

void BodyPart::PasteShapeSizeToOpposite(SymmetryMode scaleMode) {
    // The opposite axes may point backwards, which would make a size negative.
    const Vec3 size = glm::abs(TransformPointToOpposite(shapeSize, scaleMode));
    if (size == Vec3() || !oppositePart) return;
    BodyPart& opposite = *oppositePart;
    opposite.shapeSize = opposite.shapeType == ShapeType::Sphere ? Vec3(GetMaxValue(size)) : size;
    if (opposite.shapeType == ShapeType::Capsule)
        opposite.FlipCapsule(std::exchange(opposite.capsuleDirection, capsuleDirection));
}

// Merely asking adds the component to the object if it is not there, and AddCollider asks for each
// part that has a collider.
MimicBodyPart& BodyPart::mimic() {
    if (!m_mimic) m_mimic = Owner().GetOrAdd<MimicBodyPart>();
    return *m_mimic;
}

// A part without a body counts as kinematic, so AddCollider gives it a kinematic one when handed
// this mode.
RigidbodyMode BodyPart::CurrentRigidbodyMode() const {
    const auto* body = Owner().Get<physics::Body>();
    return body && !body->IsKinematic() ? RigidbodyMode::NotKinematic : RigidbodyMode::Kinematic;
}

// Can be called again: an existing collider is kept and only switched on or off, and an existing
// body is set up anew.
void BodyPart::AddCollider(RigidbodyMode rigidbodyMode) {
    if (isCollider && !m_generatedCollider && shapeType != ShapeType::None) CreateCollider();
    // A part that follows a simulated twin lets the twin collide in its place.
    if (m_generatedCollider)
        m_generatedCollider->SetEnabled(!(mimic().target() && mimic().target()->generatedCollider()));
    if (!isRigidbody) return;

    physics::Body& body = Owner().GetOrAdd<physics::Body>();
    body.SetKinematic(rigidbodyMode == RigidbodyMode::Kinematic);
    // The lower bound holds even if the configured mass is zero or negative.
    body.SetMass(std::max(minimumMass, mass));
    if (isCenterOfMassManual) body.SetCenterOfMass(centerOfMass());
}

void BodyPart::CreateCollider() {
    // A collider cannot be turned by itself, so a turned one gets an object of its own.
    const bool isTurned = shapeRotation.w <= 0.999999f;
    Object& holder =
        isTurned ? Object::Create(fmt::format("{0} Collider (Generated)", Owner().Name()), &Owner()) : Owner();
    if (isTurned) {
        holder.SetLayer(Owner().Layer());
        // The holder sits at the shape's centre, so its collider keeps its own centre; only an
        // unturned one, on the part itself, is moved at the end.
        holder.SetLocalPosition(shapeCenter);
        holder.SetLocalRotation(shapeRotation);
    }

    if (shapeType == ShapeType::Box) {
        m_generatedCollider = holder.Add<physics::BoxCollider>(shapeSize);
    } else if (shapeType == ShapeType::Sphere) {
        m_generatedCollider = holder.Add<physics::SphereCollider>(GetMaxValue(shapeSize) / 2);
    } else if (const auto axis = static_cast<int>(capsuleDirection); axis >= 0 && axis <= 2) {
        // The remainders pick the two axes across the capsule. For (0.2, 1, 0.3) along Y they are
        // 0.3 and 0.2, which gives a radius of 0.15 and a height of 1.
        const float diameter = std::max(shapeSize[(axis + 1) % 3], shapeSize[(axis + 2) % 3]);
        m_generatedCollider =
            holder.Add<physics::CapsuleCollider>(diameter / 2, shapeSize[axis], static_cast<physics::Axis>(axis));
    } else {
        // No axis, so neither height nor radius is taken from the size.
        m_generatedCollider = holder.Add<physics::CapsuleCollider>();
    }
    if (!isTurned) m_generatedCollider->SetCenter(shapeCenter);
}

void BodyPart::RemoveCollider() {
    if (!m_generatedCollider) return;
    // A holder made for a turned collider goes as a whole, but the part's own object has to stay.
    Object& holder = m_generatedCollider->Owner();
    &holder == &Owner() ? m_generatedCollider->DestroyNow() : holder.DestroyNow();
}

void BodyPart::ConnectToParent() {
    // A second call builds nothing and leaves the snapshots alone; it only passes the strength on
    // again.
    if (m_joint) return SetRagdollPhysicalProperties(m_resistance, m_maxForce);
    // Has to come before the bone is put in its bind pose, or the snapshot would hold that instead
    // of the present pose.
    StorePositionSnapshot();
    StoreRotationSnapshot();

    // The joint's limits count from the bind pose, so it is built in that.
    const Quat presentRotation = bone().LocalRotation();
    bone().SetLocalRotation(initialRotation());
    // The joint connects to the parent's body, which therefore has to exist first. Passing the
    // parent's current mode keeps a simulated parent simulated.
    if (parentPart) parentPart->AddCollider(parentPart->CurrentRigidbodyMode());
    AddCollider(RigidbodyMode::Kinematic);
    if (parentPart) CreateJoint(presentRotation);
    bone().SetLocalRotation(presentRotation);

    // Comes last, so the body stays kinematic while the bone is moved to the bind pose and back. A
    // part without a parent part gets this far too, just without a joint.
    if (auto* body = Owner().Get<physics::Body>()) body->SetKinematic(false);
}

void BodyPart::CreateJoint(Quat targetLocalRotation) {
    physics::Joint& joint = Owner().Add<physics::Joint>();
    m_joint = joint;
    joint.Setup() = {
        .axis = jointAxis, .secondaryAxis = jointSecondaryAxis, .xMin = xMin, .xMax = xMax, .yMax = yMax, .zMax = zMax};
    joint.SetConnectedBody(parentPart->Owner().Get<physics::Body>());
    JointHelpers::SetAllTranslationMotion(joint, physics::Freedom::Locked);
    JointHelpers::SetAllAngularMotion(joint, physics::Freedom::Limited);
    // The bone stands in its bind pose here, while the target is the pose it had before, so the
    // drive pulls towards that one.
    JointHelpers::SetJointTargetRotationUsingLocalRotation(joint, initialRotation(), jointFrameOffset(),
                                                           targetLocalRotation);
    SetRagdollPhysicalProperties(m_resistance, m_maxForce);
}

void BodyPart::StopRigidbody(physics::Body* rigidbody) {
    if (rigidbody) rigidbody->SetVelocity({});
}

}  // namespace wb::game
