/*
 * Picks the games that can be played in the battle zone and shows a game as a tile. A tile is
 * wiped by Reset before each filling, so nothing of its last game remains, and a tap hands its
 * game id and index to the callback it was filled with.
 */
#include "platform/screens/common/battlezone/BattleZoneContentelement.h"

#include <algorithm>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

std::vector<const AdvanceGameDetails*> BattleZoneGames() {
    const auto& excluded = SDK().MirvoSDKSettings().GamesToExcludeForBattleZone();
    std::vector<const AdvanceGameDetails*> games;
    for (const AdvanceGameDetails& game : SDK().Games().AllGamesDetails()) {
        // The pointers lead into the catalogue and are not copies, so they hold only while its
        // list stays unchanged.
        if (game.Embedded() && std::ranges::find(excluded, game.Id()) == excluded.end()) games.push_back(&game);
    }
    return games;
}

void BattleZoneContentelement::Bind(ui::View& view) {
    mGameImage.Bind(view.Image("gameIcon"), &view.Item("loading"));
    mGameName = view.Label("name");
    view.Button(".").OnClick(this, &BattleZoneContentelement::OnClickGameIcon);
}

void BattleZoneContentelement::Initialize(const AdvanceGameDetails& inDets, Callback inCallBack, int inIndex,
                                          bool inIsActiveState) {
    // The new callback arrives by value, so it survives even if it was copied from the mCallBack
    // that is cleared here.
    Reset();
    RootWidget().Show();
    // Reset has left the alpha at 0 and input off, so an inactive tile is shown but can be neither
    // seen nor tapped.
    if (!inIsActiveState) return;
    mIndex = inIndex;
    mCallBack = std::move(inCallBack);
    mGameId = inDets.Id();
    mGameName->SetText(inDets.GameName());
    mGameImage.Load(inDets.GameIconLink(), inDets.GameIconHash(), RemotePicture::Cache::eKept);
    // Brings back the alpha and the input that Reset took away.
    FadeElement(true);
}

void BattleZoneContentelement::Reset() {
    mIndex = 0;
    mCallBack = nullptr;
    mGameId.clear();
    mGameName->SetText({});
    mGameImage.Show();
    RootWidget().SetInteractable(false);
    RootWidget().SetAlpha(0);
    RootWidget().Hide();
}

void BattleZoneContentelement::FadeElement(bool inIsInteractable) {
    RootWidget().SetInteractable(inIsInteractable);
    RootWidget().SetAlpha(inIsInteractable ? 1 : 0.5f);
}

void BattleZoneContentelement::OnClickGameIcon() {
    PlayTap();
    // Copies, because the handler may fill this tile anew.
    if (mCallBack) Callback{mCallBack}(std::string(mGameId), mIndex);
}

}  // namespace wb::platform
