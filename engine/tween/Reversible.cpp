/*
 * Plays a Motion towards 0 or 1 from mFraction, which holds the progress before easing, so playing
 * back retraces the same values.
 */
#include "engine/tween/Reversible.h"

#include <cmath>

namespace wb::tween {

void Reversible::Set(float seconds, Motion motion, Ease ease) {
    mSeconds = seconds;
    mMotion = std::move(motion);
    mEase = ease;
}

void Reversible::Rewind() {
    Stop();
    Show(0);
}

void Reversible::PlayTo(float end) {
    Stop();
    Show(mFraction);
    const auto finish = [this] {
        // A copy, because the callback may replace itself.
        if (const auto call = mOnFinished) call();
    };
    // Takes only the share of the time that is left: going back from 0.25 to 0 in a 2-second
    // motion lasts 0.5 seconds.
    mPlaying = Value(*this, mFraction, end, mSeconds * std::abs(end - mFraction), [this](float t) { Show(t); });
    // Linear, because Show already applies mEase.
    mPlaying.With(Ease::Linear).Unscaled().OnComplete(finish);
}

void Reversible::Show(float fraction) {
    mFraction = fraction;
    if (mMotion) mMotion(Eased(mEase, fraction));
}

}  // namespace wb::tween
