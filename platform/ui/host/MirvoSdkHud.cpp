/*
 * Shows the player's balances and the chat button in a strip tied to the main menu. Balances
 * arrive through the host's balance event while the strip is enabled; its place, its visibility
 * and the badges are brought up to date after each frame by polling the stack and the host. The
 * chat icon's endless bounce is started by a balance update and stopped by RestChatIcon().
 */
#include "platform/ui/host/MirvoSdkHud.h"

#include "engine/tween/Tween.h"
#include "platform/ui/host/Sounds.h"
#include "platform/ui/host/Texts.h"
#include "platform/ui/host/VelquinMirvoSDK.h"
#include "platform/ui/stack/UserInterfaceSystem.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(MirvoSdkHud);

void MirvoSdkHud::Bind(ui::View& view) {
    mTokenCount = view.Label("tokens/count");
    mCashCount = view.Label("cash/count");
    mTicketCount = view.Label("tickets/count");
    AddCashButton = view.Button("cash/add").OnClick(this, &MirvoSdkHud::OnClickAddCash);
    view.Button("tokens/add").OnClick(this, &MirvoSdkHud::OnClickAddToken);
    mChatIcon = view.Button("chat").OnClick(this, &MirvoSdkHud::OnClickChat);
    mUnreadChatIcon = view.Item("unread");
    mSwordIcon = view.Item("challenge");
}

void MirvoSdkHud::OnEnabled() {
    Host().OnBalanceUpdate.Add(this, &MirvoSdkHud::BalanceUpdate);
    // No updates are heard while the strip is disabled, so the current balances are pulled once
    // here.
    BalanceUpdate(Host().UserWalletInfo());
    FollowMainMenu();
}

void MirvoSdkHud::OnDisabled() {
    Host().OnBalanceUpdate.Remove(this, &MirvoSdkHud::BalanceUpdate);
}

void MirvoSdkHud::OnAfterFrame() {
    RiseAboveNewMainMenu();
    FollowMainMenu();
    AddCashButton->SetVisible(Host().CashInEnabled());
    mSwordIcon->SetVisible(Host().isUnreadChallengeExist());
    const bool hasNews =
        Host().isUnreadChallengeExist() || Host().IsUnreadMessageExist() || Host().isUnreadStrangerMessageExist();
    // Acts on the change from news to none, while the badge is still visible, so the animation is
    // not killed again on every quiet frame.
    if (!hasNews && mUnreadChatIcon->IsVisible()) RestChatIcon();
    mUnreadChatIcon->SetVisible(hasNews);
}

// Of two canvases with one order, the one shown later is in front.
void MirvoSdkHud::RiseAboveNewMainMenu() {
    const ISDKUserInterface* menu = Stack().Find(UserinterfaceType::eMainMenu);
    if (!menu || menu->ID() == mMenuID) return;
    // Noted before the toggle, so a given display of the menu triggers it once. Switching the
    // object off and on shows its canvas anew, later than the menu's.
    mMenuID = menu->ID();
    Owner().SetActive(false);
    Owner().SetActive(true);
}

void MirvoSdkHud::FollowMainMenu() {
    const ISDKUserInterface* menu = Stack().Find(UserinterfaceType::eMainMenu);
    if (menu) GetCanvas().SetSortOrder(menu->CanvasSortingOrder());
    // Without a main menu, or with its canvas disabled, the strip is hidden too.
    GetCanvas().SetEnabled(menu && menu->MainCanvas().IsEnabled());
}

void MirvoSdkHud::BalanceUpdate(const WalletBalanceInfo& inInfo) {
    mTokenCount->SetText(FormatBalance(inInfo.GetBalance(VirtualCurrency::eRallToken)));
    mCashCount->SetText(FormatBalance(inInfo.GetBalance(VirtualCurrency::eCash)));
    mTicketCount->SetText(FormatBalance(inInfo.GetBalance(VirtualCurrency::eGoldTicket)));

    mSwordIcon->SetVisible(Host().isUnreadChallengeExist());
    // A challenge alone brings the badge back on the next frame.
    mUnreadChatIcon->SetVisible(Host().IsUnreadMessageExist() || Host().isUnreadStrangerMessageExist());
    // Puts the icon back to rest before a new bounce. Otherwise loops would pile up, and the
    // height below, 0 + 15 from rest, would start from wherever the last one had moved it.
    RestChatIcon();
    if (!Host().isUnreadChallengeExist() && !Host().IsUnreadMessageExist()) return;
    tween::PunchPosition(mChatIcon->Owner(), {0, mChatIcon->Offset().y + 15, 0}, 0.2f)
        .After(1)
        .Loops(tween::kForever, tween::Looping::BackAndForth)
        .Named("chat_anim");
}

void MirvoSdkHud::RestChatIcon() {
    // The tween goes first, as a running one would move the icon again after the reset.
    tween::Kill(mChatIcon->Owner());
    mChatIcon->SetOffset({});
}

void MirvoSdkHud::OnClickAddToken() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eTasksUI);
}

void MirvoSdkHud::OnClickAddCash() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eAddCashUI, AddCashData{AddCashSource::eHUD});
}

void MirvoSdkHud::OnClickChat() {
    PlayTap();
    Host().GetUsersSocialDetails({});
    Host().DisplayUI(UserinterfaceType::eChatThreadUI);
}

}  // namespace wb::platform
