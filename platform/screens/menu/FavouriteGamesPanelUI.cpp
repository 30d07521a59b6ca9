/*
 * Lists a player's games as tiles, in the order ByTournamentsPlayed gives, or shows a notice when
 * there are none. The tile class supplies only the two lines of statistics.
 */
#include "platform/screens/menu/FavouriteGamesPanelUI.h"

#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(FavouriteGamesPanelUI);

std::string FavouriteGameElements::TournamentsText(const GameInfo& inGameInfo) const {
    return text::Format("<color=#88D0F4>{0} :</color> {1}", GetLocalizedString("trnt_played"),
                        inGameInfo.TournamentPlayed());
}

std::string FavouriteGameElements::ChallengesText(const GameInfo& inGameInfo) const {
    // Three challenges won out of seven played end the line in "3 / 7".
    return text::Format("<color=#88D0F4>{0} :</color> {1} / {2}", GetLocalizedString("chlngs_won"),
                        inGameInfo.ChallengesWon(), inGameInfo.ChallengesPlayed());
}

void FavouriteGamesPanelUI::Bind(ui::View& view) {
    mTiles = ui::Rows<FavouriteGameElements>(view.Item("games"));
    mNoFavGamesText = view.Item("empty");
    view.Button("back").OnClick(this, &FavouriteGamesPanelUI::OnClose);
}

void FavouriteGamesPanelUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mTiles.HideAll();
    // Without a payload the list is empty and the notice shows. Each tile joins the host's
    // details, found by the game's id, with the player's own counts.
    for (const GameInfo& game : ByTournamentsPlayed(inData.Or<std::vector<GameInfo>>()))
        mTiles.Next().Initialize(Host().GetGameDetails(game.Id()), game);
    mNoFavGamesText->SetVisible(mTiles.Count() == 0);
}

void FavouriteGamesPanelUI::OnClose() {
    PlayBack();
    CloseWith();
}

}  // namespace wb::platform
