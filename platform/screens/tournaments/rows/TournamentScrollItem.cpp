#include "platform/screens/tournaments/rows/TournamentScrollItem.h"

#include "platform/client/core/account/ProfileRecords.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kPulseScale = 0.96f;

std::string MegaTicketNote(const TournamentBasicDetails& inTournament) {
    const double have = Host().UserWalletInfo().GetBalance(inTournament.EntryTicketType());
    const double need = inTournament.EntryTicketCount();
    return have >= need ? FormatLocalized("enough_for_mega_contest", PlainAmount(need))
                        : FormatLocalized("extra_for_mega_contest", PlainAmount(need - have));
}

}  // namespace

void TournamentScrollItem::Bind(ui::View& view) {
    mTopLabel = view.Label("flash");
    for (const char* name : {".", "free", "register", "closed"}) {
        view.Button(name).OnClick(this, &TournamentScrollItem::OnClickMainItem);
    }
    view.Button("play").OnClick(this, &TournamentScrollItem::OnClickPlay);
}

void TournamentScrollItem::Initialize(const TournamentBasicDetails& inTournament, const BasicGameDetails* inDetails) {
    mCurTournament = inTournament;
    mGameDetails = inDetails ? std::optional(*inDetails) : std::nullopt;
    const TournamentState state = TournamentState::Of(mCurTournament, SDK().CurrentTime());
    tStatus = state.mStatus;

    const ui::View view = GetView();
    view.Root().Show();
    view.Root().Set("mega", IsMega(mCurTournament));
    view.Label("name").SetText(mCurTournament.Name());
    view.Item("live").SetVisible(state.mIsLive);
    view.Label("players").SetText(PlayersText(mCurTournament, "/"));
    ShowPrizePool(view.Part("pool"), mCurTournament);
    ShowTimeline(view.Part("timeline"), mCurTournament);
    ShowAction(view.Part("actions"), mCurTournament, state.mAction, FeeIcon::eEntryVariant);
    const double bonus = mCurTournament.BonusCashLimit();
    ShowOrHide(view.Label("bonus"), bonus == 0 ? "" : FormatLocalized("bonus_cash_included", bonus));
    ShowFlashIfRequired();
    ShowTicketNote();

    StopPulse(view.Root());
    const bool isOpen = state.IsEntered() || state.mAction == TournamentAction::eEnter;
    if (isOpen && IsHighlighted()) StartPulse(view.Root(), kPulseScale);
}

void TournamentScrollItem::ShowFlashIfRequired() {
    ShowOrHide(*mTopLabel, mCurTournament.FlashLabelText());
}

void TournamentScrollItem::ShowTicketNote() {
    std::string note;
    if (!IsMega(mCurTournament)) {
        note = TicketRewardText(mCurTournament, "join_and_get");
    } else if (!mCurTournament.Registered()) {
        note = MegaTicketNote(mCurTournament);
    }
    GetView().Item("bottom").SetVisible(!note.empty());
    GetView().Label("tickets").SetText(note);
}

bool TournamentScrollItem::IsHighlighted() const {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    const bool hasPlayedForCash =
        profile && (profile->TotalCashTournamentPlayed() != 0 || profile->TotalCashCallengesPlayed() != 0);
    return !hasPlayedForCash && IsFirstCashOffer(mCurTournament, mCurTournament.GameId());
}

void TournamentScrollItem::OnClickMainItem() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eTournamentDetailsUI, DataHolder{TournamentID(), mGameDetails});
}

void TournamentScrollItem::OnClickPlay() {
    PlayTap();
    // Before its start, or without an entry, the tap opens the details, which sounds the tap once more.
    if (tStatus != StatusForTournament::eOngoingRegistered) return OnClickMainItem();
    PlayTournament(mCurTournament);
}

}  // namespace wb::platform
