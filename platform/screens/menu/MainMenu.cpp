/*
 * Runs the main menu, five tabs side by side on a strip that slides under a fixed bar of buttons.
 * A tap goes through OnClickGotoPanel to BringPanelToFocus, which starts the slide, and
 * MainPanelAnimationCompleted settles it. Two fields carry the state: mMovingTowardsPanel is the
 * tab last headed for, and mCurrentPanel the last one a slide ended on, so they differ while the
 * strip moves. Updates, resumes and closed overlays are passed on to mCurrentPanel.
 */
#include "platform/screens/menu/MainMenu.h"

#include "engine/ui/Tweens.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/wallet/CashInClient.h"
#include "platform/screens/menu/MainMenuMyGames.h"
#include "platform/screens/menu/MainMenuProfile.h"
#include "platform/screens/menu/MainMenuSocial.h"
#include "platform/screens/menu/MainMenuTournaments.h"
#include "platform/screens/menu/MainMenuWallet.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/TournamentPayloads.h"

namespace wb::platform {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr char kSlideId[] = "MainPanelAnimation";

// Pairs a tab's button with the event that is reported when the menu heads for that tab from
// another.
struct TabButton {
    const char* name;
    void (IVelquinMirvoSDKEventHandler::*reportTap)();
};

// In the order of MainMenuPanel.
constexpr TabButton kTabButtons[] = {
    {"nav/social", &IVelquinMirvoSDKEventHandler::OnTapSocialButton},
    {"nav/myGames", &IVelquinMirvoSDKEventHandler::OnTapMyGamesButton},
    {"nav/home", &IVelquinMirvoSDKEventHandler::OnTapHomeButton},
    {"nav/wallet", &IVelquinMirvoSDKEventHandler::OnTapWalletButton},
    {"nav/profile", &IVelquinMirvoSDKEventHandler::OnTapProfileButton},
};

// The menu builds all five tabs, and then the home tab's first rows, in the frame that opens it; their files, and
// those of the rows that the other tabs show first, are compiled beforehand.
[[maybe_unused]] const bool kViewsPrepared =
    (ui::PrepareViews({"MainMenu", "MainMenuSocial", "MainMenuMyGames", "MainMenuTournaments", "MainMenuWallet",
                       "MainMenuProfile", "TournamentScrollItem", "ChallengesScrollItem", "QuickChallengeItem",
                       "FriendRequestScrollItem", "BattlePlayerRow", "TournamentHistoryScrollItem"}),
     true);

}  // namespace

WB_REGISTER_COMPONENT(MainMenu);

void MainMenu::Bind(ui::View& view) {
    for (int i = 0; i < kPanelCount; ++i) {
        // The index is captured by value, since the loop variable is gone by the time of a tap.
        mBottomTabButton[i] = view.Button(kTabButtons[i].name).OnClick(this, [this, i] {
            OnClickGotoPanel(static_cast<MainMenuPanel>(i));
        });
    }
    // The spinner turns over the face the button has, which stays when no new one comes.
    mProfileTabPic.Bind(view.Image("nav/photo"), &view.Item("nav/photoLoading"), RemotePicture::Waiting::eKeepsLast);

    mMainPanel = view.Item("strip");
    mSocial = mMainPanel->Add<MainMenuSocial>();
    mMyGames = mMainPanel->Add<MainMenuMyGames>();
    // The order has to match MainMenuPanel, because Tab() and the slide's offset both use the enum
    // value as an index. The tournaments tab, third here, is therefore eHome.
    mSubUIPanels = {*mSocial, *mMyGames, mMainPanel->Add<MainMenuTournaments>(), mMainPanel->Add<MainMenuWallet>(),
                    mMainPanel->Add<MainMenuProfile>()};
}

IMainMenuPanel* MainMenu::Tab(MainMenuPanel inPanel) const {
    return inPanel == MainMenuPanel::eNone ? nullptr : &*mSubUIPanels.at(static_cast<std::size_t>(inPanel));
}

void MainMenu::Reset() {
    // The tab is reset before it is forgotten; afterwards Tab() gives null and the next move has
    // nothing to hide.
    if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->Reset();
    mCurrentPanel = MainMenuPanel::eNone;
}

void MainMenu::OnInitialize(UserinterfaceType, const Payload& inData) {
    mUIData = inData.Or<MainMenuData>();
}

// Nothing lies below the main menu, so the stack need not hear that it is shown.
void MainMenu::OnDisplay(DisplayComplete) {
    // Without this, a menu that last headed for home would return at the first test of
    // BringPanelToFocus and show nothing anew.
    mMovingTowardsPanel = MainMenuPanel::eNone;
    mVolumeSFX = 0.5f;
    BringPanelToFocus(MainMenuPanel::eHome, false);
    // Home is already the target, so this moves nothing; it adds the visit events that a tap on
    // home reports, with the slide sound at volume 0.
    GotoPanelQuietly(MainMenuPanel::eHome);
    UpdateProfile(Host().PlayerProfile());
    Follow(Host().OnPlayerProfileDetailUpdate, &MainMenu::UpdateProfile);
    ShowFirstPopup();
    SDK().CashIn().VerifyAllPendingRequests();
}

