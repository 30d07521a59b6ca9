/*
 * Turns the reason why a withdrawal cannot go ahead into the shared simple dialog. A constant
 * table maps each reason to its text keys and button count, and one lookup fills the dialog's
 * payload from the row that matches. The reason's number travels along as the dialog's id, so the
 * screen that opened it can tell which question was answered.
 */
#include "platform/screens/wallet/withdrawal/WithdrawalDialogs.h"

#include <algorithm>

#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

struct DialogKeys {
    WithdrawalDialog mDialog;
    const char* mHeader;
    const char* mDescription;
    const char* mFirstButton;
    // Must stay declared before mHasTwoButtons, whose default is computed from it.
    // eCashOutDisabled gives no second key and so gets false, while eDailyAmount names "cancel"
    // and has to switch the button off itself.
    const char* mSecondButton = nullptr;  // its text is set even where the button is hidden
    bool mHasTwoButtons = mSecondButton != nullptr;
};

using enum WithdrawalDialog;

constexpr DialogKeys kDialogs[] = {
    {eKYCNeeded, "wallet_kyc", "wallet_kyc_desc", "complete_kyc", "close"},
    {eInsufficientWinnings, "insufficient_cash_header", "insufficient_cash_desc", "insufficient_cash_ok", "cancel",
     false},
    {eDailyAmount, "wdr_cash_limit_header", "wdr_cash_limit_desc", "ok", "cancel", false},
    {eCashOutDisabled, "cash_out_disabled_header", "cash_out_disabled_desc", "ok"},
    {eDailyCount, "wdr_tnxn_count_header", "wdr_tnxn_count_desc", "ok", "cancel", false},
    {eFullKYCNeeded, "full_kyc_header", "full_kyc_desc", "full_kyc_know_more", "close"},
    {eBanned, "withdraw_ban_header", "withdraw_ban_desc", "withdraw_ban_ok", "withdraw_ban_contact"},
    {eMinimum, "min_withdraw_header", "min_withdraw_desc", "min_withdraw_ok", "cancel", false},
};

}  // namespace

void ShowWithdrawalDialog(WithdrawalDialog inDialog, std::int64_t inLimit) {
    // The result is used without a test for the end of the table, so a new enumerator needs a row
    // in kDialogs. The order of the rows does not matter.
    const DialogKeys& keys = *std::ranges::find(kDialogs, inDialog, &DialogKeys::mDialog);
    Host().DisplayUI(
        UserinterfaceType::eSimpleDialogUI,
        SimpleDialogUIData{static_cast<int>(inDialog), GetLocalizedString(keys.mHeader),
                           FormatLocalized(keys.mDescription, inLimit), GetLocalizedString(keys.mFirstButton),
                           keys.mSecondButton ? GetLocalizedString(keys.mSecondButton) : "", keys.mHasTwoButtons});
}

}  // namespace wb::platform
