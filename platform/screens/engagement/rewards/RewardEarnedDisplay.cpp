/*
 * Writes one reward into its row, with the picture looked up by currency; all three parts are
 * overwritten, so RewardsEarnedUI can reuse rows.
 */
#include "platform/screens/engagement/rewards/RewardEarnedDisplay.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

void RewardEarnedDisplay::Initialize(VirtualCurrency inCurrency, double inAmount, const std::string& inName) {
    const ui::View view = GetView();
    view.Image("icon").SetPicture(Host().MirvoUISettings().GetRewardSprite(inCurrency));
    view.Label("amount").SetText(text::ToString(inAmount));
    view.Label("name").SetText(inName);
}

}  // namespace wb::platform
