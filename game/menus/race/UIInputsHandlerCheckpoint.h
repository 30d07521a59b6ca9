#pragma once

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"

namespace wb::game {

class RepeatButton;

/// The on-screen controls of the check-point race. The steering buttons show only when touch control is chosen.
class UIInputsHandlerCheckpoint : public ui::Controller {
public:
    /// -1 for left, which wins over right, 1 for right, else 0.
    static float steerValue();

private:
    void Bind(ui::View& view) override;
    void OnStart() override;

    Handle<RepeatButton> repeatBtn_SteerLeft;
    Handle<RepeatButton> repeatBtn_SteerRight;
};

/// Blinks the controls when they appear, to draw the eye.
class UIInputsBlinkHandler : public Component {
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Blink();

    tween::Reversible tweenAlpha_UIInputs;
};

}  // namespace wb::game
