#pragma once

#include "engine/ui/View.h"

namespace wb::platform {

struct WalletBalanceInfo;

/// The strip with the player's balances and the way to the chat. It lies on the main menu, which leaves its top free,
/// and under every screen opened from there.
class MirvoSdkHud : public ui::Controller {
private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;

    void BalanceUpdate(const WalletBalanceInfo& inInfo);
    void RiseAboveNewMainMenu();
    void FollowMainMenu();
    void RestChatIcon();

    void OnClickAddToken();
    void OnClickAddCash();
    void OnClickChat();

    Handle<ui::Label> mTokenCount, mCashCount, mTicketCount;
    Handle<ui::Widget> AddCashButton, mUnreadChatIcon, mChatIcon, mSwordIcon;
    int mMenuID = -1;  // the display of the main menu that it lies on
};

}  // namespace wb::platform
