/*
 * Shows a panel with a yes and a no button and reports the answer through a callback. Initialize
 * activates the panel, stores the callback and sets the texts. Each answer hides the panel before
 * the callback runs; in the other order, a panel that the callback opens again would be hidden at
 * once.
 */
#include "game/shell/UserInterfaces/ExitDialog.h"

#include <array>

#include "engine/input/Input.h"
#include "platform/ui/host/Texts.h"

namespace wb::game {

WB_REGISTER_COMPONENT(ExitDialog);

void ExitDialog::Bind(ui::View& view) {
    mDescriptionText = view.Label("description");
    mYesText = view.Button("yes").OnClick(this, &ExitDialog::OnClickYes);
    mNoText = view.Button("no").OnClick(this, &ExitDialog::OnClickNo);
}

void ExitDialog::Initialize(int inId, std::function<void(bool)> inCallback) {
    Owner().SetActive(true);
    mResponseCallback = std::move(inCallback);
    mDescriptionText->SetText(GetlocalizedString(inId));
    mYesText->SetText(platform::GetLocalizedString("btn_yes"));
    mNoText->SetText(platform::GetLocalizedString("btn_no"));
}

std::string ExitDialog::GetlocalizedString(int inCase) {
    constexpr std::array kReasons{"exit_dlg_otp_fail",          "exit_dlg_mobile_fail",       "exit_dlg_re_otp_fail",
                                  "exit_dlg_reg_fail",          "exit_dlg_submit_score_fail", "exit_dlg_lb_fail",
                                  "exit_dlg_lb_load_more_fail", "exit_dlg_trn_end_lb_fail"};
    // Reasons count from 1 and the array from 0, so 3 picks kReasons[2], "exit_dlg_re_otp_fail". A
    // number outside 1 to 8 never indexes the array.
    return platform::GetLocalizedString(inCase >= 1 && inCase <= std::ssize(kReasons) ? kReasons[inCase - 1] : "");
}

void ExitDialog::OnFrame() {
    if (input::WasPressed(input::Key::Back)) OnClickNo();
}

void ExitDialog::OnClickYes() {
    Owner().SetActive(false);
    ExecuteResponseCallback(true);
}

void ExitDialog::OnClickNo() {
    Owner().SetActive(false);
    ExecuteResponseCallback(false);
}

void ExitDialog::ExecuteResponseCallback(bool inResponse) {
    // A copy, because the callback may open the panel again.
    if (const auto callback = mResponseCallback) callback(inResponse);
}

}  // namespace wb::game
