#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/ragdoll/helpers/TransformHelpers.h"

namespace wb::game {

class BodyPart;
class MimicBodyPart;

enum class ShapeType { None = 0, Box = 1, Capsule = 2, Sphere = 3 };
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };
enum class RigidbodyMode { NotKinematic = 0, Kinematic = 1 };
enum class SymmetryMode { Normal = 0, MatchScale = 1 };
enum class AxisAlignmentMode { None = 0, Cardinal = 1 };

enum class EnableRagdollMode {
    Normal = 0,     ///< The bones themselves are simulated.
    Duplicate = 1,  ///< A bare copy of them is, and they follow it.
};

enum class RemoveRagdollMode {
    RemoveCollidersAndRigidbodies = 0,
    RetainColliders = 1,
    RetainCollidersAndRigidbodies = 2
};

/// What a part is built from. Vectors are in its bone's space, limits in degrees.
struct BodyPartSettings {
    float mass = 1;
    bool isCenterOfMassManual = false;
    bool isRigidbody = true;  // a part without a body is never simulated
    bool isCollider = true;
    ShapeType shapeType = ShapeType::None;
    CapsuleDirection capsuleDirection = CapsuleDirection::X;
    Vec3 shapeCenter;
    Vec3 shapeSize{1};  // a box's edges; a capsule's height along its axis and its diameter across; a sphere's diameter
    Quat shapeRotation;
    Vec3 jointAxis = kRight;
    Vec3 jointSecondaryAxis = kUp;
    float xMin = 0, xMax = 0, yMax = 0, zMax = 0;
    Handle<BodyPart> parentPart;
    Handle<BodyPart> oppositePart;

    // The opposite part's axes, mirrored into this part's space.
    Vec3 oppositeRight = kRight, oppositeUp = kUp, oppositeForward = kForward;
};

/// Makes one bone a physical piece of a ragdoll: its collider, its body and the joint to its parent piece.
class BodyPart : public Component, public BodyPartSettings {
public:
    using Parts = std::vector<BodyPart*>;

    static constexpr std::string_view ragdollDuplicateSuffix = " (Ragdoll Duplicate)";
    static constexpr float minimumMass = 0.05f;
    static constexpr float defaultMaxResistance = 15;
    static constexpr float defaultMaxForce = 85;

    void Configure(Fields& field) override;

    Object& bone() const { return Owner(); }
    Quat parentRotation() const { return bone().Parent() ? bone().Parent()->Rotation() : Quat(); }

    /// Where another part's bone lies in this one's space.
    Vec3 LocalPositionOf(const BodyPart& other) const { return bone().PointToLocal(other.bone().Position()); }

    // Poses. A snapshot is local, except for a part without a parent.

    /// The bone's local rotation in the bind pose.
    Quat initialRotation();
    void StoreInitialRotation() { StoreInitialRotation(bone().LocalRotation()); }
    void StoreInitialRotation(Quat localRotation) { m_initialRotation = localRotation; }
    void StorePositionSnapshot();
    void StoreRotationSnapshot();
    void ResetToPositionSnapshot();
    void ResetToRotationSnapshot();

