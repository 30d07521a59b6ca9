#pragma once

#include <array>
#include <cstdint>

#include "platform/screens/menu/IMainMenuPanel.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class MainMenuMyGames;
class MainMenuSocial;
struct PlayerProfileInfo;
struct QuestsDetailServerInfo;

/// The platform's main screen: five tabs on a sliding strip. Each display also starts a chain of first pop-ups, in
/// which the closing of one leads to the next (MainMenuPopups.cpp).
class MainMenu : public SDKUserInterface {
public:
    MainMenu() : SDKUserInterface(UserinterfaceType::eMainMenu) {}

    void OnClickGotoPanel(MainMenuPanel inPanel);
    MainMenuPanel CurrentPanel() const { return mCurrentPanel; }

    /// Asks for the offer that a deep link has left, and shows it.
    void DisplaySpecialOfferUI();

private:
    static constexpr int kPanelCount = 5;

    void Bind(ui::View& view) override;
    void Reset() override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnUpdateDisplay(const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnResume() override;
    void OnBackButtonPressed() override;

    /// A tab button's action with the slide sound off.
    void GotoPanelQuietly(MainMenuPanel inPanel);
    void BringPanelToFocus(MainMenuPanel inPanel, bool inAnimate);
    void MainPanelAnimationCompleted(MainMenuPanel inPanel);

    /// Null for `eNone`.
    IMainMenuPanel* Tab(MainMenuPanel inPanel) const;
    void UpdateProfile(const PlayerProfileInfo* inProfile);

    void ShowFirstPopup();
    void ContinuePopups(UserinterfaceType inClosed, const Payload& inResult);
    void OnRewardClosed(int inRewardId);
    void OnDialogClosed(const Payload& inResult);
    void OnIntroductionAccepted();
    void ShowInstallRewards();
    bool IsIntroductionDue() const;
    void ShowBattleZoneIntroduction();
    void CheckForFirstCollectCoupons();
    bool CanShowPendingChallengesAlert() const;
    void ShowPendingChallengesAlert();
    void RemindOfPendingChallenges();
    void RequestQuests();
    void OnQuestDetailsUpdate(const QuestsDetailServerInfo& inInfo);
    bool ShowVersionUpgradeReward();

    std::array<Handle<ui::Button>, kPanelCount> mBottomTabButton;
    std::array<Handle<IMainMenuPanel>, kPanelCount> mSubUIPanels;
    Handle<MainMenuSocial> mSocial;
    Handle<MainMenuMyGames> mMyGames;
    Handle<ui::Widget> mMainPanel;
    RemotePicture mProfileTabPic;

    MainMenuPanel mCurrentPanel = MainMenuPanel::eNone;
    MainMenuPanel mMovingTowardsPanel = MainMenuPanel::eNone;
    MainMenuData mUIData;
    std::int64_t mResumeCount = -1;  // the app's, when the first-coupon explainer was last opened
    float mVolumeSFX = 0.5f;         // of the slide sound; 0 while the screen switches tabs by itself
};

}  // namespace wb::platform
