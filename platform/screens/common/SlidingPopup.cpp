#include "platform/screens/common/SlidingPopup.h"

#include "engine/ui/Tweens.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kSlideSeconds = 0.5f;

Vec2 BelowTheScreen() {
    return {0, -Host().MainSDKRect().y};
}

}  // namespace

void RaiseSheet(ui::Widget& inPanel, std::function<void()> inOnRaised) {
    ui::KillTweens(inPanel);
    inPanel.SetOffset({0, -1000});
    ui::Move(inPanel, {}, 0.3f).With(tween::Ease::Linear).OnComplete(std::move(inOnRaised));
}

void SlidingPopup::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    // A slide-out that is still running would hide it again.
    ui::KillTweens(MainPanel());
    GetCanvas().SetTakesInput(true);
    MainPanel().SetOffset(BelowTheScreen());
    ui::Move(MainPanel(), {}, kSlideSeconds)
        .With(tween::Ease::OutQuint)
        .OnComplete(std::move(inDisplayCompleteCallback));
}

void SlidingPopup::OnHide() {
    ui::KillTweens(MainPanel());
    GetCanvas().SetTakesInput(false);
    ui::Move(MainPanel(), BelowTheScreen(), kSlideSeconds).With(tween::Ease::InQuint).Unscaled().OnComplete([this] {
        SDKUserInterface::OnHide();
    });
}

}  // namespace wb::platform
