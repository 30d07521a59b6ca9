#pragma once

#include "engine/anim/Poser.h"

namespace wb::game {

/// The parameters that drive the rider's poses.
class AnimHashIDs : public Component {
public:
    const anim::ParameterId directionFloat = anim::Parameter("direction");
    const anim::ParameterId speedFloat = anim::Parameter("speed");
    const anim::ParameterId isJumpingBool = anim::Parameter("IsJumping");
};

}  // namespace wb::game
