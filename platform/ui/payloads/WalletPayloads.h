#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/account/KYCRecords.h"
#include "platform/client/features/wallet/CashInResult.h"
#include "platform/ui/UserinterfaceType.h"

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

/// One deposit as it was made, and how it ended.
struct PaymentStatusData {
    CashInResult mData;
    std::string mAmount;
    UserinterfaceType mSourceUI{};                          // the screen from which the add-cash screen was opened
    std::optional<std::vector<WonReward>> mExclusiveItems;  // the boosters of the exclusive pack paid for, if one was

    const CashInResult& PaymentStatusDetails() const { return mData; }
    const std::string& Amount() const { return mAmount; }
    UserinterfaceType SourceUI() const { return mSourceUI; }
    const std::optional<std::vector<WonReward>>& ExclusiveItems() const { return mExclusiveItems; }
};

/// The payout that the withdrawal status screen follows.
struct WithdrawalUIData {
    std::string mOrderId;
    std::int64_t mAmount = 0;
    WithdrawCashFromUI mCashOutFromUI{};
    int mMinmumAnount = 0;  // the minimum that applied to it

    const std::string& OrderId() const { return mOrderId; }
    std::int64_t Amount() const { return mAmount; }
    WithdrawCashFromUI CashOutFromUI() const { return mCashOutFromUI; }
    int MinmumAnount() const { return mMinmumAnount; }
};

enum class WithdrawStatusPanelType { eUnknown = 0, eInitiated = 1, eFailed = 2 };

/// What that screen closes with.
struct WithdrawalUIFeedback {
    WithdrawStatusPanelType mStatus{};
    std::int64_t mAmount = 0;

    WithdrawStatusPanelType Status() const { return mStatus; }
    std::int64_t Amount() const { return mAmount; }
};

/// Opens one transaction's details.
struct TransactionInfoUIFeed {
    std::string mTransactionID;

    const std::string& TransactionID() const { return mTransactionID; }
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
