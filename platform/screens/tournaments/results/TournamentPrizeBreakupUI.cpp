/*
 * Lists the prizes by rank for one tournament, with the player's rank passed along to the rows.
 * Everything is filled in one pass from the payload, with no request to the server. `ShowShares`
 * then adds the text on how prizes are shared among winners.
 */
#include "platform/screens/tournaments/results/TournamentPrizeBreakupUI.h"

#include <cmath>

#include "platform/screens/tournaments/parts/Parts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/widgets/WalletStrip.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(TournamentPrizeBreakupUI);

void TournamentPrizeBreakupUI::Bind(ui::View& view) {
    mRows = ui::Rows<PrizeBreakupItem>(view.Item("prizes"));
    view.Item("wallet").Add<WalletStrip>();
    view.Button("back").OnClick(this, &TournamentPrizeBreakupUI::OnBackButtonPressed);
}

void TournamentPrizeBreakupUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    const auto record = inData.Or<TournamentHistoryDetail>();
    const bool isStandAChance = record.TournamentType() == TournamentType::eStandAChanceTournament;
    // The prize groups depend on the number of players: a pooled tournament uses the current
    // count, others the total.
    const std::int64_t players = IsPooled(record) ? record.CurrentParticipatesCount() : record.TotalParticipatesCount();

    const ui::View view = GetView();
    view.Item("standAChance").SetVisible(isStandAChance);
    view.Label("description").SetText(record.Description());
    // A stand-a-chance tournament gets an empty set of groups, and its own item is shown instead.
    ShowPrizeRows(mRows, isStandAChance ? PrizeGroups() : PrizeBreakup(record, players), record.Rank());
    view.ScrollView("prizes").ScrollToTop();
    ShowShares(record);
}

void TournamentPrizeBreakupUI::ShowShares(const TournamentBasicDetails& inTournament) {
    const ui::View shares = GetView().Part("shares");
    ShowWinnersShares(shares, inTournament);
    if (!IsPooled(inTournament)) return;
    // Set after `ShowWinnersShares`, so for pooled tournaments this text has the last word on the
    // label. The percentage is cut, not rounded: 33.7 goes in as 33.
    ShowOrHide(shares.Label("first"), WinnersShareText("cash_winners", std::trunc(inTournament.WinningPercentage())));
}

}  // namespace wb::platform
