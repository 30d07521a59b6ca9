/*
 * Asks the player to confirm an entry fee, sends the registration and reports a successful one.
 * The entry panel raises the confirm and cancel events, and OnClickOK sends the request with a
 * callback that owns a copy of the data. That callback does the reporting itself and passes the
 * answer to OnAnswer through WhileShown, so the screen's part is separate from the bookkeeping.
 */
#include "platform/screens/tournaments/details/EntryConfirmationUI.h"

#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/screens/common/EntryPanel.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

bool IsRegistered(RequestStatus inStatus, const ServerBasicData* inReply) {
    // A player whom the server already has on its list counts as registered, so the screen closes
    // with success instead of staying open.
    return IsOk(inStatus, inReply) || (inStatus == RequestStatus::eSuccess && inReply &&
                                       inReply->Status() == ServerStatusCode::eAlreadyRegistered);
}

void FollowUpRegistration(const TournamentBasicDetails& inTournament) {
    Host().QueueLocalNotificationsForRecentlyRegisteredTournament(inTournament);
    ReportTournamentRegistration(inTournament, PrizePoolText(inTournament));
    // A free entry, or one paid in another currency, claims no referral.
    if (inTournament.EntryType() == VirtualCurrency::eCash && inTournament.EntryCount() > 0) {
        ClaimReferralOnEntry(inTournament.Category(), inTournament.Id(), false);
    }
}

}  // namespace

WB_REGISTER_COMPONENT(EntryConfirmationUI);

void EntryConfirmationUI::Bind(ui::View& view) {
    mPanel = view.Item("entry").Add<EntryPanel>();
    mPanel->Confirmed.Add(this, &EntryConfirmationUI::OnClickOK);
    mPanel->Cancelled.Add(this, &EntryConfirmationUI::OnBackButtonPressed);
}

void EntryConfirmationUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    mData = inData.Or<ConfirmationData>();
    // Both are needed: the data and the details screen as opener. Otherwise ShowPanel hides the
    // panel, and it stays hidden when an overlay closes, as the flag is set only here.
    mCanEnter = inData.As<ConfirmationData>() && fromUI == UserinterfaceType::eTournamentDetailsUI;
    mPanel->EnableLoading(false);
    ShowPanel();
}

void EntryConfirmationUI::ShowPanel() {
    if (!mCanEnter) return mPanel->Hide();
    mPanel->Show({mData.CurrencyType(), mData.Amount(), mData.BonusCashLimit()});
}

void EntryConfirmationUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    ShowPanel();
    // The dialog that has closed may have dropped the registration without an answer, or sent it again.
    mPanel->EnableLoading(SDK().Queue().IsUnderWay(ServerMessageType::eRegisterForTournament));
}

void EntryConfirmationUI::OnBackButtonPressed() {
    PlayBack();
    CloseWith(ConfirmationResultData{false, false, mData.CurrencyType()});
}

void EntryConfirmationUI::OnClickOK() {
    PlayTap();
    mPanel->EnableLoading(true);
    // The fee is paid even when the player has gone back meanwhile, so the reports don't depend on this screen.
    const auto onAnswer = [data = mData, answerScreen = WhileShown(&EntryConfirmationUI::OnAnswer)](
                              RequestStatus status, const ServerBasicData* reply) mutable {
        // Worked out from the answer itself, since OnAnswer may not run and returns nothing to go
        // by.
        const bool isRegistered = IsRegistered(status, reply);
        if (isRegistered) Events().OnSinkCurrency(data.CurrencyType(), data.Amount());
        // OnAnswer may close the screen, so what follows uses the callback's own copy of the data
        // and not mData.
        answerScreen(status, reply);
        if (isRegistered) FollowUpRegistration(data.TournamentDetail());
    };
    SDK().Tournaments().RegisterForTournament(mData.TournamentId(), onAnswer);
}

void EntryConfirmationUI::OnAnswer(RequestStatus inStatus, const ServerBasicData* inReply) {
    // Turned off whatever the answer, so after a failure the panel is still open and the player
    // can confirm again or go back.
    mPanel->EnableLoading(false);
    if (IsRegistered(inStatus, inReply)) {
        // The first flag tells the opener that the player is registered; OnBackButtonPressed sends
        // false in its place.
        CloseWith(ConfirmationResultData{true, false, mData.CurrencyType()});
    } else if (inStatus == RequestStatus::eSuccess && inReply &&
               inReply->Status() == ServerStatusCode::eNoActiveTournamentToRegister) {
        SDK().PlatformUtilities().ShowToastMessage(GetLocalizedString("trn_inactive_toast"), ToastType::eShortTime);
    }
}

}  // namespace wb::platform
