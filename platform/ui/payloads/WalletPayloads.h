#pragma once

#include <optional>

#include "platform/client/core/account/KYCRecords.h"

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

/// What the first-coupon explainer closes with.
struct FirstCouponFeedbackData {
    bool mGoClicked = false;

    bool GoClicked() const { return mGoClicked; }
};

/// Opens the identity check's status; without it that screen asks the server.
using KYCStatusUIData = KYCStatusDetail;

/// What that screen closes with.
struct KYCStatusFeedback {
    bool mAgreed = false;  // the player wants to try again
    std::optional<KYCStatusUIData> mData;
    bool mClickedOnContactUs = false;

    bool Agreed() const { return mAgreed; }
    const std::optional<KYCStatusUIData>& KYCData() const { return mData; }
    bool ClickedOnContactUs() const { return mClickedOnContactUs; }
};

}  // namespace wb::platform
