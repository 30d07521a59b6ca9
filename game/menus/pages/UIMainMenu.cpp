/*
 * Runs the home page of the menu. Entering it reports the visit, clears the store choice, shows
 * the selected jet ski and, unless the home dialog is coming back by itself, calls OnLaunch.
 * Button taps mostly go through Open, which requests a page and logs the tap; endless play, more
 * games and invitations have paths of their own. The state kept between calls is small: a flag
 * that holds back repeated invitations, and last frame's cover state, which OnAfterFrame writes
 * and OnBackKey reads.
 */
#include "game/menus/pages/UIMainMenu.h"

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "game/legacy/FacebookInterface.h"
#include "game/legacy/Purchases.h"
#include "game/legacy/challenges/ChallengeWidgets.h"
#include "game/menus/framework/HomeDialog.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/pages/Alerts.h"
#include "game/menus/pages/StorePage.h"
#include "game/menus/scene/Showroom.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/UserInterfaces/KSDialogManager.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"
#include "game/shell/analytics/Reports.h"
#include "game/shell/state/ControlSystem.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {
namespace {

bool IsCovered() {
    return platform::VelquinMirvoSDK::Instance().IsSDKUIVisible() ||
           KSMainGameController::SharedInstance().IsVersionUpgradeInView();
}

/// How the more-games page knows the store of the device; a device of another kind has no such page.
std::optional<std::string_view> MoreGamesAppType(const native::DeviceInfo& device) {
    if (device.platform == "Android") return "Tessalygoogleplay";
    // The model is matched in any letter case: "iPad4,1" gives "Tessalyipad", and every other iOS
    // model gives "Tessalyiphone".
    if (device.platform == "iOS")
        return text::ContainsIgnoreCase(device.model, "ipad") ? "Tessalyipad" : "Tessalyiphone";
    if (device.platform == "Windows Phone") return "TessalyWp8";
    return std::nullopt;
}

}  // namespace

WB_REGISTER_COMPONENT(UIMainMenu);

void UIMainMenu::Configure(Fields& field) {
    UIPageBase::Configure(field);
    // OnEnter uses m_boats without a check, so the component's data has to supply it.
    field("m_boats", m_boats);
}

void UIMainMenu::OnStart() {
    Init(MS_MAIN_MENU, "");
    KSMainGameController::SharedInstance().ShowBlackBackground(false);
    storage::prefs::SetInt("IsSensitivityControlShown", 1);
}

void UIMainMenu::RegisterButtons(ui::View& view) {
    view.Button("endless").OnClick(this, &UIMainMenu::OnClickEndless);
    view.Button("checkpoint").OnClick(this, &UIMainMenu::OnClickCheckpoint);
    view.Button("challenge").OnClick(this, &UIMainMenu::OnClickchallengefriend);
    view.Button("powerups").OnClick(this, &UIMainMenu::OnClickPowerUps);
    view.Button("coinStore").OnClick(this, &UIMainMenu::OnClickCoinStore);
    view.Button("gemsStore").OnClick(this, &UIMainMenu::OnClickGemsStore);
    view.Button("profile").OnClick(this, &UIMainMenu::OnClickProfile);
    view.Button("leaderboard").OnClick(this, &UIMainMenu::OnClickLeaderBoard);
    view.Button("objectives").OnClick(this, &UIMainMenu::OnClickobjective);
    view.Button("invite").OnClick(this, &UIMainMenu::OnClickFacebook);
    view.Button("moreGames").OnClick(this, &UIMainMenu::OnClickMoreGames);
    view.Button("options").OnClick(this, &UIMainMenu::OnClickSetting);
    view.Attach<AcceptChallengeIndicator>("challenge", view.Item("challenge/waiting"));
    view.Attach<TweenMainMenuButtons>("buttons");
}

void UIMainMenu::OnEnter() {
    UIPageBase::OnEnter();
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::HomeViews, FlurryKeys::cEventName_HomeViews);
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::DeviceInfo);
    // Each visit starts with invitations allowed, even if the page was left before the timed
    // release in OnClickFacebook.
    m_isShowingInviteDialogue = false;
    // Takes back the Coins or Gems choice that the two store buttons make just before they open
    // the store page.
    StorePage::Offer(std::nullopt);
    // Done on every entry rather than once at the start, because the selected jet ski can change
    // between visits.
    m_boats->ShowOnly(ControlSystem::SharedInstance().JetskiIndex());

    // These two bring the home dialog back themselves, unless they were opened straight from a race and there is none.
    const eMenuStates last = MenuHandler::GetInstance().GetLastPageID();
    if ((last == MS_OPTIONS || last == MS_UPGRADE_PAGE) && KSHomeDialog::Current()) return;
    KSMainGameController::SharedInstance().OnLaunch();
}

void UIMainMenu::OnExit() {
    UIPageBase::OnExit();
    home::Hide();
}

void UIMainMenu::OnBackKey() {
    // The press that closes what covered the menu is not meant for the menu.
    if (m_wasCovered || IsCovered()) return;
    home::Hide();
    GoTo(MS_EXITGAME);
}

void UIMainMenu::OnAfterFrame() {
    // Kept for the next frame's OnBackKey. If the cover closes on the same press before OnBackKey
    // runs, IsCovered is already false there, and this copy still tells that the menu was covered.
    m_wasCovered = IsCovered();
}

