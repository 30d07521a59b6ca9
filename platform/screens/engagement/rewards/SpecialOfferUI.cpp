/*
 * Shows the offer behind a link, or a message that it is gone or was already taken. OnInitialize
 * picks one of the two from the payload's status, ShowMessage switches the view between claim and
 * ok, and DisplayRewards fills the rows for an offer whose status is eOk. Its claim button only
 * closes the screen.
 */
#include "platform/screens/engagement/rewards/SpecialOfferUI.h"

#include "platform/client/features/wallet/ReferralRecords.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr int kMostRewards = 3;

/// The server may send a key or the text itself.
std::string Translated(const std::string& inKeyOrText) {
    // A text that is no known key comes back unchanged, so a key without a translation shows as
    // the key itself.
    return HasLocalizedString(inKeyOrText) ? GetLocalizedString(inKeyOrText) : inKeyOrText;
}

}  // namespace

WB_REGISTER_COMPONENT(SpecialOfferUI);

void SpecialOfferUI::Bind(ui::View& view) {
    m_RewardsUI = ui::Rows<RewardEarnedDisplay>(view.Item("rewards"));
    view.Button("claim").OnClick(this, &SpecialOfferUI::OnClickClaim);
    view.Button("ok").OnClick(this, &SpecialOfferUI::OnBackButtonPressed);
    view.Button("close").OnClick(this, &SpecialOfferUI::OnBackButtonPressed);
}

void SpecialOfferUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    m_RewardsUI.HideAll();
    const auto* offer = inData.As<SpecialOfferServerResponse>();
    // An absent or foreign payload counts as an expired offer; the null test has to come before
    // Status().
    if (!offer || offer->Status() == ServerStatusCode::eNotFound) {
        return ShowMessage("offer_expired_header", "offer_expired_desc", false);
    }
    if (offer->Status() == ServerStatusCode::eAlreadyRegistered) {
        return ShowMessage("already_availed_header", "already_availed_desc", false);
    }
    ShowMessage(offer->Title(), offer->Description(), true);
    if (offer->Status() == ServerStatusCode::eOk && offer->OfferRewards()) DisplayRewards(*offer->OfferRewards());
}

void SpecialOfferUI::ShowMessage(const std::string& inHeader, const std::string& inDescription, bool inClaimable) {
    const ui::View view = GetView();
    view.Label("header").SetText(Translated(inHeader));
    view.Label("description").SetText(Translated(inDescription));
    view.Root().Set("claimable", inClaimable);
    view.Item("rewards").SetVisible(inClaimable);
    view.Item("claim").SetVisible(inClaimable);
    view.Item("ok").SetVisible(!inClaimable);
}

void SpecialOfferUI::DisplayRewards(const std::vector<SpecialOfferRewards>& inRewards) {
    // Sounds once for the whole list, not once per reward.
    Sounds().PlaySFX(SDKAudioClipType::eReward);
    for (const SpecialOfferRewards& reward : inRewards) {
        // The limit is tested before a row is taken: of five rewards the first three get rows and
        // the last two are left out.
        if (m_RewardsUI.Count() == kMostRewards) break;
        m_RewardsUI.Next().Initialize(reward.RewardType(), reward.Count(),
                                      GetNameFromVirtualCurrency(reward.RewardType()));
    }
}

void SpecialOfferUI::OnClickClaim() {
    PlayTap();
    CloseWith();
}

}  // namespace wb::platform
