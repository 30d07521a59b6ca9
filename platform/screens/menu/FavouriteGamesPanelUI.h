#pragma once

#include "engine/ui/Rows.h"
#include "platform/screens/social/lists/GameTile.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class FavouriteGameElements : public GameTile {
    std::string TournamentsText(const GameInfo& inGameInfo) const override;
    std::string ChallengesText(const GameInfo& inGameInfo) const override;
};

/// All the games of a player. It is opened with a `std::vector<GameInfo>`.
class FavouriteGamesPanelUI : public SDKUserInterface {
public:
    FavouriteGamesPanelUI() : SDKUserInterface(UserinterfaceType::eFavouriteGamePanel) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    /// Leaves the screens below drawn.
    void OnDisplay(DisplayComplete) override {}
    void OnBackButtonPressed() override { OnClose(); }
    void OnClose();

    ui::Rows<FavouriteGameElements> mTiles;
    Handle<ui::Widget> mNoFavGamesText;
};

}  // namespace wb::platform
