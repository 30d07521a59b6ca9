#pragma once

#include <array>

#include "game/ragdoll/biped/BipedSlots.h"

namespace wb::game {

/// One side of a biped that has its minimum definition. Only the collar and the toe may be missing.
struct Limbs {
    BodyPart *collar, *upperArm, *forearm, *hand;
    BodyPart *hip, *lowerLeg, *foot, *toe;

    /// Left, then right.
    static std::array<Limbs, 2> Of(const BipedSlots& b) {
        return {Limbs{b.leftCollar, b.leftUpperArm, b.leftForearm, b.leftHand, b.leftHip, b.leftLowerLeg, b.leftFoot,
                      b.leftToe},
                Limbs{b.rightCollar, b.rightUpperArm, b.rightForearm, b.rightHand, b.rightHip, b.rightLowerLeg,
                      b.rightFoot, b.rightToe}};
    }
};

/// From one part's bone to another's, in world space.
inline Vec3 Between(const BodyPart& from, const BodyPart& to) {
    return to.bone().Position() - from.bone().Position();
}

}  // namespace wb::game
