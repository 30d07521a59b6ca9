/*
 * Flashes the screen's corners when a health update reports a value that is neither negative nor
 * full. It listens while enabled, and each accepted update restarts the same one-second fade,
 * which hides the corners when it ends.
 */
#include "game/race/hud/BloodDamageEffect.h"

#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kFadeSeconds = 1;

// A flash that starts from nothing, so that a reset vignette does not stay on the screen.
float FlashAlpha(float t) {
    // Rises over the first tenth and falls over the rest: t = 0.05 gives 0.5, and t = 0.55 gives
    // 0.45 / 0.9 = 0.5 again.
    constexpr float kPeak = 0.1f;
    return t < kPeak ? t / kPeak : (1 - t) / (1 - kPeak);
}

}  // namespace

void BloodDamageEffect::Bind(ui::View& view) {
    mCorners = view.Item("corners");
    mFade.Set(kFadeSeconds, [this](float t) { mCorners->SetAlpha(FlashAlpha(t)); });
    mFade.OnFinished([this] { mCorners->Hide(); });
}

void BloodDamageEffect::OnEnabled() {
    mCorners->Hide();
    CS_HealthHandler::OnHealthUpdate.Add(this, &BloodDamageEffect::OnHealthUpdate);
}

void BloodDamageEffect::OnDisabled() {
    mCorners->Hide();
    CS_HealthHandler::OnHealthUpdate.RemoveAll(this);
}

void BloodDamageEffect::OnHealthUpdate(const SaveTable& userInfo) {
    const int health = userInfo["CurrentHealth"].ToInt();
    const float fullHealth = ControlSystem::SharedInstance().GetJetSkiUpgradeCurrentValue(UpgradeType::kUpgradeHealth);
    if (health < 0 || health == text::RoundToInt(fullHealth)) return;
    ResetAllAnimations();
    mFade.PlayForward();
}

void BloodDamageEffect::ResetAllAnimations() {
    // A finished fade has hidden the corners, so they must be shown again for each flash.
    mCorners->Show();
    mFade.Rewind();
}

}  // namespace wb::game
