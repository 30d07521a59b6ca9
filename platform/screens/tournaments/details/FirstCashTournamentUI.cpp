#include "platform/screens/tournaments/details/FirstCashTournamentUI.h"

#include "engine/storage/Preferences.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/common/Sparks.h"
#include "platform/screens/tournaments/TournamentFlow.h"
#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kRetrySeconds = 5;

std::optional<TournamentBasicDetails> FirstCashTournamentOf(RequestStatus inStatus,
                                                            const FirstCashTournamentServerResponse* inReply) {
    if (!IsOk(inStatus, inReply) || inReply->TournamentsStaticDetails().empty()) return std::nullopt;
    const TournamentStaticDetails& details = inReply->TournamentsStaticDetails().front();
    if (details.Category() != Host().FirstFreeTournamentCategory()) return std::nullopt;
    const TournamentDynamicDetail dynamic = details.GetDynamicDetails();
    return TournamentBasicDetails(&details, &dynamic);
}

}  // namespace

WB_REGISTER_COMPONENT(FirstCashTournamentUI);

void FirstCashTournamentUI::Bind(ui::View& view) {
    mPrizeCells = ui::Rows<PrizeBreakupItem>(view.Item("prizes"));
    mGameIcon.Bind(view.Image("gameIcon"), &view.Item("gameIconLoading"));
    mLoadingPanel = view.Item("loading");
    mSparks = view.Item("sparks");
    mPlayButton = view.Button("play").OnClick(this, &FirstCashTournamentUI::RegisterForTournament);
    view.Button("close").OnClick(this, [this] {
        PlayBack();
        CloseWith();
    });
}

// The tournament of an earlier display stays until a registration yields another, and the play button takes it.
void FirstCashTournamentUI::OnInitialize(UserinterfaceType, const Payload&) {
    mPrizeCells.HideAll();
    mGameIcon.Show();
}

void FirstCashTournamentUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    StartSparks(*mSparks, 1, 2.5f);
    StartPulse(*mPlayButton, 0.95f);
    TournamentDetailFetcher();
    inDisplayCompleteCallback();
}

void FirstCashTournamentUI::OnHide() {
    StopSparks(*mSparks);
    StopPulse(*mPlayButton);
    SDKUserInterface::OnHide();
}

void FirstCashTournamentUI::TournamentDetailFetcher() {
    mCountdown.Stop();
    mLoadingPanel->Show();
    // A refusal ends the offer for good even when the screen has been closed before it came.
    auto shown = WhileShown(&FirstCashTournamentUI::OnRegistered);
    SDK().Tournaments().RegisterForFirstCashTournament(
        [shown](RequestStatus inStatus, const FirstCashTournamentServerResponse* inReply) mutable {
            // The request is sent again once the session is refreshed, and that answer decides.
            if (inStatus == RequestStatus::eExpired) return;
            std::optional<TournamentBasicDetails> tournament = FirstCashTournamentOf(inStatus, inReply);
            if (!tournament) storage::prefs::SetInt("frst_trn_done", 1);
            shown(std::move(tournament));
        });
}

void FirstCashTournamentUI::OnRegistered(std::optional<TournamentBasicDetails> inTournament) {
    if (!inTournament) return CloseWith();
    mTournament = std::move(inTournament);
    mLoadingPanel->Hide();
    UpdateTournamentDetails();
    UpdateGameDetails();

    // A tournament that is already over leaves the timer as an earlier display left it.
    const TimeSpan remaining = mTournament->GetRemainingTime(SDK().CurrentTime());
    if (remaining <= TimeSpan()) return;
    // The timer is first written at the first step, with the time held before it. The offer is looked at again
    // once less than a second is left after a step, not only at zero.
    const auto onStep = [this](TimeSpan held) {
        const TimeSpan left = mCountdown.Remaining();
        if (left == held) return;
        GetView().Label("timer").SetText(GetCustomFormatTime(held));
        if (left >= TimeSpan::FromSeconds(1)) return;
        mCountdown.Stop();
        StartRoutine(WaitAndCheckForFirstCashTournament());
    };
    mCountdown.Start(*this, remaining, onStep, [this] { StartRoutine(WaitAndCheckForFirstCashTournament()); });
}

void FirstCashTournamentUI::UpdateTournamentDetails() {
    const ui::View view = GetView();
    view.Label("name").SetText(mTournament->Name());
    view.Label("players").SetText(PlayersText(*mTournament, " / "));
    view.Label("pool").SetText("₹ " + mTournament->PrizePool());
    ShowPrizeRows(mPrizeCells, mTournament->CombineRewardsAndSpecialRewards());
}

void FirstCashTournamentUI::UpdateGameDetails() {
    const AdvanceGameDetails* game = Host().GetGameDetails(mTournament->GameId());
    if (!game) return;
    GetView().Label("game").SetText(game->GameName());
    mGameIcon.Load(game->GameIconLink(), game->GameIconHash(), RemotePicture::Cache::eKept);
}

Routine FirstCashTournamentUI::WaitAndCheckForFirstCashTournament() {
    mLoadingPanel->Show();
    co_await WaitSeconds(kRetrySeconds);
    TournamentDetailFetcher();
}

void FirstCashTournamentUI::RegisterForTournament() {
    PlayTap();
    mLoadingPanel->Hide();
    if (!mTournament) {
        StartRoutine(WaitAndCheckForFirstCashTournament());
        return;
    }
    // A copy, since closing may let the screen be opened afresh.
    const TournamentBasicDetails tournament = *mTournament;
    Events().OnSinkCurrency(tournament.EntryType(), tournament.EntryCount());
    CloseWith();
    ReportTournamentRegistration(tournament, tournament.PrizePool());
    PlayFirstCashTournament(tournament);
}

void FirstCashTournamentUI::PlayFirstCashTournament(const TournamentBasicDetails& inTournament) {
    PlayTournament(inTournament);
}

}  // namespace wb::platform
