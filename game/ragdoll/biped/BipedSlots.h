#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/ragdoll/parts/BodyPartChain.h"

namespace wb::game {

/// A human-shaped character's body parts, by name.
struct BipedSlots {
    Handle<BodyPart> pelvis;
    Handle<BodyPart> leftHip, leftLowerLeg, leftFoot, leftToe;
    Handle<BodyPart> rightHip, rightLowerLeg, rightFoot, rightToe;
    BodyPartChain spine = BodyPartChain::GetDefaultSpineChain();
    Handle<BodyPart> leftCollar, leftUpperArm, leftForearm, leftHand;
    Handle<BodyPart> rightCollar, rightUpperArm, rightForearm, rightHand;
    BodyPartChain neck = BodyPartChain::GetDefaultNeckChain();
    Handle<BodyPart> head;
};

using PartSlot = Handle<BodyPart> BipedSlots::*;
using ChainSlot = BodyPartChain BipedSlots::*;

enum class DefinitionRequirement { Mandatory = 0, Optional = 1 };

struct MassPercentageAttribute {
    float percentage = 0;             // of the whole body, as a fraction
    std::string_view redistributeTo;  // the slot that takes the share when this one is empty

    /// Of a chain, its last entry. Null when that is empty, or the chain has none.
    BodyPart* GetPartToRedistributeTo(const BipedSlots& biped) const;
};

/// The centre of mass lies that fraction of the way to the child's bone.
struct CenterOfMassDistributionAttribute {
    float parameter = 0;
    PartSlot childPartName = nullptr;

    BodyPart* GetChildPart(const BipedSlots& biped) const { return biped.*childPartName; }
};

/// The limits about the primary axis shift by the rest pose's bend towards the child, as at a knee.
struct RequireXLimitCalculationAttribute {
    PartSlot childName = nullptr;
};

/// What the kit knows about one slot of a typical human body. It holds a part or a chain.
struct SlotDescriptor {
    std::string_view name;
    PartSlot part = nullptr;
    ChainSlot chain = nullptr;
    DefinitionRequirement requirement{};
    ShapeType shapeType{};
    JointLimits jointLimits;  // of a chain, its total
    MassPercentageAttribute mass;
    std::optional<CenterOfMassDistributionAttribute> centerOfMass;
    std::optional<RequireXLimitCalculationAttribute> xLimit;
    bool isNonfunctional = false;  // gets neither collider nor body, and rides on its parent

    bool IsMandatory() const { return requirement == DefinitionRequirement::Mandatory; }
    bool IsFilled(const BipedSlots& biped) const { return part ? biped.*part != nullptr : (biped.*chain).isValid(); }

    /// Without the empty entries.
    BodyPart::Parts PartsOf(const BipedSlots& biped) const;

    /// Sets the centre of mass that `centerOfMass` asks for, nothing without it: a part's lies that fraction of the way
    /// from its bone to the child's bone; each entry of a chain's lies that fraction of the way to the next entry's
    /// bone, and the last entry's to the child's (the chain's terminal part when no child is named). A part without a
    /// bone to aim at keeps its own.
    void AssignCenterOfMass(const BipedSlots& biped) const;
};

/// The twenty slots, in the order of every walk over a biped.
const std::array<SlotDescriptor, 20>& bodyPartAndChainFields();

}  // namespace wb::game
