#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace wb {

/// Keeps sweeping an item across the panel that it is on, which should clip.
class Sweep : public Component {
protected:
    struct Timing {
        float seconds;
        float pauseSeconds;      ///< before every sweep
        float reach;             ///< in panel widths to either side
        bool stopsWhenDisabled;  ///< else it runs on until the next enable starts it over
    };

    Sweep(ui::Widget& highlight, Timing timing) : mHighlight(highlight), mTiming(timing) {}

private:
    void OnEnabled() override;
    void OnDisabled() override {
        if (mTiming.stopsWhenDisabled) mTween.Kill();
    }
    void MoveShine(float val);
    void SetPlace(float panelWidths, float panelWidth);
    void SweepAfterPause();

    Handle<ui::Widget> mHighlight;
    Timing mTiming;
    tween::Tween mTween;
};

/// A glint now and then: `view.Attach<ShineEffect>("card", view.Item("shine"))`.
class ShineEffect : public Sweep {
public:
    explicit ShineEffect(ui::Widget& mShine) : Sweep(mShine, {1.6f, 3, 1.25f, false}) {}
};

/// The shimmer of a placeholder while its content loads.
class LoadingEffect : public Sweep {
public:
    explicit LoadingEffect(ui::Widget& mLoader, float mDuration = 2.2f, float mStartDelay = 0)
        : Sweep(mLoader, {mDuration, mStartDelay, 2.25f, true}) {}
};

}  // namespace wb
