/*
 * Shows a tournament's ranking as a list, with the player's own row filled separately.
 * `OnInitialize` needs a `TournamentGlobalLeaderboardUIData`; from it a
 * `GlobalTournamentUIHandler` is built over `mList`, and the handler's callback ends the loading
 * state. The handler lives until `OnHide`, while the own row comes straight from the payload and
 * waits for no reply.
 */
#include "platform/screens/tournaments/results/TournamentGlobalLeaderboardUI.h"

#include "platform/client/core/request/RequestQueue.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/TournamentState.h"
#include "platform/screens/tournaments/results/GlobalLeaderboardEntryUI.h"
#include "platform/ui/Screen.h"
#include "platform/ui/widgets/WalletStrip.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(TournamentGlobalLeaderboardUI);

void TournamentGlobalLeaderboardUI::Bind(ui::View& view) {
    mList = view.List("list").SetCell<GlobalLeaderboardEntryUI>();
    mMyEntryUI = view.Item("ownRow").Add<GlobalLeaderboardEntryUI>();
    view.Item("wallet").Add<WalletStrip>();
    view.Button("back").OnClick(this, &TournamentGlobalLeaderboardUI::OnBackButtonPressed);
}

void TournamentGlobalLeaderboardUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const auto* data = inData.As<TournamentGlobalLeaderboardUIData>();
    // With any other payload the board stays hidden and no handler is made.
    GetView().Item("board").SetVisible(data != nullptr);
    if (!data) return;

    const TournamentBasicDetails& tournament = data->TournamentDetail();
    const BasicGameDetails* game = Host().GameDetail();
    GlobalTournamentUIHandler& handler = mGlobalTournamentUIHandler.emplace(tournament, data->IsCompleted(), *mList);
    GetView().Label("name").SetText((game ? game->GameName() : "") + ": " + tournament.Name());
    GetView().Label("title").SetText(GetLocalizedString(handler.ShowsWinners() ? "winners" : "leaderboard"));
    ShowOwnRow(*data);
    // Loading goes on before the handler starts, so that a callback coming at once would still be
    // the last to set it.
    EnableLoading(true);
    handler.Initialize([this] { EnableLoading(false); });
    Events().OnTapGlobalLeaderboard(tournament.Id());
}

void TournamentGlobalLeaderboardUI::OnOverlayUIClosed(UserinterfaceType, const Payload&) {
    const RequestQueue& queue = SDK().Queue();
    // Closing an overlay must not end the loading state while either kind of list is still being
    // fetched.
    if (!queue.IsUnderWay(ServerMessageType::eGetGlobalLeaderboard) &&
        !queue.IsUnderWay(ServerMessageType::eGetGlobalWinnersLeaderboard)) {
        EnableLoading(false);
    }
}

void TournamentGlobalLeaderboardUI::OnHide() {
    mList->ClearCells();
    mGlobalTournamentUIHandler.reset();
    SDKUserInterface::OnHide();
}

void TournamentGlobalLeaderboardUI::ShowOwnRow(const TournamentGlobalLeaderboardUIData& inData) {
    const auto& entry = inData.PlayerEntry();
    if (!entry) return mMyEntryUI->Initialize(nullptr, true, {}, false);
    const TournamentBasicDetails& tournament = inData.TournamentDetail();
    // Only a completed tournament that is not pooled shows the rewards recorded in the entry. A
    // completed pooled one with the player at rank 3 shows `RewardsOfRank(tournament, 3)`, as a
    // running one does.
    const bool showsReceived = inData.IsCompleted() && !IsPooled(tournament);
    mMyEntryUI->Initialize(&*entry, true,
                           showsReceived ? entry->WonRewards() : RewardsOfRank(tournament, entry->Rank()), false);
}

void TournamentGlobalLeaderboardUI::EnableLoading(bool inEnable) {
    GetView().Item("loading").SetVisible(inEnable);
    // Zero rows count as empty only once loading is over.
    GetView().Item("empty").SetVisible(!inEnable && mList->TotalCount() == 0);
}

}  // namespace wb::platform
