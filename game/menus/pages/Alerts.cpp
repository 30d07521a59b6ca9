/*
 * Three pages that interrupt the player: a general message, the offer to get more coins and the
 * question before quitting. Other pages reach the message through `WhenOnline`, which runs an
 * action only if the network answers and otherwise shows the connection alert with the asking page
 * as the one to return to.
 */
#include "game/menus/pages/Alerts.h"

#include "engine/core/Loop.h"
#include "game/legacy/ServerInterface.h"
#include "game/menus/framework/MenuHandler.h"
#include "game/menus/pages/StorePage.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {

WB_REGISTER_COMPONENT(UIAlert);
WB_REGISTER_COMPONENT(EnoughCoinAlert);
WB_REGISTER_COMPONENT(ExitGameAlart);

void UIAlert::RegisterButtons(ui::View& view) {
    view.Button("ok").OnClick(this, &UIAlert::OnBackKey);
    view.Button("cancel").OnClick(this, [] { GoTo(MS_MAIN_MENU); });
}

// Leaves one way out by hiding the cancel button.
void UIAlert::ShowAlert(std::string_view title, std::string_view discription, std::string_view okBtnText,
                        eMenuStates menustate) {
    m_nextState = menustate;
    const ui::View view = GetView();
    view.Label("title").SetText(title);
    view.Label("description").SetText(discription);
    view.Label("ok").SetText(okBtnText);
    view.Item("ok").Show();
    view.Item("cancel").Hide();
}

void UIAlert::ShowConnectionAlert(eMenuStates returnPage) {
    MenuHandler& menu = MenuHandler::GetInstance();
    menu.RequestState(MS_UIALERT);
    // The cast gives null if the state is missing or of another type, and the texts are then left
    // unset.
    if (auto* alert = dynamic_cast<UIAlert*>(menu.GetState(MS_UIALERT))) {
        alert->ShowAlert("unable to connect", "please check your \n internet connection \nsettings and try again", "ok",
                         returnPage);
    }
}

void UIAlert::WhenOnline(UIPageBase& page, std::function<void()> action) {
    // The callback keeps the page's id, not the page, and owns the action, so neither depends on
    // the caller's variables when the answer comes.
    ServerInterface::CheckReachability(page, [id = page.PageID(), action = std::move(action)](bool isReachable) {
        if (MenuHandler::GetInstance().GetCurrentPageID() != id) return;  // the player has moved on
        isReachable ? action() : ShowConnectionAlert(id);
    });
}

void EnoughCoinAlert::RegisterButtons(ui::View& view) {
    view.Button("no").OnClick(this, [this] { OnBackButtonClick(); });
    view.Button("yes").OnClick(this, [] {
        // The goods are named before the store page is asked for.
        StorePage::Offer(StorePage::Goods::Coins);
        GoTo(MS_STORE_PAGE);
    });
}

void ExitGameAlart::RegisterButtons(ui::View& view) {
    view.Button("yes").OnClick(this, [] { Loop::Current().RequestQuit(); });
    view.Button("no").OnClick(this, &ExitGameAlart::OnClickNo);
}

// The back key only leaves: the main menu's launch step brings the home dialog back.
void ExitGameAlart::OnClickNo() {
    MenuHandler::GetInstance().RequestPreviousState();
    KSHomeDialog* dialog = KSHomeDialog::Current();
    // The dialog returns only if one exists and no SDK screen is open, so the two don't overlap.
    if (dialog && !platform::VelquinMirvoSDK::Instance().IsSDKUIVisible()) dialog->Owner().SetActive(true);
    PlayClick();
}

}  // namespace wb::game
