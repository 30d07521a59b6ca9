/*
 * Toggles the object that owns the current home dialog, and does nothing while there is no such
 * dialog.
 */
#include "game/menus/framework/HomeDialog.h"

#include "game/menus/framework/MenuHandler.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"

namespace wb::game::home {

void Hide() {
    if (KSHomeDialog* dialog = KSHomeDialog::Current()) dialog->Owner().SetActive(false);
}

void Show() {
    if (MenuHandler::GetInstance().GetCurrentPageID() != eMenuStates::MS_MAIN_MENU) return;
    if (KSHomeDialog* dialog = KSHomeDialog::Current()) dialog->Owner().SetActive(true);
}

void ShowLater(Component& caller, float seconds) {
    // Show tests the page when the delay runs out, so the dialog stays hidden if another page has
    // become current meanwhile.
    caller.CallLater("ShowHomeDialog", seconds, Show);
}

}  // namespace wb::game::home
