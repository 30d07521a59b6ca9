#pragma once

#include "platform/screens/tournaments/parts/PrizeBreakupItem.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// What each range of ranks wins, with the player's own marked. Opened with a `TournamentHistoryDetail`.
class TournamentPrizeBreakupUI : public SDKUserInterface {
public:
    TournamentPrizeBreakupUI() : SDKUserInterface(UserinterfaceType::ePrizeBreakupUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void ShowShares(const TournamentBasicDetails& inTournament);

    ui::Rows<PrizeBreakupItem> mRows;
};

}  // namespace wb::platform
