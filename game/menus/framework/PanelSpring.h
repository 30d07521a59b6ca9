#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// Springs a list's scroll position to a target, a step of its up and down buttons at a time.
class PanelSpring {
public:
    /// A target beyond either end of the list stops there, or the step would never end.
    void MoveTo(ui::ScrollView& list, float scrolled);
    /// Once a frame.
    void Update(ui::ScrollView& list, float seconds);
    bool IsMoving() const { return m_isMoving; }

private:
    float m_target = 0;
    bool m_isMoving = false;
};

}  // namespace wb::game
