#include "game/legacy/AdsInterface.h"

#include "engine/core/Time.h"

namespace wb::game {

WB_REGISTER_COMPONENT(AdsInterface);
WB_REGISTER_COMPONENT(AdLoadIndicator);
WB_REGISTER_COMPONENT(SonyReward);

void AdsInterface::OnCreated() {
    SharedService::OnCreated();
    Owner().KeepAcrossScenes();
}

Routine AdsInterface::ShowInterstitial(float delay) {
    co_await WaitSeconds(delay);
    co_await NextFrame();
}

void AdLoadIndicator::OnFrame() {
    constexpr float kDegreesPerSecond = 200;
    // About the world's backward axis, whatever way the indicator itself is turned.
    Owner().SetRotation(AngleAxis(kDegreesPerSecond * Time::Delta(), -kForward) * Owner().Rotation());
}

}  // namespace wb::game