    // Settings.

    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 center) { m_centerOfMass = center; }
    float resistance() const { return m_resistance; }
    float maxForce() const { return m_maxForce; }
    void setResistance(float value) { SetRagdollPhysicalProperties(value, m_maxForce); }
    void setMaxForce(float value) { SetRagdollPhysicalProperties(m_resistance, value); }

    /// The spring and the greatest force of the joint's drive; they act at once on a simulated part.
    void SetRagdollPhysicalProperties(float resistance, float maxForce);
    Quat jointFrameOffset() const;
    void FindParentPart();

    /// Puts the parent part's shape halfway between the two bones.
    void SetParentShapeCenter();
    void SetJointAxesFromWorldVectors(Vec3 axis, Vec3 secondaryAxis);
    /// Along x, y, or z for any other direction.
    void SetCapsuleLength(float length);

    /// Keeps the capsule's height and radius.
    void FlipCapsule(CapsuleDirection toDirection);

    // Symmetry.

    void MatchTo(BodyPart& other, AxisAlignmentMode alignMode);
    Vec3 TransformPointToOpposite(Vec3 point, SymmetryMode scaleMode) const;
    Quat TransformRotationToOpposite(Quat rotation) const;
    void PasteShapeSizeToOpposite(SymmetryMode scaleMode);

    // Physics.

    /// Also gives it its body.
    void AddCollider(RigidbodyMode rigidbodyMode = RigidbodyMode::Kinematic);
    void RemoveCollider();
    void ConnectToParent();
    static void StopRigidbody(physics::Body* rigidbody);

    /// The mode in which `AddCollider` leaves an existing body as it is.
    RigidbodyMode CurrentRigidbodyMode() const;
    physics::Collider* generatedCollider() const { return m_generatedCollider; }
    physics::Joint* joint() const { return m_joint; }
    MimicBodyPart& mimic();

    // Switching this part, and all below it, between animation and physics.

    /// The part that is simulated for this one: itself or its duplicate.
    BodyPart* ragdoll() const { return m_ragdoll; }
    bool isRagdoll() const { return m_ragdoll != nullptr; }
    bool canRagdollBeDisabledOnSelf() const { return isRagdoll() && !(parentPart && parentPart->isRagdoll()); }
    BodyPart* topMostRagdollParent();

    /// Returns the parts from this one down, and in `ragdollHierarchy` the bones that are simulated. Both are empty
    /// when it has no body or is a ragdoll in place already.
    Parts EnableRagdoll(Hierarchy& ragdollHierarchy, float resistance, float maxForce, EnableRagdollMode ragdollMode,
                        bool overridePhysicalProperties);
    Parts EnableRagdoll(Hierarchy& ragdollHierarchy, EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate);
    Parts EnableRagdoll(EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate);

    /// The resistance takes no default: a call with the hierarchy alone means the form without forces.
    [[deprecated("Specify resistance and max force on body parts themselves.")]] Parts EnableRagdoll(
        Hierarchy& ragdollHierarchy, float resistance, float maxForce = defaultMaxForce,
        EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate);
    [[deprecated("Specify resistance and max force on body parts themselves.")]] Parts EnableRagdoll(
        float resistance, float maxForce, EnableRagdollMode ragdollMode = EnableRagdollMode::Duplicate);

    /// False when its parent is a ragdoll too: only the top of a chain may be switched off.
    bool DisableRagdoll(RemoveRagdollMode removeMode);

    /// Gives the bones of `destination` copies of the parts on the bones of `source`, index by index.
    static void CopyBodyPartComponentsInHierarchy(const Hierarchy& source, const Hierarchy& destination);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void CreateCollider();
    void CreateJoint(Quat targetLocalRotation);
    void TakeOppositeAxes(const BodyPart& other, Vec3 planeNormal, AxisAlignmentMode alignMode);

    Hierarchy CreateRagdollDuplicate();
    void FollowDuplicate(BodyPart& duplicate);
    static void DestroyRagdollDuplicate(const Parts& parts);
    static BodyPart& CreateDuplicateBodyPart(BodyPart& source, Object& destination);
    static BodyPart* CopyBodyPartFieldValue(BodyPart* value, const Hierarchy& source, const Hierarchy& destination);

    Quat m_initialRotation{0, 0, 0, 0};  // all zero until taken
    Vec3 positionSnapshot;
    Quat rotationSnapshot;
    Vec3 m_centerOfMass;
    float m_resistance = defaultMaxResistance;
    float m_maxForce = defaultMaxForce;
    Handle<physics::Collider> m_generatedCollider;
    Handle<physics::Joint> m_joint;
    Handle<MimicBodyPart> m_mimic;
    Handle<BodyPart> m_ragdoll;
};

}  // namespace wb::game
