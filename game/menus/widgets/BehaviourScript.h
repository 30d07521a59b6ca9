#pragma once

#include "engine/ui/Widget.h"
#include "platform/ui/host/Sounds.h"

namespace wb::game {

/// Each time its widget is shown: plays the platform's tap and gives the widget the size of a tall, thin bar.
class BehaviourScript final : public Component {
    void OnEnabled() override {
        platform::PlayTap();
        StartRoutine(Resize());
    }

    Routine Resize() {
        co_await EndOfFrame();
        const Handle<ui::Widget> widget = Owner().Get<ui::Widget>();
        widget->SetWidth(24);
        widget->SetHeight(719);
    }
};

}  // namespace wb::game
