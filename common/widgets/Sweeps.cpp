#include "common/widgets/Sweeps.h"

namespace wb {

void Sweep::OnEnabled() {
    mPanelWidth = 0;
    MoveShine(-1);
    mTween = tween::Value(*this, -1, 1, mTiming.seconds, [this](float val) { MoveShine(val); })
                 .With(tween::Ease::Linear)
                 .PauseEachRound(mTiming.pauseSeconds)
                 .Loops(tween::kForever);
}

void Sweep::MoveShine(float val) {
    if (mPanelWidth == 0) mPanelWidth = Owner().Get<ui::Widget>()->Size().x;
    mHighlight->SetOffset({mTiming.reach * mPanelWidth * val, mHighlight->Offset().y});
}

}  // namespace wb
