/*
 * Loads one tournament by ID and redraws the screen from the record in the reply. OnInitialize
 * takes the ID from the payload, GetTournamentDetails asks the server, OnTournamentDetails stores
 * the match in mCurTournament, and UpdateDetails draws from it. The end of a countdown and a
 * confirmed registration start the same fetch again. mCurTournament is empty until the first match
 * arrives, and the register, play and chat handlers read it unchecked, so they must not run before
 * then.
 */
#include "platform/screens/tournaments/details/TournamentDetailsUI.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/details/TicketShortageUI.h"
#include "platform/screens/tournaments/details/TournamentTabs.h"
#include "platform/screens/tournaments/parts/NewChatBadge.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/TournamentPayloads.h"

namespace wb::platform {
namespace {

constexpr float kMegaInfoDelay = 0.1f;  // seconds

// From a notification only the two IDs are read, so the game's details are looked up at the host.
// A game it does not know leaves them empty, and ShowGame then writes nothing. Another kind of
// payload yields no holder.
std::optional<DataHolder> HolderOf(const Payload& inData) {
    if (const auto* holder = inData.As<DataHolder>()) return *holder;
    const auto* notification = inData.As<TournamentDetailUIFromNotification>();
    if (!notification) return std::nullopt;
    DataHolder holder{notification->TournamentId(), std::nullopt};
    if (const AdvanceGameDetails* game = Host().GetGameDetails(notification->GameId())) holder.mGameDetails = *game;
    return holder;
}

}  // namespace

WB_REGISTER_COMPONENT(TournamentDetailsUI);

void TournamentDetailsUI::Bind(ui::View& view) {
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"), RemotePicture::Waiting::eHiddenKeepsLast);
    mLoadingPanel = view.Item("loading");
    mTabs = view.Item("tabs").Add<TournamentTabs>();
    mTicketShortageUI = view.Attach<TicketShortageUI>("shortage");
    view.Button("shortage/ok").OnClick(this, &TournamentDetailsUI::OnClickOKButtonInTicketShortageUI);
    mNewChatBadge = view.Attach<NewChatBadge>("newMessages");
    mChatButton = view.Button("chat").OnClick(this, &TournamentDetailsUI::OnClickChatButton);
    view.Button("back").OnClick(this, &TournamentDetailsUI::OnBackButtonPressed);
    view.Button("free").OnClick(this, &TournamentDetailsUI::OnClickRegister);
    view.Button("register").OnClick(this, &TournamentDetailsUI::OnClickRegister);
    view.Button("play").OnClick(this, &TournamentDetailsUI::OnClickPlay);
    view.Button("closed").SetInteractable(false);
}

void TournamentDetailsUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    // The last tournament goes at once, or a failed fetch would offer it for entry under another's name.
    mCurTournament.reset();
    mChatButton->SetInteractable(false);
    mNewChatBadge->Hide();
    mTicketShortageUI->RootWidget().Hide();
    mTabs->ShowFirstTab();
    // With no record yet this shows the "unavailable" item, which stays if the payload is of no
    // known kind. Otherwise GetTournamentDetails below hides it again by turning loading on.
    EnableLoading(false);

    const std::optional<DataHolder> holder = HolderOf(inData);
    // Going on would fetch by an ID that mReceivedData may still hold from an earlier opening.
    if (!holder) return;
    mReceivedData = *holder;
    ShowGame();
    GetTournamentDetails();
    Events().OnTournamentDetailViewed(mReceivedData.ID());
}

void TournamentDetailsUI::OnResume() {
    if (mCurTournament) UpdateDetails();
}

void TournamentDetailsUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    const RequestQueue& queue = SDK().Queue();
    // A fetch still running hides the panel itself when it ends, so the panel goes here only if
    // neither request is under way.
    if (!queue.IsUnderWay(ServerMessageType::eGetTournamentStaticDetails) &&
        !queue.IsUnderWay(ServerMessageType::eGetTournamentsDynamicDetails)) {
        EnableLoading(false);
    }

    if (fromUI != UserinterfaceType::eEntryConfirmationUI || !mCurTournament) return;
    if (!inData.Or<ConfirmationResultData>().Registered()) return;
    GetTournamentDetails();
    // The record tested is the one at hand, so a running tournament is entered without waiting for
    // the reply.
    if (TournamentState::Of(*mCurTournament, SDK().CurrentTime()).mIsLive) OnClickPlay();
}

void TournamentDetailsUI::OnBackButtonPressed() {
    PlayBack();
    if (mTicketShortageUI->IsTicketShortageUIDisplayed()) return mTicketShortageUI->OnClickBackOrOKButton();
    CloseWith(mCurTournament ? Payload(*mCurTournament) : Payload());
}

void TournamentDetailsUI::ShowGame() {
    const std::optional<BasicGameDetails>& game = mReceivedData.GameDetails();
    if (!game) return;
    GetView().Label("game").SetText(game->GameName());
    mGameIcon.Load(game->GameIconLink(), game->GameIconHash(), RemotePicture::Cache::eKept);
}

void TournamentDetailsUI::GetTournamentDetails() {
    mNewChatBadge->Refresh(mReceivedData.ID());
    EnableLoading(true);
    SDK().TournamentLists().GetTournamentDetails(mReceivedData.ID(),
                                                 WhileShown(&TournamentDetailsUI::OnTournamentDetails));
}

void TournamentDetailsUI::OnTournamentDetails(RequestStatus inStatus, const TournamentsDetails* inReply) {
    if (IsOk(inStatus, inReply)) {
        // The reply holds a list, so the record is picked by ID. When the request fails or the ID
        // is missing, an earlier record stays and keeps its place on the screen.
        const auto found = std::ranges::find(inReply->Tournaments(), mReceivedData.ID(), &TournamentBasicDetails::mId);
        if (found != inReply->Tournaments().end()) {
            mCurTournament = *found;
            UpdateDetails();
        }
    }
    // Runs on every outcome, and after the record is stored, because it decides from
    // mCurTournament what to show.
    EnableLoading(false);
}

// Three cases follow from the record and the flag. Without a record, loading shows the panel alone
// and its end shows "unavailable". With a record, the details and entry stay visible even while a
// refresh runs.
void TournamentDetailsUI::EnableLoading(bool inEnable) {
    const ui::View view = GetView();
    mLoadingPanel->SetVisible(inEnable);
    view.Item("details").SetVisible(mCurTournament.has_value());
    view.Item("entry").SetVisible(mCurTournament.has_value());
    view.Item("unavailable").SetVisible(!mCurTournament && !inEnable);
}

void TournamentDetailsUI::UpdateDetails() {
    const TournamentBasicDetails& tournament = *mCurTournament;
    const TournamentState state = TournamentState::Of(tournament, SDK().CurrentTime());
    if (IsMega(tournament)) IntroduceMegaTournaments();

    ChangeColorBasedOnTournament();
    const ui::View view = GetView();
    view.Label("name").SetText(tournament.Name());
    view.Label("players").SetText(PlayersText(tournament, "/"));
    ShowPrizePool(view.Part("pool"), tournament);
    // A goodie's name may come with blanks after it, which would push the amount off its place.
    ui::Label& amount = view.Part("pool").Label("amount");
    amount.SetText(text::TrimEnd(amount.Text()));
    ShowTimeline(view.Part("timeline"), tournament);
    ShowWinnersShares(view.Part("shares"), tournament);
    ShowOrHide(view.Label("tickets"), TicketRewardText(tournament, "join_and_get"));
    mTabs->Show(tournament);
    ShowStatus(state);
    // Entries that bonus cash may pay in part lay the tabs out beneath its line, once the fee is known or the
    // tournament runs.
    const bool isOpen = state.mAction == TournamentAction::eEnter && (state.mIsLive || tournament.EntryCount() > 0);
    // A cash fee of 50 with a bonus limit of 10 shows the line while the action is eEnter. With a
    // fee of 0 the line waits until the tournament is live.
    const bool isBonusUsable = tournament.EntryType() == VirtualCurrency::eCash && tournament.BonusCashLimit() > 0;
    SetUpTabsAndContents(!(isOpen && isBonusUsable));
    ShowAction(view.Part("actions"), tournament, state.mAction, FeeIcon::eIcon);
    // ShowAction uses this button for eJoined too, where it is a mere caption.
    view.Button("play").SetInteractable(state.mAction != TournamentAction::eJoined);
    mChatButton->SetInteractable(state.IsEntered());
}

