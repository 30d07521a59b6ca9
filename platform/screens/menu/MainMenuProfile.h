#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/screens/common/PromoBanner.h"
#include "platform/screens/menu/IMainMenuPanel.h"
#include "platform/screens/social/lists/GameTile.h"

namespace wb::platform {

/// The profile tab: the player as others see them, and the way to edit that.
class MainMenuProfile : public ui::Controller, public IMainMenuPanel {
private:
    void Bind(ui::View& view) override;
    void OnPreDisplay() override;
    void OnDisplay() override;
    void OnHide() override;

    void UpdateProfile(const PlayerProfileInfo* info);
    void DownloadProfilePic(const PlayerProfileInfo& inProfile);
    void ShowIdentity(const PlayerProfileInfo& inProfile);
    void ShowFigures(const PlayerProfileInfo& inProfile);
    void UpdateAllGamesInfo(const std::vector<AdvanceGameDetails>&) { CreateFriendsGameList(); }
    void CreateFriendsGameList();
    void ShowNotifyPanel();
    void RestNotifyPanel();

    void OnClickSeeAll();
    void OnClickEditProfile();
    void OnClickSeeAllLikersButton();

    RemotePicture mPic;
    Handle<PromoBanner> mAdBannerPanel;
    Handle<ui::Widget> mNotifyPanel;
    ui::Rows<FriendProfileGameElements> mFavGameLists;
    std::vector<GameInfo> mGameInfo;  // as last shown
    std::int64_t mResumeCount = 0;    // the app's, when the notice was last shown
};

}  // namespace wb::platform