// Being static, it can be called from the lambda in OnClickchallengefriend, which captures
// nothing.
void UIMainMenu::Open(eMenuStates id, eFlurryEvents event, const char* eventText) {
    GoTo(id);
    FlurryInterface::SharedInstance().LogEvent(event, eventText);
}

void UIMainMenu::OnClickEndless() {
    // The race is started by the home dialog, not by a page change. With some other dialog current
    // the tap is merely logged, and with none it does nothing.
    if (KSHomeDialog* dialog = KSHomeDialog::Current()) {
        dialog->OnClickPracticePlay();
    } else if (KSDialogManager::SharedInstance().CurrentDialog()) {
        log::Info("OnClickEndless KSHomeDialog");
    }
}

void UIMainMenu::OnClickCheckpoint() {
    Open(MS_CHECKPOINT_PAGE, eFlurryEvents::HomeTapCheckpoint, FlurryKeys::cEventName_HomeTapCheckpoint);
}

void UIMainMenu::OnClickchallengefriend() {
    // The page change and its event both sit inside the callback, so neither happens unless
    // WhenOnline runs it.
    UIAlert::WhenOnline(*this, [] {
        Open(MS_FACEBOOKCHALLENGE_PAGE, eFlurryEvents::HomeTapChallenge, FlurryKeys::cEventName_HomeTapChallenge);
    });
}

void UIMainMenu::OnClickCoinStore() {
    // Where store purchases are not allowed, the tap goes straight to the Fortumo purchase; the
    // store page is not opened and no tap event is logged here.
    if (!InappPurchaseInterface::AllowStorePurchase()) return FortumoInAppInterface::SharedInstance().PurchaseCoins();
    StorePage::Offer(StorePage::Goods::Coins);
    Open(MS_STORE_PAGE, eFlurryEvents::HomeTapCoinsStore, FlurryKeys::cEventName_HomeTapCoinsStore);
}

void UIMainMenu::OnClickGemsStore() {
    if (!InappPurchaseInterface::AllowStorePurchase()) return FortumoInAppInterface::SharedInstance().PurchaseGems();
    StorePage::Offer(StorePage::Goods::Gems);
    Open(MS_STORE_PAGE, eFlurryEvents::HomeTapGemsStore, FlurryKeys::cEventName_HomeTapGemsStore);
}

void UIMainMenu::OnClickobjective() {
    Open(MS_OBJECTIVE_PAGE, eFlurryEvents::HomeTapObjectives, FlurryKeys::cEventName_HomeTapObjectives);
}

void UIMainMenu::OnClickMoreGames() {
    PlayClick();
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::HomeTapMoreGames,
                                               FlurryKeys::cEventName_HomeTapMoreGames);
    // The click sound and the event come first and do not depend on the device. A phone on Android
    // then opens the configured address followed by "?apptype=Tessalygoogleplay"; a device without
    // a type opens nothing.
    if (const auto appType = MoreGamesAppType(native::Device()))
        native::OpenUrl(storage::settings::WebPage("links.moreGames") + "?apptype=" + std::string(*appType));
}

void UIMainMenu::OnClickProfile() {
    Open(MS_PROFILE_PAGE, eFlurryEvents::HomeTapProfile, FlurryKeys::cEventName_HomeTapProfile);
}

void UIMainMenu::OnClickPowerUps() {
    Open(MS_POWERUPS, eFlurryEvents::HomeTapPowerUpStore, FlurryKeys::cEventName_HomeTapPowerUpStore);
}

void UIMainMenu::OnClickFacebook() {
    UIAlert::WhenOnline(*this, [this] {
        // std::exchange sets the flag and returns its old value in one step, so a second tap
        // within the second leaves here before another invitation is sent. The test is inside the
        // callback, so taps that were waiting for the online check are held back as well.
        if (std::exchange(m_isShowingInviteDialogue, true)) return;
        FacebookInterface::SharedInstance().InviteFriends({});
        reports::LogWithLevel(FlurryKeys::cEventName_HomeTapFacebookChallenge);
        PlayClick();
        // The flag is released by time, not by the outcome of the invitation.
        CallLater("EndInvitation", 1, [this] { m_isShowingInviteDialogue = false; });
    });
}

void UIMainMenu::OnClickSetting() {
    home::Hide();
    Open(MS_OPTIONS, eFlurryEvents::HomeTapOptions, FlurryKeys::cEventName_HomeTapOptions);
}

void UIMainMenu::OnClickLeaderBoard() {
    GoTo(MS_LEADERBOARDFRIEND);
    reports::LogWithLevel(FlurryKeys::cEventName_HomeTapLeaderboard);
}

void TweenMainMenuButtons::OnEnabled() {
    constexpr float kOffScreen = -420;
    float delay = 0;
    for (Object* button : Owner().Children()) {
        // A slide from an earlier showing may still be running; left alive, it would go on moving
        // the button against the new one.
        tween::Kill(*button);
        button->SetLocalPosition({kOffScreen, 0, 0});
        // Each button starts 0.04 seconds after the one before: the third waits 0.08 and arrives
        // at 0.38. Unscaled keeps the slide running when game time is slowed or stopped.
        tween::MoveLocalX(*button, 0, 0.3f).With(tween::Ease::OutBack).After(delay).Unscaled();
        delay += 0.04f;
    }
}

}  // namespace wb::game