void TournamentDetailsUI::ShowStatus(const TournamentState& inState) {
    RootWidget().Set("urgent", inState.mIsUrgent);
    GetView().Label("statusCaption").SetText(GetLocalizedString(inState.mCaptionKey));
    ui::Label& value = GetView().Label("status");
    // With time left, the countdown is given the label and fetches again when it ends, and the
    // reply comes back here through UpdateDetails. Without, it must stop before the text is set,
    // or it could still overwrite it.
    if (inState.mRemaining) {
        mCountdown.Start(*this, *inState.mRemaining, value, [this] { GetTournamentDetails(); });
    } else {
        mCountdown.Stop();
        value.SetText(GetLocalizedString(inState.mValueKey));
    }
}

void TournamentDetailsUI::ChangeColorBasedOnTournament() {
    RootWidget().Set("mega", IsMega(*mCurTournament));
}

void TournamentDetailsUI::SetUpTabsAndContents(bool isNormalCondition) {
    ui::Label& line = GetView().Label("bonus");
    ShowOrHide(line, isNormalCondition ? "" : FormatLocalized("bonus_cash_usable", mCurTournament->BonusCashLimit()));
    // An earlier run may have left its tween going. Stopping it here, before the early return,
    // also restores the scale of a line now hidden.
    StopPulse(line);
    if (isNormalCondition) return;
    ui::Scale(line, 0.9f, 0.75f).After(0.125f).Loops(3, tween::Looping::BackAndForth).OnComplete([&line] {
        ui::Scale(line, 1, 0.5f);
    });
}

void TournamentDetailsUI::IntroduceMegaTournaments() {
    UserPreference& preference = SDK().CurrentUserPreference();
    if (preference.IsMegaTrntPlayed()) return;
    // The flag is set before the delay, so another UpdateDetails within that 0.1 seconds cannot
    // queue a second pop-up.
    preference.SetMegaTrntPlayed();
    CallLater("MegaContestInfo", kMegaInfoDelay,
              WhileShown([] { Host().DisplayUI(UserinterfaceType::eMegaContestInfoUI); }));
}

void TournamentDetailsUI::OnClickRegister() {
    PlayTap();
    const TournamentBasicDetails& tournament = *mCurTournament;
    const double have = Host().UserWalletInfo().GetBalance(VirtualCurrency::eGoldTicket);
    const double need = tournament.EntryTicketCount();
    // Tickets are checked for mega tournaments only. With 3 held and 5 needed the panel reports 2
    // short; with exactly 5 the confirmation opens. Its result comes back through
    // OnOverlayUIClosed.
    if (IsMega(tournament) && have < need) return mTicketShortageUI->DisplayUI(need, have, need - have);
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationUI,
                     ConfirmationData{tournament, tournament.EntryType(), tournament.EntryCount(), tournament.Id(),
                                      tournament.BonusCashLimit()});
}

void TournamentDetailsUI::OnClickPlay() {
    PlayTap();
    mChatButton->SetInteractable(false);
    PlayTournament(*mCurTournament);
}

void TournamentDetailsUI::OnClickChatButton() {
    PlayTap();
    OpenTournamentChat(*mCurTournament);
}

void TournamentDetailsUI::OnClickOKButtonInTicketShortageUI() {
    PlayTap();
    mTicketShortageUI->OnClickBackOrOKButton();
}

}  // namespace wb::platform
