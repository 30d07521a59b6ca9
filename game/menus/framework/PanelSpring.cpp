/*
 * Eases a list towards a clamped target, a share of the remaining way each frame, and puts it
 * exactly there once it is within half a unit.
 */
#include "game/menus/framework/PanelSpring.h"

#include <algorithm>
#include <cmath>

namespace wb::game {
namespace {

constexpr float kStrength = 10;       // per second
constexpr float kCloseEnough = 0.5f;  // units

}  // namespace

void PanelSpring::MoveTo(ui::ScrollView& list, float scrolled) {
    m_target = std::clamp(scrolled, 0.f, list.ScrollRange().y);
    m_isMoving = true;
}

void PanelSpring::Update(ui::ScrollView& list, float seconds) {
    if (!m_isMoving) return;
    const float y = list.Scrolled().y;
    // The exponential makes the motion independent of the frame rate: a tenth of a second covers
    // about 63 percent of the remaining way, in one frame or in ten.
    const float next = y + (m_target - y) * (1 - std::exp(-kStrength * seconds));
    m_isMoving = std::abs(m_target - next) > kCloseEnough;
    list.SetScrolled({0, m_isMoving ? next : m_target});
}

}  // namespace wb::game
