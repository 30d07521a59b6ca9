#pragma once

namespace wb::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuint,
    OutQuint,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
};

/// 0 at 0 and 1 at 1; the "back" kinds leave that range in between.
float Eased(Ease ease, float t);

}  // namespace wb::tween
