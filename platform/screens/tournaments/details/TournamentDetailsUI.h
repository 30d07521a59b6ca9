#pragma once

#include <optional>

#include "platform/screens/tournaments/TournamentState.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class NewChatBadge;
class TicketShortageUI;
class TournamentTabs;

/// One tournament as the server has it now, and the one thing that the player can do about it.
/// Opened with a `DataHolder` or a `TournamentDetailUIFromNotification`; closes with the last record received.
class TournamentDetailsUI : public SDKUserInterface {
public:
    TournamentDetailsUI() : SDKUserInterface(UserinterfaceType::eTournamentDetailsUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnResume() override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override;

    void ShowGame();
    void GetTournamentDetails();
    void OnTournamentDetails(RequestStatus inStatus, const TournamentsDetails* inReply);
    void EnableLoading(bool inEnable);
    void UpdateDetails();
    void ShowStatus(const TournamentState& inState);
    void ShowBonusLine(const TournamentState& inState);
    void IntroduceMegaTournaments();

    void OnClickRegister();
    void OnClickPlay();
    void OnClickChatButton();

    DataHolder mReceivedData;
    std::optional<TournamentBasicDetails> mCurTournament;
    Countdown mCountdown{Countdown::Trailing{}};
    RemotePicture mGameIcon;
    Handle<TournamentTabs> mTabs;
    Handle<TicketShortageUI> mTicketShortageUI;
    Handle<NewChatBadge> mNewChatBadge;
    Handle<ui::Button> mChatButton;
    Handle<ui::Widget> mLoadingPanel;
};

}  // namespace wb::platform
