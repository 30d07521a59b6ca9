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
    m_step.Kill();
    m_panel = list;
    list.ScrollToTop();
}

void ScrollStepper::OnFrame() {
    if (!m_panel) return;
    const float scrolled = m_panel->Scrolled().y;
    m_buttonUp->SetVisible(scrolled < m_panel->ScrollRange().y - kEndMargin);
    m_buttonDown->SetVisible(scrolled > kEndMargin);
}

void ScrollStepper::Step(int rows) {
    if (!m_panel || m_step.IsPlaying()) return;
    const float from = m_panel->Scrolled().y;
    const float to = std::clamp(from + m_rowPitch * static_cast<float>(rows), 0.f, m_panel->ScrollRange().y);
    m_step = tween::Value(*m_panel, from, to, kStepSeconds, [list = m_panel](float y) { list->SetScrolled({0, y}); });
    m_step.With(tween::Ease::OutCubic);
}

}  // namespace wb::game
