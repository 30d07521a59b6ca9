#pragma once

namespace wb::platform {

enum class AddCashSource { eHUD = 0, eWallet = 1, eTournamentEntry = 2 };

enum class WithdrawCashFromUI { eWallet = 0, eReferAndEarn = 1, eChallengeResult = 2 };

struct AddCashData {
    platform::AddCashSource mAddCashSource{};
    double mAmountToAdd = -1;  // rupees; not above 0 for none

    platform::AddCashSource AddCashSource() const { return mAddCashSource; }
    double AmountToAdd() const { return mAmountToAdd; }
};

struct WithdrawCashData {
    platform::WithdrawCashFromUI mWithdrawCashFromUI{};

    platform::WithdrawCashFromUI WithdrawCashFromUI() const { return mWithdrawCashFromUI; }
};

}  // namespace wb::platform
