/*
 * Holds the table of what a typical human body looks like, slot by slot, and the few lookups that
 * apply a row to a real biped. A row reaches its part or chain through a member pointer, so one
 * table serves every biped and the code that walks it needs no case for each bone. Shapes, joint
 * limits, masses and centres of mass are all taken from these rows when a biped is characterized.
 */
#include "game/ragdoll/biped/BipedSlots.h"

#include <algorithm>

namespace wb::game {

// The mass fractions add up to 1, so a change to one must be balanced in others. The optional
// slots name an heir for their share, and each heir stands earlier in the table: a foot before its
// toe, the spine before the collars and the neck.
const std::array<SlotDescriptor, 20>& bodyPartAndChainFields() {
    using S = BipedSlots;
    using enum DefinitionRequirement;
    using enum ShapeType;
    // A row sets either the part or the chain and leaves the other null; the functions below
    // choose their branch by that.
    static const std::array<SlotDescriptor, 20> kSlots{{
        {"pelvis", &S::pelvis, {}, Mandatory, Sphere, {0, 0, 0, 0}, {0.15f}},
        {"leftHip", &S::leftHip, {}, Mandatory, Capsule, {-40, 100, 30, 45}, {0.103f}, {{0.372f, &S::leftLowerLeg}}},
        {"leftLowerLeg",
         &S::leftLowerLeg,
         {},
         Mandatory,
         Capsule,
         {-100, 0, 1, 1},
         {0.043f},
         {{0.371f, &S::leftFoot}},
         {{&S::leftFoot}}},
        {"leftFoot", &S::leftFoot, {}, Mandatory, Box, {-45, 15, 5, 5}, {0.0125f}},
        {"leftToe", &S::leftToe, {}, Optional, None, {-20, 20, 1, 1}, {0.0025f, "leftFoot"}, {}, {}, true},
        {"rightHip", &S::rightHip, {}, Mandatory, Capsule, {-40, 100, 30, 45}, {0.103f}, {{0.372f, &S::rightLowerLeg}}},
        {"rightLowerLeg",
         &S::rightLowerLeg,
         {},
         Mandatory,
         Capsule,
         {-100, 0, 1, 1},
         {0.043f},
         {{0.371f, &S::rightFoot}},
         {{&S::rightFoot}}},
        {"rightFoot", &S::rightFoot, {}, Mandatory, Box, {-45, 15, 5, 5}, {0.0125f}},
        {"rightToe", &S::rightToe, {}, Optional, None, {-20, 20, 1, 1}, {0.0025f, "rightFoot"}, {}, {}, true},
        {"spine", {}, &S::spine, Mandatory, Sphere, {-40, 120, 40, 60}, {0.325f}},
        {"leftCollar",
         &S::leftCollar,
         {},
         Optional,
         Capsule,
         {0, 20, 15, 0},
         {0.005f, "spine"},
         {{0.5f, &S::leftUpperArm}}},
        {"leftUpperArm",
         &S::leftUpperArm,
         {},
         Mandatory,
         Capsule,
         {-100, 50, 100, 100},
         {0.026f},
         {{0.513f, &S::leftForearm}}},
        {"leftForearm",
         &S::leftForearm,
         {},
         Mandatory,
         Capsule,
         {-100, 0, 1, 1},
         {0.016f},
         {{0.39f, &S::leftHand}},
         {{&S::leftHand}}},
        {"leftHand", &S::leftHand, {}, Mandatory, Box, {-90, 30, 10, 45}, {0.007f}},
        {"rightCollar",
         &S::rightCollar,
         {},
         Optional,
         Capsule,
         {0, 20, 15, 0},
         {0.005f, "spine"},
         {{0.5f, &S::rightUpperArm}}},
        {"rightUpperArm",
         &S::rightUpperArm,
         {},
         Mandatory,
         Capsule,
         {-100, 50, 100, 100},
         {0.026f},
         {{0.513f, &S::rightForearm}}},
        {"rightForearm",
         &S::rightForearm,
         {},
         Mandatory,
         Capsule,
         {-100, 0, 1, 1},
         {0.016f},
         {{0.39f, &S::rightHand}},
         {{&S::rightHand}}},
        {"rightHand", &S::rightHand, {}, Mandatory, Box, {-90, 30, 10, 45}, {0.007f}},
        {"neck", {}, &S::neck, Optional, None, {-2.5f, 2.5f, 2.5f, 2.5f}, {0.022f, "spine"}},
        {"head", &S::head, {}, Mandatory, Sphere, {-5, 10, 15, 10}, {0.073f}},
    }};
    return kSlots;
}

BodyPart::Parts SlotDescriptor::PartsOf(const BipedSlots& biped) const {
    // Works on a copy, so dropping the empty entries leaves the biped's chain as it is.
    BodyPart::Parts parts =
        part ? BodyPart::Parts{biped.*part} : BodyPart::Parts((biped.*chain).parts.begin(), (biped.*chain).parts.end());
    std::erase(parts, nullptr);
    return parts;
}

void SlotDescriptor::AssignCenterOfMass(const BipedSlots& biped) const {
    if (!centerOfMass) return;
    // A null member pointer must not be applied to a biped, hence the test before the child is
    // looked up.
    const BodyPart* child = centerOfMass->childPartName ? centerOfMass->GetChildPart(biped) : nullptr;
    const auto aim = [&](BodyPart* from, const BodyPart* to) {
        if (!from || !to) return;
        from->isCenterOfMassManual = true;
        // With a fraction of 0.372 and the child's bone at (0, -0.4, 0) in this part's space, the
        // centre lands at about (0, -0.149, 0).
        from->setCenterOfMass(centerOfMass->parameter * from->LocalPositionOf(*to));
    };
    if (part) return aim(biped.*part, child);
    const BodyPartChain& entries = biped.*chain;
    for (std::size_t entry = 0; entry < entries.parts.size(); ++entry) {
        const bool isLast = entry + 1 == entries.parts.size();
        // Entries A, B, C aim at B, at C and at the chain's end. An empty entry is skipped, and
        // the one before it then has no bone to aim at.
        aim(entries.parts[entry],
            isLast ? (child ? child : entries.terminalJoint.Get()) : entries.parts[entry + 1].Get());
    }
}

BodyPart* MassPercentageAttribute::GetPartToRedistributeTo(const BipedSlots& biped) const {
    // Matched by the slot's name, so renaming a slot means changing the rows that name it as heir.
    // A row without an heir finds no match and gets null.
    const auto* const slot = std::ranges::find(bodyPartAndChainFields(), redistributeTo, &SlotDescriptor::name);
    if (slot == bodyPartAndChainFields().end()) return nullptr;
    if (slot->part) return biped.*slot->part;
    // A chain's last entry, empty or not; a chain without entries has nobody to take the share.
    const BodyPartChain& chain = biped.*slot->chain;
    return chain.parts.empty() ? nullptr : chain.lastPart();
}

}  // namespace wb::game
