// Giving every part of a biped its shape, joint and mass, from the slots' descriptors and the rest pose.

#include "game/ragdoll/biped/ColliderSizes.h"
#include "game/ragdoll/biped/Limbs.h"
#include "game/ragdoll/biped/MimicBiped.h"
#include "game/ragdoll/helpers/VectorHelpers.h"

namespace wb::game {
namespace {

using VectorHelpers::FindNearestCardinalAxis;

// Clears what an earlier characterization left behind. Mass is not touched here; DistributeMass
// sets that to zero itself.
void InitializeDefaultPartProperties(BodyPart& part) {
    part.setCenterOfMass({});
    part.isCollider = part.isRigidbody = part.isCenterOfMassManual = false;
    part.jointAxis = kRight;
    part.jointSecondaryAxis = kUp;
    part.shapeCenter = part.shapeSize = {};
    part.shapeRotation = {};
}

void SetDefaultFunctionalPartPropertyOverrides(BodyPart& part) {
    part.isCollider = part.isRigidbody = true;
}

void InitializeDefaultPartPropertiesBasedOnFunctionality(const Biped& biped) {
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        for (BodyPart* part : slot.PartsOf(biped)) {
            InitializeDefaultPartProperties(*part);
            // Toes are the nonfunctional slots and keep both flags off, as the reset has just left
            // them.
            if (!slot.isNonfunctional) SetDefaultFunctionalPartPropertyOverrides(*part);
        }
    }
}

void MapSymmetry(const Biped& biped, AxisAlignmentMode alignMode) {
    const auto [left, right] = Limbs::Of(biped);
    for (const auto part : {&Limbs::collar, &Limbs::upperArm, &Limbs::forearm, &Limbs::hand, &Limbs::hip,
                            &Limbs::lowerLeg, &Limbs::foot, &Limbs::toe}) {
        // Pairs are matched from the left part to the right one, and a pair with one side missing,
        // such as a single collar, is skipped.
        if (left.*part && right.*part) (left.*part)->MatchTo(*(right.*part), alignMode);
    }
}

void SetParentParts(const Biped& biped) {
    for (BodyPart* part : biped.allParts()) part->FindParentPart();
}

void SetDefaultShapeTypes(const Biped& biped) {
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        for (BodyPart* part : slot.PartsOf(biped)) part->shapeType = slot.shapeType;
    }
}

/// Each capsule points towards its child; of several children, towards the last in slot order.
void SetDefaultCapsuleDirections(const Biped& biped) {
    for (const BodyPart* part : biped.allParts()) {
        if (!part->parentPart) continue;
        // The nearest cardinal axis has one component that is not zero, and its sign does not
        // matter here: a child at (0.02, -0.4, 0.01) gives (0, -1, 0) and so a capsule along Y. A
        // part that is nobody's parent keeps its direction.
        const Vec3 axis = FindNearestCardinalAxis(part->parentPart->LocalPositionOf(*part));
        part->parentPart->capsuleDirection = axis.z != 0   ? CapsuleDirection::Z
                                             : axis.y != 0 ? CapsuleDirection::Y
                                                           : CapsuleDirection::X;
    }
}

void StoreInitialRotations(const Biped& biped) {
    for (BodyPart* part : biped.allParts()) part->StoreInitialRotation();
}

/// `side` is 1 on the left and -1 on the right.
void SetLimbJointAxes(const Limbs& limbs, float side, const Object& body) {
    const auto along = [](const BodyPart* from, const BodyPart* to, Vec3 up) {
        return AxisTripod::FromForwardAndUpVectors(Between(*from, *to), up);
    };
    // Arms are set against the body's forward and legs against its right, directions along which
    // those limbs do not run in a usual rest pose. A reference parallel to the bone would leave
    // the other two axes undetermined.
    const AxisTripod upperArm = along(limbs.upperArm, limbs.forearm, body.Forward());
    const AxisTripod forearm = along(limbs.forearm, limbs.hand, body.Forward());
    // Just the collar and the toe are tested for null in practice; the other parts are used
    // directly, which relies on the minimum definition having been checked.
    if (limbs.collar) limbs.collar->SetJointAxesFromWorldVectors(side * body.Forward(), body.Up());
    limbs.upperArm->SetJointAxesFromWorldVectors(upperArm.left(), upperArm.down());
    limbs.forearm->SetJointAxesFromWorldVectors(forearm.left(), forearm.down());
    // The hand has no further bone to point at, so it borrows the forearm's axes, with `side`
    // turning the signs round for the right arm.
    limbs.hand->SetJointAxesFromWorldVectors(side * forearm.up, side * forearm.left());

    const auto setLeg = [](BodyPart* part, const AxisTripod& axes) {
        if (part) part->SetJointAxesFromWorldVectors(axes.up, axes.left());
    };
    // Foot and toe take their axes from the body and not from their bones, so a missing toe
    // changes nothing for the foot.
    const AxisTripod foot = AxisTripod::FromForwardAndUpVectors(body.Forward(), body.Right());
    setLeg(limbs.hip, along(limbs.hip, limbs.lowerLeg, body.Right()));
    setLeg(limbs.lowerLeg, along(limbs.lowerLeg, limbs.foot, body.Right()));
    setLeg(limbs.foot, foot);
    setLeg(limbs.toe, foot);
}

