/*
 * Moves a list by whole rows from two buttons and, if asked to, settles it on the nearest row.
 * Both go through GlideTo, which plays one tween at a time. Follow has to come before SnapToRows,
 * which subscribes to the drag events of the followed list.
 */
#include "game/menus/framework/ScrollStepper.h"

namespace wb::game {
namespace {

constexpr float kEndMargin = 10;  // this close counts as at the end
constexpr float kStepSeconds = 0.35f;

}  // namespace

void ScrollStepper::Bind(ui::View& view) {
    m_buttonUp = view.Button("up").OnClick(this, &ScrollStepper::OnClickButtonUp);
    m_buttonDown = view.Button("down").OnClick(this, &ScrollStepper::OnClickButtonDown);
}

void ScrollStepper::Follow(ui::ScrollView& list) {
    // A glide that is still playing belongs to the earlier list and would make GlideTo ignore
    // requests for the new one.
    m_step.Kill();
    m_panel = list;
    list.ScrollToTop();
}

void ScrollStepper::SnapToRows() {
    m_snaps = true;
    m_panel->DragStarted.Add(this, [this] {
        // Otherwise the glide would go on setting the position against the player's drag.
        m_step.Kill();
        m_isDragged = true;
    });
    m_panel->DragEnded.Add(this, [this] { m_isDragged = false; });
}

void ScrollStepper::OnFrame() {
    if (!m_panel) return;
    const float scrolled = m_panel->Scrolled().y;
    m_buttonUp->SetVisible(scrolled < m_panel->ScrollRange().y - kEndMargin);
    m_buttonDown->SetVisible(scrolled > kEndMargin);

    // At rest means the same position as in the last frame, with no drag going on; a list held
    // still by a finger does not count.
    const bool isAtRest = std::exchange(m_lastScrolled, scrolled) == scrolled && !m_isDragged;
    // With a pitch of 160, a position of 250 is 1.56 rows, which rounds to 2 and gives 320.
    const float nearestRow = std::round(scrolled / m_rowPitch) * m_rowPitch;
    if (m_snaps && isAtRest && std::abs(nearestRow - scrolled) > 1) GlideTo(nearestRow);
}

void ScrollStepper::Step(int rows) {
    if (m_panel) GlideTo(m_panel->Scrolled().y + m_rowPitch * static_cast<float>(rows));
}

void ScrollStepper::GlideTo(float scrolled) {
    // A click during a glide is dropped, not queued.
    if (m_step.IsPlaying()) return;
    const float from = m_panel->Scrolled().y;
    const float to = std::clamp(scrolled, 0.f, m_panel->ScrollRange().y);
    m_step = tween::Value(*m_panel, from, to, kStepSeconds, [list = m_panel](float y) { list->SetScrolled({0, y}); });
    m_step.With(tween::Ease::OutCubic);
}

}  // namespace wb::game
