#pragma once

#include "engine/ui/Controls.h"

namespace wb::game {

/// Tells whether the button that it is on is held down: `view.Attach<RepeatButton>("throttle")`.
class RepeatButton final : public Component {
public:
    bool IsPressed() const { return m_isPressed; }
    void OnPress(bool isPressed) { m_isPressed = isPressed; }
    void Reset() { m_isPressed = false; }

private:
    void OnCreated() override {
        if (auto* button = Owner().Get<ui::Button>()) button->Pressed.Add(this, &RepeatButton::OnPress);
    }
    void OnEnabled() override { Reset(); }

    bool m_isPressed = false;
};

}  // namespace wb::game
