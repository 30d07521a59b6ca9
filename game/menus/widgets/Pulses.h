#pragma once

#include "engine/ui/Widget.h"

namespace wb::game {

/// Makes its object throb once each time it is shown.
class TweenGO final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Makes its object throb every second.
class RepeatTweenGO final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Blinks an objective three times while its check mark shows, and then leaves it shown.
class blinkingButton final : public Component {
public:
    void Configure(Fields& field) override;

    Handle<Object> m_Objective;
    Handle<ui::Widget> m_checkBox;
    float m_duration = 0.3f;  // seconds, of each half of a blink

private:
    void OnEnabled() override { m_count = 0; }
    void OnFrame() override;

    int m_count = 0;
    float m_time = 0;
};

}  // namespace wb::game
