#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/View.h"

namespace wb::game {

/// Binds a `ScrollSteps` item: two buttons that move a list by one row, each shown while it has somewhere to go.
/// They are named after the way that the rows move, so "up" leads on to later ones.
class ScrollStepper final : public ui::Controller {
public:
    explicit ScrollStepper(float rowPitch = 160) : m_rowPitch(rowPitch) {}

    /// Takes over that list, and puts it at its start.
    void Follow(ui::ScrollView& list);
    /// From now on the list that it follows settles on a whole row once it has come to rest.
    void SnapToRows();

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    void OnClickButtonUp() { Step(1); }
    void OnClickButtonDown() { Step(-1); }
    void Step(int rows);
    void GlideTo(float scrolled);

    float m_rowPitch;
    Handle<ui::ScrollView> m_panel;
    Handle<ui::Button> m_buttonUp;
    Handle<ui::Button> m_buttonDown;
    tween::Tween m_step;
    bool m_snaps = false;
    bool m_isDragged = false;
    float m_lastScrolled = 0;
};

}  // namespace wb::game
