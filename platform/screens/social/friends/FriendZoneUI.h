#pragma once

#include "engine/ui/Rows.h"
#include "platform/screens/social/friends/FriendZoneItems.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

/// Players whom the server suggests as friends, as a field of bubbles. Pulling it down asks for others.
class FriendZoneUI : public SDKUserInterface {
public:
    FriendZoneUI() : SDKUserInterface(UserinterfaceType::eFriendZoneUI) {}

private:
    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnClickClose();

    void InitializeScreen(OptionPopUpData inChoice, bool inIsRefresh);
    void DiscoverFriendsResponse(RequestStatus inStatus, const DiscoverFriendsDetailsServerInfo* inReply);
    void ShowPlayers(const std::vector<DiscoveredFriendsDetail>& inPlayers);
    void OnClickOption();
    void OnDrag();
    void OnEndDrag();

    DiscoverFriendsType Kind() const { return static_cast<DiscoverFriendsType>(mCurrentCategoryIndex + 1); }

    ui::Rows<FriendZoneMainItem> mMainItems;
    Handle<ui::ScrollView> mScrollParent;
    Handle<ui::Widget> mRefreshIcon, mLoadingPanel;
    int mCurrentCategoryIndex = 0;
    bool mIsDragging = false;
};

}  // namespace wb::platform
