#include "common/widgets/ButtonLongPress.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"

namespace wb {

void ButtonLongPress::OnCreated() {
    const Handle<ui::Button> button = Owner().Get<ui::Button>();
    button->Pressed.Add(this, [this](bool isDown) { isDown ? OnPointerDown() : OnPointerUp(); });
    button->Exited.Add(this, &ButtonLongPress::Stop);
}

void ButtonLongPress::OnFrame() {
    time += Time::Delta();
}

void ButtonLongPress::OnPointerDown() {
    constexpr float kRepeatSeconds = 0.1f;
    log::Info("OnClick");
    CallLater("ResetTime", holdTime - 0.01f, [this] { time = 0; });
    CallRepeating("LongPress", holdTime, kRepeatSeconds, [this] {
        log::Info("pointer press time : {}", time);
        PointerLongPressEvent.Raise(time);
    });
}

void ButtonLongPress::OnPointerUp() {
    Stop();
    log::Info("pointer up ");
    PointerUpEvent.Raise();
}

void ButtonLongPress::Stop() {
    time = 0;
    CancelAllCalls();
}

}  // namespace wb
