/*
 * Draws attention to objects by a short punch of their scale or by switching them off and on. The
 * throbs are tweens that are completed when the object is hidden; the blink counts frame time
 * itself.
 */
#include "game/menus/widgets/Pulses.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace wb::game {
namespace {

void Throb(Object& object) {
    tween::PunchScale(object, {0.19f, 0.19f, 0}, 0.7f);
}

// Completing puts the scale back; a throb that was cut short would otherwise stay.
void StopThrobbing(Object& object) {
    tween::Kill(object, /*complete*/ true);
}

}  // namespace

WB_REGISTER_COMPONENT(TweenGO);
WB_REGISTER_COMPONENT(RepeatTweenGO);
WB_REGISTER_COMPONENT(blinkingButton);

void TweenGO::OnEnabled() {
    Throb(Owner());
}

void TweenGO::OnDisabled() {
    StopThrobbing(Owner());
}

void RepeatTweenGO::OnEnabled() {
    // A throb lasts 0.7 seconds, so it is over before the next one begins.
    CallRepeating("Throb", 1, 1, [this] { Throb(Owner()); });
}

void RepeatTweenGO::OnDisabled() {
    // Killing the tween ends only the throb under way; without this the repeating call would start
    // another.
    CancelAllCalls();
    StopThrobbing(Owner());
}

void blinkingButton::Configure(Fields& field) {
    field("m_Objective", m_Objective);
    field("m_checkBox", m_checkBox);
    field("m_duration", m_duration);
}

void blinkingButton::OnFrame() {
    constexpr int kBlinks = 3;
    m_time += Time::Delta();
    // Time also counts while the check mark is hidden, so the first blink may come as soon as it
    // shows.
    if (m_time <= m_duration || !m_checkBox || !m_checkBox->IsVisible()) return;

    // With 0.3 seconds: dark once the time passes 0.6, which restarts it, shown again past 0.3,
    // dark again past 0.6. After the third the count stops it.
    const bool goesDark = m_time > 2 * m_duration && m_count < kBlinks;
    m_Objective->SetActive(!goesDark);
    if (goesDark) {
        m_time = 0;
        ++m_count;
    }
}

}  // namespace wb::game
