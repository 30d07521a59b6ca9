/*
 * Shows a list of rewards and closes with a result that names the occasion. OnInitialize stores
 * the opener's id in mID, and both buttons read it: kNoResultId closes without a result, any other
 * id is sent back.
 */
#include "platform/screens/engagement/rewards/RewardsEarnedUI.h"

#include "platform/ui/Screen.h"
#include "platform/ui/payloads/RewardPayloads.h"

namespace wb::platform {
namespace {

constexpr int kMostRewards = 4;

/// The occasion whose opener wants no result.
constexpr int kNoResultId = 60;

}  // namespace

WB_REGISTER_COMPONENT(RewardsEarnedUI);

void RewardsEarnedUI::Bind(ui::View& view) {
    mRewards = ui::Rows<RewardEarnedDisplay>(view.Item("rewards"));
    view.Button("claim").OnClick(this, &RewardsEarnedUI::OnClickClaimButton);
    view.Button("close").OnClick(this, &RewardsEarnedUI::OnClickCloseButton);
}

// An empty payload changes nothing: the pop-up keeps its rows and the occasion it last had.
void RewardsEarnedUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    if (inData.IsEmpty()) return;
    mRewards.HideAll();
    const auto* data = inData.As<RewardUIData>();
    // A payload of another type clears the rows and asks for no result, but leaves the texts
    // alone.
    mID = data ? data->ID() : kNoResultId;
    if (!data) return;

    const ui::View view = GetView();
    view.Label("header").SetText(data->LocalizedHeader());
    view.Label("description").SetText(data->LocalizedDescription());
    view.Label("claim").SetText(data->LocalizedBtnText());
    for (const RewardItemData& reward : data->Rewards()) {
        // Rewards beyond the fourth are not shown.
        if (mRewards.Count() == kMostRewards) break;
        mRewards.Next().Initialize(reward.RewardType(), reward.RewardAmount(), reward.RewardName());
    }
}

void RewardsEarnedUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    inDisplayCompleteCallback();
    Sounds().PlaySFX(SDKAudioClipType::eReward);
}

void RewardsEarnedUI::OnClickClaimButton() {
    PlayTap();
    // Without a result to give, the claim is not reported as an event either.
    if (mID == kNoResultId) return CloseWith();
    CloseWith(RewardEarnedFeedback{.mIsClaimed = true, .mID = mID});
    Events().OnClaimInstallBonus();
}

void RewardsEarnedUI::OnClickCloseButton() {
    PlayBack();
    // The id goes back without mIsClaimed being set, which tells closing from claiming.
    CloseWith(mID == kNoResultId ? Payload() : RewardEarnedFeedback{.mID = mID});
}

}  // namespace wb::platform
