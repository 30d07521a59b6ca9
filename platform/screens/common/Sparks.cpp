/*
 * Drives two endless tween effects: sparks that pulse between two scales, and rays that open once
 * and keep turning. Both are stopped before they start, so repeated calls do not pile tweens on
 * one object.
 */
#include "platform/screens/common/Sparks.h"

#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"

namespace wb::platform {
namespace {

constexpr float kSparkSeconds = 1;
constexpr float kLongestSparkDelay = 4;  // seconds
constexpr float kRaysOpeningSeconds = 0.66f;
constexpr float kRaysTurnSeconds = 16;

}  // namespace

void StartSparks(ui::Widget& inSparks, float inFrom, float inTo) {
    StopSparks(inSparks);
    inSparks.Show();
    for (Object* spark : inSparks.Owner().Children()) {
        spark->SetLocalScale(Vec3(inFrom));
        // One way takes a second, so there and back takes two; the random delay of up to four
        // seconds keeps the sparks out of step.
        tween::Scale(*spark, Vec3(inTo), kSparkSeconds)
            .After(Random::Shared().Float(0, kLongestSparkDelay))
            .Loops(tween::kForever, tween::Looping::BackAndForth);
    }
}

void StopSparks(ui::Widget& inSparks) {
    inSparks.Hide();
    for (Object* spark : inSparks.Owner().Children()) {
        tween::Kill(*spark);
        // A killed tween leaves its spark at whatever scale it had reached.
        spark->SetLocalScale(Vec3(1));
    }
}

void ShowSparks(const ui::View& inView, bool inShow) {
    ui::Widget& rays = inView.Item("rays");
    ui::KillTweens(rays);
    rays.SetScale(1);
    rays.SetVisible(inShow);
    if (!inShow) return StopSparks(inView.Item("sparks"));
    StartSparks(inView.Item("sparks"), 1, 0.5f);
    rays.SetScale(0);
    ui::Scale(rays, 1, kRaysOpeningSeconds);
    // The linear ease keeps the speed even where one full turn ends and the next begins.
    tween::RotateBy(rays.Owner(), {0, 0, -360}, kRaysTurnSeconds).With(tween::Ease::Linear).Loops(tween::kForever);
}

}  // namespace wb::platform
