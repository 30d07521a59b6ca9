#include "common/widgets/Sweeps.h"

namespace wb {

void Sweep::OnEnabled() {
    mTween.Kill();
    SetPlace(-2, Owner().Get<ui::Widget>()->Size().x);  // well off to the left until the first sweep begins
    SweepAfterPause();
}

// Every round waits where the last one left the highlight, then sweeps it across.
void Sweep::SweepAfterPause() {
    mTween = tween::Value(*this, -1, 1, mTiming.seconds, [this](float val) { MoveShine(val); })
                 .With(tween::Ease::Linear)
                 .After(mTiming.pauseSeconds)
                 .OnComplete([this] { SweepAfterPause(); });
}

// The panel's width of the moment, without forcing a layout in every frame.
void Sweep::MoveShine(float val) {
    SetPlace(mTiming.reach * val, Owner().Get<ui::Widget>()->LaidOutSize().x);
}

void Sweep::SetPlace(float panelWidths, float panelWidth) {
    mHighlight->SetOffset({panelWidths * panelWidth, mHighlight->Offset().y});
}

}  // namespace wb
