#pragma once

#include <optional>

#include "platform/client/features/tournaments/LeaderboardRecords.h"
#include "platform/screens/tournaments/parts/PrizeBreakupItem.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// Offers a new player the first tournament for cash. Showing it registers the player; when the server has no such
/// tournament, the offer ends for good on this device.
class FirstCashTournamentUI : public SDKUserInterface {
public:
    FirstCashTournamentUI() : SDKUserInterface(UserinterfaceType::eFirstCashTrnt) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override {}
    void OnHide() override;

    void TournamentDetailFetcher();
    void OnRegistered(std::optional<TournamentBasicDetails> inTournament);
    void UpdateTournamentDetails();
    void UpdateGameDetails();
    Routine WaitAndCheckForFirstCashTournament();
    void RegisterForTournament();
    void PlayFirstCashTournament(const TournamentBasicDetails& inTournament);

    std::optional<TournamentBasicDetails> mTournament;
    ui::Rows<PrizeBreakupItem> mPrizeCells;
    Countdown mCountdown{Countdown::Trailing{}};
    RemotePicture mGameIcon;
    Handle<ui::Widget> mLoadingPanel, mSparks;
    Handle<ui::Button> mPlayButton;
};

}  // namespace wb::platform
