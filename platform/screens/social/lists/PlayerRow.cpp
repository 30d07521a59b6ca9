/*
 * Draws the parts that player rows share and opens a personal chat from the battle rows.
 * ShowPlayer keeps the record that Player returns, so the chat and battle handlers act on whoever
 * the row showed last, and Bind has to run before it to attach the widgets.
 */
#include "platform/screens/social/lists/PlayerRow.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

std::string PlaceText(const std::string& inCity, const std::string& inState) {
    // Two empty parts give an empty string, and a lone state comes without a comma.
    return inCity + (inCity.empty() || inState.empty() ? "" : ", ") + inState;
}

void PlayerRow::Bind(ui::View& view) {
    mPicture.Bind(view.Image("photo"), &view.Item("photoLoading"), mWaiting);
    mOnline.Bind(view.Item("online"));
    view.Button(".").OnClick(this, &PlayerRow::OnClickProfilePic);
}

void PlayerRow::ShowPlayer(const ListedPlayer& inPlayer, RemotePicture::Cache inCache) {
    mPlayer = inPlayer;
    GetView().Label("name").SetText(ShownName(inPlayer.Name()));
    GetView().Item("pro").SetVisible(inPlayer.ProVersionUser());
    mPicture.Load(inPlayer.PicUrl(), inPlayer.PicHash(), inCache);
    mOnline.Follow(inPlayer.AccountId());
}

void BattlePlayerRow::Bind(ui::View& view) {
    PlayerRow::Bind(view);
    view.Button("chat").OnClick(this, &BattlePlayerRow::OnClickChat);
    view.Button("battle").OnClick(this, &BattlePlayerRow::OnClickBattleButton);
}

void BattlePlayerRow::ShowButtons(bool inShown) {
    const bool canBattle = !SDK().MirvoSDKSettings().ShouldDisableBattleZone();
    // At most one button shows: battle, or chat when the battle zone is disabled; with inShown
    // false both are hidden.
    GetView().Item("chat").SetVisible(inShown && !canBattle);
    GetView().Item("battle").SetVisible(inShown && canBattle);
}

void BattlePlayerRow::OnClickChat() {
    PlayTap();
    OpenPersonalChat(Player(), ChatPurpose::eChat, mSource, IsOnline());
}

void BattlePlayerRow::OnClickBattleButton() {
    PlayTap();
    OpenPersonalChat(Player(), ChatPurpose::eBattle, mSource, IsOnline());
}

}  // namespace wb::platform
