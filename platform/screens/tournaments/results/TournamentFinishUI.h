#pragma once

#include <vector>

#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/client/features/wallet/CouponRecords.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

struct PlayerProfileInfo;

/// How a tournament that is over went for the player: rank, score, what was won and the coupons to collect.
/// Opened with a `TournamentHistoryDetail`; closes with a `TournamentFinishUIFeedback`.
class TournamentFinishUI : public SDKUserInterface {
public:
    TournamentFinishUI() : SDKUserInterface(UserinterfaceType::eTournamentEndUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnHide() override;

    void GameDetailUpdate(const BasicGameDetails& inGame);
    void UpdatePlayerInfo(const PlayerProfileInfo* inProfile);
    void ShowOutcome();
    void ShowHeadline(const std::vector<WonReward>& inRewards);
    void OfferCoupons(const std::vector<WonReward>& inRewards);
    void showCouponsCollected(bool inCollected);

    void OnClickHome();
    void OnClickClose();
    void OnClickCollectCoupons();
    void OnClickPrizeBreakup();
    void OnClickLeaderboard();
    /// A result has nowhere to be shared to, so the button does nothing.
    void OnClickShare() {}

    TournamentHistoryDetail mTournamentHistoryDetail;
    CouponRewardDetails mCouponDetails;
    bool mCouponsExistAndClaimed = false;
    RemotePicture mProfilePic;
};

}  // namespace wb::platform
