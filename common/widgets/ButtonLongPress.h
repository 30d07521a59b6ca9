#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace wb {

using MyFloatEvent = Event<float>;

/// On a button: repeats an event while it is held.
///     view.Attach<ButtonLongPress>("plus").PointerLongPressEvent.Add(this, &Picker::OnHoldPlus);
class ButtonLongPress final : public Component {
public:
    /// Ten times a second once it has been held for `holdTime`, with the seconds since then.
    MyFloatEvent PointerLongPressEvent;
    Event<> PointerUpEvent;

    float holdTime = 1;  // seconds

private:
    void OnCreated() override;
    void OnDisabled() override { Stop(); }
    void OnFrame() override;
    void OnPointerDown();
    void OnPointerUp();
    void Stop();

    float time = 0;
};

}  // namespace wb
