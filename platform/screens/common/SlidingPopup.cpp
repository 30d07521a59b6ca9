#include "platform/screens/common/SlidingPopup.h"

#include <cmath>

#include "engine/ui/Tweens.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kSlideSeconds = 0.5f;

float BelowTheScreen() {
    return -Host().MainSDKRect().y;
}

/// Its height on the way goes in whole units, so that its edges stay sharp while it moves.
tween::Tween SlideTo(ui::Widget& inPanel, float inY) {
    Object& panel = inPanel.Owner();
    const auto get = [&panel] { return panel.LocalPosition().y; };
    const auto set = [&panel](float y) {
        Vec3 position = panel.LocalPosition();
        position.y = std::nearbyint(y);  // halves to the even neighbour
        panel.SetLocalPosition(position);
    };
    return tween::To(panel, get, set, inY, kSlideSeconds);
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
    MainPanel().SetOffset({0, BelowTheScreen()});
    SlideTo(MainPanel(), 0).With(tween::Ease::OutQuint).OnComplete(std::move(inDisplayCompleteCallback));
}

void SlidingPopup::OnHide() {
    ui::KillTweens(MainPanel());
    GetCanvas().SetTakesInput(false);
    SlideTo(MainPanel(), BelowTheScreen()).With(tween::Ease::InQuint).Unscaled().OnComplete([this] {
        SDKUserInterface::OnHide();
    });
}

}  // namespace wb::platform
