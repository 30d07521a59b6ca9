#pragma once

#include <optional>

#include "platform/screens/tournaments/results/GlobalTournamentUIHandler.h"
#include "platform/ui/payloads/TournamentPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class GlobalLeaderboardEntryUI;

/// Every player of a tournament in rank order, or its winners once it has paid, with the player's own row pinned.
class TournamentGlobalLeaderboardUI : public SDKUserInterface {
public:
    TournamentGlobalLeaderboardUI() : SDKUserInterface(UserinterfaceType::eFullLeaderboardUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnHide() override;

    void ShowOwnRow(const TournamentGlobalLeaderboardUIData& inData);
    void EnableLoading(bool inEnable);

    std::optional<GlobalTournamentUIHandler> mGlobalTournamentUIHandler;
    Handle<ui::RecyclingList> mList;
    Handle<GlobalLeaderboardEntryUI> mMyEntryUI;
};

}  // namespace wb::platform
