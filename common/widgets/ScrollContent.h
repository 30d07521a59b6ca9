#pragma once

#include <algorithm>

#include "engine/ui/Widget.h"

namespace wb {

/// On a list whose first child is not one of its rows.
class ScrollContent final : public Component {
public:
    int GetChildCount() const { return std::max(0, Owner().ChildCount() - 1); }
};

/// Slides a panel sideways; for a value tween to drive.
class PanelTweenAnimations final : public Component {
public:
    explicit PanelTweenAnimations(ui::Widget& panel) : m_PanelTransform(panel) {}

    void AnimatePanel(float inValue) { m_PanelTransform->SetOffset({inValue, m_PanelTransform->Offset().y}); }

private:
    Handle<ui::Widget> m_PanelTransform;
};

}  // namespace wb
