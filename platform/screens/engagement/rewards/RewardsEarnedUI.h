#pragma once

#include "engine/ui/Rows.h"
#include "platform/screens/engagement/rewards/RewardEarnedDisplay.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Tells the player what was just earned. What a claim means is the business of the screen below.
class RewardsEarnedUI : public SDKUserInterface {
public:
    RewardsEarnedUI() : SDKUserInterface(UserinterfaceType::eRewardUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override { OnClickCloseButton(); }
    void OnClickClaimButton();
    void OnClickCloseButton();

    ui::Rows<RewardEarnedDisplay> mRewards;
    int mID = 60;  // the opener's; until one is given, the one that asks for no result
};

}  // namespace wb::platform