void SetDefaultJointAxes(const Biped& biped) {
    const Object& body = biped.Owner();
    // The pelvis is not in these runs nor among the limbs, so it keeps the right and up axes from
    // the reset.
    for (const auto& run : {BodyPartChain::Entries{biped.head}, biped.neck.parts, biped.spine.parts}) {
        for (BodyPart* part : run) {
            if (part) part->SetJointAxesFromWorldVectors(-body.Right(), body.Forward());
        }
    }
    const auto [left, right] = Limbs::Of(biped);
    SetLimbJointAxes(left, 1, body);
    SetLimbJointAxes(right, -1, body);
    for (BodyPart* part : biped.allParts()) {
        // Rounds each axis to the part's own nearest cardinal direction: (0.05, 0.99, -0.1)
        // becomes (0, 1, 0).
        part->jointAxis = FindNearestCardinalAxis(part->jointAxis);
        part->jointSecondaryAxis = FindNearestCardinalAxis(part->jointSecondaryAxis);
    }
}

void SetBodyPartChainDefaultJointLimits(BodyPartChain& chain, const JointLimits& jointLimits) {
    // The new distribution has to be in place before it is applied, and it replaces the one the
    // chain had.
    chain.angularLimitDistribution = AngularLimitDistribution{jointLimits};
    chain.ApplyAngularLimitsToJointChain();
}

void SetBodyPartDefaultJointLimits(const Biped& biped, BodyPart& part, const SlotDescriptor& slot) {
    slot.jointLimits.ApplyTo(part);
    if (!slot.xLimit || !part.parentPart) return;
    // The bend is the angle between the parent's bone and this one, zero for a straight limb. With
    // a rest bend of 5, limits of -100 and 0 become -95 and 5. The child is used without a test
    // because feet and hands are mandatory.
    const float restBend = Angle(Between(part, *(biped.*slot.xLimit->childName)), Between(*part.parentPart, part));
    part.xMin += restBend;
    part.xMax += restBend;
}

void SetDefaultJointLimits(Biped& biped) {
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        if (slot.chain) {
            SetBodyPartChainDefaultJointLimits(biped.*slot.chain, slot.jointLimits);
        } else if (BodyPart* part = biped.*slot.part) {
            SetBodyPartDefaultJointLimits(biped, *part, slot);
        }
    }
}

void AssignMassToPartOrChain(const Biped& biped, const SlotDescriptor& slot) {
    // For a biped of 80 kg, a toe's 0.0025 is 0.2 kg. When the toe is missing, that goes to the
    // foot, whose own 1 kg becomes 1.2 kg.
    const float share = slot.mass.percentage * biped.mass;
    if (slot.PartsOf(biped).empty()) {
        // Adds and does not assign, because one heir can receive several shares: the last spine
        // entry may take those of both collars and the neck.
        if (BodyPart* heir = slot.mass.GetPartToRedistributeTo(biped)) heir->mass += share;
    } else if (slot.chain) {
        (biped.*slot.chain).DistributeMassToChainParts(share);
    } else {
        (biped.*slot.part)->mass += share;
    }
}

void AssignCenterOfMassToPartOrChain(const Biped& biped, const SlotDescriptor& slot) {
    slot.AssignCenterOfMass(biped);
}

}  // namespace

void Biped::Characterize(AxisAlignmentMode symmetryAlignmentMode) {
    // Everything below relies on this check, since mandatory parts are used from here on without a
    // test for null.
    if (!satisfiesMinimumDefinition()) throw DefinitionException(*this);
    if (!anim) anim = Owner().GetInChildren<anim::ClipPlayer>();
    if (anim && addCollidersOnStart) anim->SetFollowsPhysics(true);

    // The reset must come first, as it would wipe the shapes, axes and centres of mass that the
    // later steps set.
    InitializeDefaultPartPropertiesBasedOnFunctionality(*this);
    MapSymmetry(*this, symmetryAlignmentMode);
    // Parents must be known before the capsule directions and the joint limits, which both measure
    // from the parent part.
    SetParentParts(*this);
    SetDefaultShapeTypes(*this);
    SetDefaultCapsuleDirections(*this);
    SetDefaultColliderSizeAndCenter(*this);
    StoreInitialRotations(*this);
    SetDefaultJointAxes(*this);
    SetDefaultJointLimits(*this);
    // Comes after the reset, which clears the centres of mass. It can also be called alone, after
    // a change of `mass`, and leaves shapes and joints as they are.
    DistributeMass();

    pelvis->mimic().transformationMode = MimicTransformationMode::WorldPositionAndRotation;
    mimic().SetEnabled(true);
}

void Biped::DistributeMass() {
    // Shares are added, so without this pass a second call would double the masses. It also means
    // that a part whose slot asks for no centre of mass, like the pelvis, ends with a zero one
    // that is not marked manual.
    for (BodyPart* part : allParts()) {
        part->mass = 0;
        part->setCenterOfMass({});
        part->isCenterOfMassManual = false;
    }
    // Table order lets the spine's share be spread over its entries before a missing collar or
    // neck adds to the last of them.
    for (const SlotDescriptor& slot : bodyPartAndChainFields()) {
        AssignMassToPartOrChain(*this, slot);
        AssignCenterOfMassToPartOrChain(*this, slot);
    }
}

}  // namespace wb::game
