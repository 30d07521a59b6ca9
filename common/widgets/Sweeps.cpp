#include "common/widgets/Sweeps.h"

namespace wb {

void Sweep::OnEnabled() {
    mTween.Kill();
    SetPlace(-2);  // well off to the left until the first sweep begins
    SweepAfterPause();
}

// Every round waits where the last one left the highlight, then sweeps it across.
void Sweep::SweepAfterPause() {
    mTween = tween::Value(*this, -1, 1, mTiming.seconds, [this](float val) { MoveShine(val); })
                 .With(tween::Ease::Linear)
                 .After(mTiming.pauseSeconds)
                 .OnComplete([this] { SweepAfterPause(); });
}

void Sweep::MoveShine(float val) {
    SetPlace(mTiming.reach * val);
}

void Sweep::SetPlace(float panelWidths) {
    const float panelWidth = Owner().Get<ui::Widget>()->Size().x;
    mHighlight->SetOffset({panelWidths * panelWidth, mHighlight->Offset().y});
}

}  // namespace wb
