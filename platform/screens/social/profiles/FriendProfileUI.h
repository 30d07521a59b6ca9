#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/client/core/request/Reply.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/screens/common/PromoBanner.h"
#include "platform/screens/social/lists/GameTile.h"
#include "platform/screens/social/profiles/AdminPanel.h"
#include "platform/screens/social/profiles/LikeSwitch.h"
#include "platform/ui/payloads/SocialPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/OnlineDot.h"

namespace wb::platform {

/// Another player's profile, and everything that can be done about them.
/// Nothing but the way back can be tapped until the profile is there, so the actions rely on it.
class FriendProfileUI : public SDKUserInterface {
public:
    FriendProfileUI() : SDKUserInterface(UserinterfaceType::eFriendsProfile) {}

private:
    // The two looks of the add button.
    static constexpr int kAddFriendLook = 0;
    static constexpr int kRequestSentLook = 1;

    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}  // the screens below are left as they are
    void OnResume() override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    const std::string& AccountId() const { return mFriendAccountDetials.AccountId; }

    void SetFriendDetails();
    void OnlineStatus(const std::vector<PlayerOnlineStatusDetail>& inStatus);
    void OnProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply);
    void ShowLoading(bool inLoading);
    void UpdateDetails(const FriendProfileInfo& inProfile);
    void ShowIdentity();
    void ShowFigures();
    void ShowLikes();
    void CreateFriendsGameList();
    void CheckForAddFriendButtonStatus();
    void SetAddFriendButtonState(int inIndex);
    /// As the label reads.
    int FriendsShown() const;

    void OnClickLikeButton();
    void OnClickChatButton();
    void OnClickBattleButton();
    void OpenChat(ChatPurpose inPurpose);
    void OnClickProfilePic();
    void OnClickSeeAll();
    void OnClcikFavGamesPanel();
    void OnClickAdminPanelButton();

    // In FriendProfileRelations.cpp.
    void OnClickAddFriendButton();
    void OnClickAcceptRequest();
    void OnClickOtherOptionButton();
    void OnQuestionAnswered(const Payload& inAnswer);
    void OnOptionChosen(int inIndex);
    void AskToConfirm(int inID, const char* inQuestionKey, const char* inYesKey, bool inIsHarmless);
    void OnPopUpCallBackActionFromUnFriend(int inID);
    void SendFriendRequest();
    void RemoveFriend();
    void ToggleBlock();

    /// A callback for a request of this display that runs `inAction` if the server agrees.
    Reply<ServerBasicData> OnOk(std::function<void()> inAction);

    FriendsAccountDetails mFriendAccountDetials;
    std::optional<FriendProfileInfo> mFrinedsProfileData;
    UserinterfaceType mFromUI = UserinterfaceType::eNone;
    std::unique_ptr<LikeSwitch> mLike;
    OnlineDot mOnline;
    std::vector<std::string> mStatus;  // the ids of the last status list heard of, kept across displays
    RemotePicture mProfilePic;
    ui::Rows<FriendProfileGameElements> mGameRows;
    Handle<PromoBanner> mAdBannerPanel;
    Handle<AdminPanel> mAdminPanel;
};

}  // namespace wb::platform
