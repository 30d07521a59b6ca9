#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/engagement/referrals/ReferralRewardInfoScrollElement.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

enum class PermissionStatus;
struct PlayerProfileInfo;
struct WalletBalanceInfo;

/// The player's referral code and what referrals have earned. A member of the referral programme sees the same page
/// with the programme's words, code, tiers and prize stages.
class ReferAndEarnUI : public SDKUserInterface {
public:
    ReferAndEarnUI() : SDKUserInterface(UserinterfaceType::eReferAndEarnUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void UpdateBalance(const WalletBalanceInfo& inWallet);
    void FetchPlayerDetails();
    void OnPlayerDetailsUpdate(const PlayerProfileInfo* inProfile);
    void ShowWords(bool isSpecial);
    void SetUpReferralScroll(const PlayerProfileInfo& inProfile);
    void ShowReferrals(const PlayerProfileInfo& inProfile);
    void ShowProgramme(const PlayerProfileInfo& inProfile);

    /// Both add their rows and return what those that are reached have paid.
    std::int64_t AddTiers(ui::Rows<ReferralRewardInfoScrollElement>& inRows,
                          const std::vector<ReferralRewards>& inTiers, std::int64_t inReferrals,
                          std::string_view inName, bool isSpecial);
    std::int64_t AddStages(float inCash);
    void ReOrderScrollItemContent(const ui::Rows<ReferralRewardInfoScrollElement>& inTiers);

    void OnClickInviteContacts();
    void OnPermissionCallback(PermissionStatus inStatus);
    void OnClickReferNow();
    void OnClickCopyToClipboard();
    void OnClickWithDrawButton();
    void showCashoutDisabledUI();

    ui::Rows<ReferralRewardInfoScrollElement> mReferralScrollElements;
    ui::Rows<ReferralRewardInfoScrollElement> mSpecialReferralScrollElements;
    ui::Rows<ReferralRewardInfoScrollElement> mSpecialReferralScrollElementsStages;
    Handle<ui::Label> mCode;
    Handle<ui::Button> mWithDrawButton;
    Handle<ui::ScrollView> mList;
};

}  // namespace wb::platform
