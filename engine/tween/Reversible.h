#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace wb::tween {

/// A motion that its owner keeps as a member, to play either way from wherever it stands, in unscaled time.
///     mFade.Set(0.5f, [this](float t) { mPanel.SetAlpha(t); });
///     mFade.PlayForward();
class Reversible : public Tracked {
public:
    Reversible() = default;
    Reversible(const Reversible&) = delete;
    Reversible& operator=(const Reversible&) = delete;

    void Set(float seconds, Motion motion, Ease ease = Ease::Linear);
    float Duration() const { return mSeconds; }
    void SetDuration(float seconds) { mSeconds = seconds; }

    /// Called whenever it reaches the end that it was played towards; replaces the earlier callback.
    void OnFinished(std::function<void()> call) { mOnFinished = std::move(call); }

    void PlayForward() { PlayTo(1); }
    void PlayBackward() { PlayTo(0); }
    void Stop() { mPlaying.Kill(); }

    /// Stops and jumps to the start.
    void Rewind();
    bool IsPlaying() const { return mPlaying.IsPlaying(); }

private:
    void PlayTo(float end);
    void Show(float fraction);

    Motion mMotion;
    std::function<void()> mOnFinished;
    Tween mPlaying;
    Ease mEase = Ease::Linear;
    float mSeconds = 1;
    float mFraction = 0;
};

}  // namespace wb::tween
