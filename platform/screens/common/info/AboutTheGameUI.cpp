/*
 * Shows the game details the host already holds and keeps them current while the host reports
 * changes. Both the first filling and later updates go through GameDetailUpdate, which writes the
 * texts and then has the icon loaded.
 */
#include "platform/screens/common/info/AboutTheGameUI.h"

#include "platform/client/features/games/GameRecords.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(AboutTheGameUI);

void AboutTheGameUI::Bind(ui::View& view) {
    mIcon.Bind(view.Image("icon"), &view.Item("loading"), RemotePicture::Waiting::eHiddenKeepsLast);
    mTitle = view.Label("name");
    mDescription = view.Label("description");
    view.Button("ok").OnClick(this, &AboutTheGameUI::OnClickClose);
}

void AboutTheGameUI::OnInitialize(UserinterfaceType, const Payload&) {
    // Without details yet, the labels keep their present texts until the first update comes.
    if (const BasicGameDetails* game = Host().GameDetail()) GameDetailUpdate(*game);
    Follow(Host().OnGameBasicDetailUpdate, &AboutTheGameUI::GameDetailUpdate);
}

void AboutTheGameUI::GameDetailUpdate(const BasicGameDetails& inDetails) {
    mTitle->SetText(inDetails.GameName());
    mDescription->SetText(inDetails.GameDescription());
    DownloadGameIcon(inDetails);
}

void AboutTheGameUI::DownloadGameIcon(const BasicGameDetails& inDetails) {
    // The link and the hash both come from the same details, so they must be passed on as a pair.
    mIcon.Load(inDetails.GameIconLink(), inDetails.GameIconHash(), RemotePicture::Cache::eKept);
}

void AboutTheGameUI::OnBackButtonPressed() {
    PlayBack();
    OnClickClose();
}

void AboutTheGameUI::OnClickClose() {
    PlayTap();
    CloseWith();
}

}  // namespace wb::platform