void MainMenu::OnClickGotoPanel(MainMenuPanel inPanel) {
    Sounds().PlaySFX(SDKAudioClipType::eMenuSlide, 0, false, mVolumeSFX);
    BringPanelToFocus(inPanel, true);
    // The visits are reported on every call for home, even if it is already in view.
    if (inPanel != MainMenuPanel::eHome) return;
    Host().OrvistanEvents().OnVisitTournamentsScreen(SDK().GameID());
    Host().OrvistanEvents().OnVisitChallengeScreen(SDK().GameID());
}

void MainMenu::GotoPanelQuietly(MainMenuPanel inPanel) {
    mVolumeSFX = 0;
    OnClickGotoPanel(inPanel);
    mVolumeSFX = 0.5f;
}

void MainMenu::BringPanelToFocus(MainMenuPanel inPanel, bool inAnimate) {
    // A second tap on the tab already headed for neither restarts the slide nor repeats its hooks.
    if (inPanel == mMovingTowardsPanel || inPanel == MainMenuPanel::eNone) return;
    mMovingTowardsPanel = inPanel;
    const int index = static_cast<int>(inPanel);
    for (int i = 0; i < kPanelCount; ++i) mBottomTabButton[i]->SetSelected(i == index);

    // Turning back in mid-slide to the tab it began from skips the hooks and the tap event, as
    // that tab never stopped being the current one.
    if (inPanel != mCurrentPanel) {
        if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->OnPreHide();
        Tab(inPanel)->OnPreDisplay();
        (Events().*kTabButtons[index].reportTap)();
    }

    // The earlier slide has to go first, or its completion could settle the menu on a tab that is
    // no longer the target.
    tween::Kill(kSlideId);
    // The strip moves left by one screen width per tab: at a width of 1080, the wallet, index 3,
    // lies at -3240.
    const Vec2 end(-Host().MainSDKRect().x * static_cast<float>(index), 0);
    if (!inAnimate) {
        mMainPanel->SetOffset(end);
        return MainPanelAnimationCompleted(inPanel);
    }
    ui::Move(*mMainPanel, end, kSlideSeconds)
        .With(tween::Ease::OutExpo)
        .Unscaled()
        .Named(kSlideId)
        .OnComplete(WhileShown([this, inPanel] { MainPanelAnimationCompleted(inPanel); }));
}

void MainMenu::MainPanelAnimationCompleted(MainMenuPanel inPanel) {
    // Runs before mCurrentPanel changes, so that Tab(mCurrentPanel) is still the tab being left.
    if (inPanel != mCurrentPanel) {
        if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->OnHide();
        Tab(inPanel)->OnDisplay();
    }
    mCurrentPanel = inPanel;
    if (inPanel == MainMenuPanel::eHome) Host().IncrementNumberOfTimesUIDisplayed(UserinterfaceType::eMainMenu);
}

void MainMenu::OnBackButtonPressed() {
    // Back leads home from any other tab; only at home does it go on to that tab's close handling.
    const bool isAtHome = mCurrentPanel == MainMenuPanel::eHome;
    if (isAtHome) Host().OnPlayerProfileDetailUpdate.Remove(this, &MainMenu::UpdateProfile);
    OnClickGotoPanel(MainMenuPanel::eHome);
    if (isAtHome) Tab(MainMenuPanel::eHome)->OnCloseButtonClick();
}

void MainMenu::OnUpdateDisplay(const Payload& inData) {
    if (const auto* move = inData.As<MainMenuNotificationData>()) {
        const MainMenuPanel panel = move->PanelToMove();
        OnClickGotoPanel(panel);
        // The sub-tab is opened on the tab itself, because mCurrentPanel is still the old one
        // while the slide runs.
        if (panel == MainMenuPanel::eMyGames && move->SubAction() == MainMenuNotificationData::kShowChallenges)
            mMyGames->OnChallengeTabTrigger();
        if (panel == MainMenuPanel::eSocial && move->SubAction() == MainMenuNotificationData::kShowFriends)
            mSocial->OnClickFriendsTabInvoke();
    }
    if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->OnUpdateDisplay(inData);
}

void MainMenu::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI == UserinterfaceType::eTournamentEndUI && inData.Or<TournamentFinishUIFeedback>().HomeClicked()) {
        // Jumps without a slide; the call after it adds the sound and the visit events.
        BringPanelToFocus(MainMenuPanel::eHome, false);
        OnClickGotoPanel(MainMenuPanel::eHome);
    }
    if (fromUI == UserinterfaceType::eChatThreadUI) Host().GetBalanceInfo();
    // Popups go on before the tab hears of the closed overlay.
    ContinuePopups(fromUI, inData);
    if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->OverlayUIClosed(fromUI, inData);
}

void MainMenu::OnResume() {
    DisplaySpecialOfferUI();
    if (IMainMenuPanel* tab = Tab(mCurrentPanel)) tab->OnResume();
    RemindOfPendingChallenges();
}

void MainMenu::UpdateProfile(const PlayerProfileInfo* inProfile) {
    if (!inProfile) return mProfileTabPic.Show();  // not the last account's face
    mProfileTabPic.Load(inProfile->PicURL(), inProfile->PicHash());
}

}  // namespace wb::platform
