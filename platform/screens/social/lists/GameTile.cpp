/*
 * Orders games by tournaments played and fills a tile for one of them, leaving the texts of the
 * two figures to the subclass.
 */
#include "platform/screens/social/lists/GameTile.h"

#include <algorithm>

#include "platform/client/features/games/GameRecords.h"

namespace wb::platform {

std::vector<GameInfo> ByTournamentsPlayed(std::vector<GameInfo> inGames) {
    // Counts of 3, 7 and 3 become 7, 3 and 3, with the first 3 still ahead of the other.
    std::ranges::stable_sort(inGames, std::greater(), &GameInfo::mTournamentPlayed);
    return inGames;
}

void GameTile::Bind(ui::View& view) {
    mGameImage.Bind(view.Image("gameIcon"), &view.Item("loading"));
}

void GameTile::ResetElements() {
    mGameImage.Show();
    for (const char* label : {"name", "tournaments", "challenges"}) GetView().Label(label).SetText({});
}

void GameTile::Initialize(const AdvanceGameDetails* inGameDetail, const GameInfo& inGameInfo) {
    // Clearing comes first, so a tile filled again for a missing game does not keep the last one's
    // name and figures.
    ResetElements();
    const ui::View view = GetView();
    if (!inGameDetail) return view.Item("loading").Show();
    view.Label("name").SetText(inGameDetail->GameName());
    view.Label("tournaments").SetText(TournamentsText(inGameInfo));
    view.Label("challenges").SetText(ChallengesText(inGameInfo));
    mGameImage.Load(inGameDetail->GameIconLink(), inGameDetail->GameIconHash(), RemotePicture::Cache::eKept);
}

std::string FriendProfileGameElements::TournamentsText(const GameInfo& inGameInfo) const {
    // A count of 12 gives sprite 0 followed by 12.
    return "<size=33><sprite=0></size>" + std::to_string(inGameInfo.TournamentPlayed());
}

std::string FriendProfileGameElements::ChallengesText(const GameInfo& inGameInfo) const {
    return "<size=33><sprite=1></size>" + std::to_string(inGameInfo.ChallengesPlayed());
}

}  // namespace wb::platform
