/*
 * Maps a tween's progress to its eased value. Out and InOut call Eased back with the matching In
 * kind and mirror that curve, so an In formula also shapes its Out and InOut kinds.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace wb::tween {
namespace {

float Out(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

// The halves meet at 0.5. With InQuad, 0.75 gives 1 - Eased(InQuad, 0.5) / 2, which is 1 - 0.25 /
// 2 = 0.875.
float InOut(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end
    // InExpo's formula gives 2^-10 at 0, not 0, so both ends are fixed here, for t beyond them as
    // well.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Out(Ease::InCubic, t);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return Out(Ease::InQuint, t);
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return Out(Ease::InExpo, t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return Out(Ease::InBack, t);
        case Ease::InOutBack: return InOut(Ease::InBack, t);
    }
    return t;
}

}  // namespace wb::tween
