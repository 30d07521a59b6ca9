#pragma once

#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/menu/IMainMenuPanel.h"
#include "platform/screens/menu/SubTabs.h"
#include "platform/screens/social/lists/ContactsPanel.h"
#include "platform/screens/social/lists/FriendsPanel.h"
#include "platform/screens/social/lists/PlayerRows.h"

namespace wb::platform {

/// The social tab: contacts, friends and their requests, and the ways to the chat room and to new friends.
class MainMenuSocial : public ui::Controller, public IMainMenuPanel, public IFriendRequestList {
public:
    enum class SocialTabType { eNone = 0, eContacts = 1, eFriends = 2, eChats = 3, eRequests = 4 };

    /// Without a sound. It is ignored while another screen lies above the main menu.
    void OnClickTab(SocialTabType inTabType);
    /// As a tap on the friends tab, with its sound at `VolumeSFX`.
    void OnClickFriendsTabInvoke() { OnTapTab(SocialTabType::eFriends); }
    float VolumeSFX() const { return mVolumeSFX; }
    void SetVolumeSFX(float inVolume) { mVolumeSFX = inVolume; }
    void ShowNewChatObject(bool show) { GetView().Item("newChats").SetVisible(show); }

private:
    using Requests = std::vector<FriendsRequestsDetail>;

    void Bind(ui::View& view) override;
    void OnPreDisplay() override;
    void OnDisplay() override;
    void OnPreHide() override { ShowLoading(false); }
    void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void ShowNewRequestObject(bool show) override;
    void UnRegisterEvent() override;

    void ShowLoading(bool isShow);
    void CountGlobalMessages();
    void UpdateFriendRequests(const Requests& requestsSent, const Requests& requestsReceived);
    void ShowRequestCount(int inCount);

    void OnTapTab(SocialTabType inTabType);
    void OnClickTabSFX();
    void OnClickReferAndEarn();
    void OnClickDostiZone();
    void OnClickChatRoom();

    SubTabs<SocialTabType> mTabs;
    SocialTabType mSelectedTab = SocialTabType::eContacts;
    float mVolumeSFX = 0.5f;  // of the sub-tabs' tap sound
    Handle<ContactsPanel> mPanelContacts;
    Handle<FriendsPanel> mPanelFriends;
    ui::Rows<FriendRequestScrollItem> mFriendRequestCells;
    Handle<ui::Widget> mLoadingPanel, mContentToShow, mEmptyRequestsText;
    Handle<ui::Label> mNewRequestCount, mNewGlobalChatCount;
};

}  // namespace wb::platform
