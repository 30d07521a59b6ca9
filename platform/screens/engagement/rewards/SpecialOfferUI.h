#pragma once

#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/engagement/rewards/RewardEarnedDisplay.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

struct SpecialOfferRewards;

/// The offer behind a link, or why it is gone. The server paid it when it was fetched, so the claim sends nothing.
class SpecialOfferUI : public SDKUserInterface {
public:
    SpecialOfferUI() : SDKUserInterface(UserinterfaceType::eSpecialOfferUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void ShowMessage(const std::string& inHeader, const std::string& inDescription, bool inClaimable);
    void DisplayRewards(const std::vector<SpecialOfferRewards>& inRewards);
    void OnClickClaim();

    ui::Rows<RewardEarnedDisplay> m_RewardsUI;
};

}  // namespace wb::platform
