/*
 * Registers the ad components and defines the one routine, which raises the shared checking flag
 * until the next frame.
 */
#include "game/legacy/AdNetworks.h"

namespace wb::game {

WB_REGISTER_COMPONENT(AdMobiManager);
WB_REGISTER_COMPONENT(AdOnLaunch);
WB_REGISTER_COMPONENT(InMobManager);
WB_REGISTER_COMPONENT(VservManager);
WB_REGISTER_COMPONENT(ChartBoostManager);
WB_REGISTER_COMPONENT(DisplayVServeAd);
WB_REGISTER_COMPONENT(EnableAdDialogue);

Routine AdMobiManager::admobShow() {
    *sIsChecking = true;
    co_await NextFrame();
    *sIsChecking = false;
}

}  // namespace wb::game
