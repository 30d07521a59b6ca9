/*
 * Shows health as a row of segments, blinks the row and fades a notice in and out. HealthBar
 * builds the row and colours it from the level it is given, while BlinkHealthBar polls
 * ControlSystem each frame and switches the row's object off and on. The notice runs on delayed
 * calls that schedule each other.
 */
#include "game/race/hud/HealthBar.h"

#include "engine/text/Format.h"
#include "engine/ui/Tweens.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr int kBlinkSteps = 8;
constexpr float kBlinkStepSeconds = 0.1f;
constexpr float kFirstNoticeSeconds = 5;
constexpr int kNoticeFades = 6;

Color SegmentColor(float healthLevel) {
    if (healthLevel > 0.5f) return {1, 1, 1};
    return healthLevel >= 0.3f ? Color{1, 0.92f, 0.016f} : Color{1, 0, 0};
}

}  // namespace

void HealthBar::Bind(ui::View& view) {
    ui::Widget& fill = view.Item("segments");
    view.Template("segment").Fill(fill, BlinkHealthBar::totalHealthBars,
                                  [this](ui::View& segment, int) { m_healthBarItems.emplace_back(segment.Root()); });
    view.Attach<healthbarnotification>("HealthBarNotification");
    view.Attach<BlinkHealthBar>("track", fill.Owner());
}

void HealthBar::SetHealthLevel(float healthLevel) {
    // Rounded up, so that a little health still lights one segment: 14 * 0.05 = 0.7 gives 1, and
    // zero gives none.
    const float shown = std::ceil(static_cast<float>(m_healthBarItems.size()) * healthLevel);
    for (int i = 0; i < std::ssize(m_healthBarItems); ++i) {
        m_healthBarItems[i]->SetVisible(static_cast<float>(i) < shown);
        m_healthBarItems[i]->SetColor(SegmentColor(healthLevel));
    }
}

int BlinkHealthBar::HealthInSegments() {
    // A loss within one segment causes no blink: 53 gives 7.42 and 50 gives 7, both 7 after
    // rounding.
    return text::RoundToInt(ControlSystem::SharedInstance().GetCurrentHealth() / 100.0 * totalHealthBars);
}

void BlinkHealthBar::OnFrame() {
    const int curHealth = HealthInSegments();
    if (std::exchange(oldHealth, curHealth) != curHealth) StartRoutine(Blink());
}

Routine BlinkHealthBar::Blink() {
    for (int step = 0; step <= kBlinkSteps; ++step) {
        // Off on even steps and on at odd ones; step 8 is forced on, so a blink ends with the row
        // visible.
        HealthFillGO->SetActive(step % 2 == 1 || step == kBlinkSteps);
        co_await WaitSeconds(kBlinkStepSeconds);
    }
}

void healthbarnotification::OnStart() {
    CallLater("ShowNotification", kFirstNoticeSeconds, [this] { ShowNotification(); });
}

void healthbarnotification::ShowNotification() {
    // In a lone cycle shows make the count odd and hides make it even, so it ends on the sixth
    // fade, after three of each.
    ++count;
    ui::Fade(*Owner().Get<ui::Widget>(), 1, delay);
    CallLater("HideNotification", delay, [this] { HideNotification(); });
}

void healthbarnotification::HideNotification() {
    ui::Fade(*Owner().Get<ui::Widget>(), 0, delay);
    // Counting up to the last fade, and not round a cycle, lets a cycle started over a running one end too.
    if (++count < kNoticeFades) {
        CallLater("ShowNotification", delay, [this] { ShowNotification(); });
    } else {
        count = 0;
    }
}

}  // namespace wb::game
