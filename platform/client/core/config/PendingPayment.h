#pragma once

#include <string>
#include <vector>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

enum class PaymentPartner { ePayTM = 1, eRazorPay = 2 };

inline constexpr int kNoExclusivePack = -1;

/// The body of a cash-in pre-order or verification around the gateway's own record.
template <class GatewayData>
struct CashInPaymentRequest : ClientRequestData {
    PaymentPartner mPaymentPartner{};
    std::string mAccountId;
    int mExclusivePackId = kNoExclusivePack;
    GatewayData mPaymentData;

    void Fields(json::Visitor& field) {
        field("p_partner", mPaymentPartner);
        field("account_id", mAccountId);
        field("offer_id", mExclusivePackId, kNoExclusivePack);
        field("data", mPaymentData);
    }

    const GatewayData& PaymentData() const { return mPaymentData; }
};

struct PaytmCashInVerifyTransactionRequest {
    std::string mMID;
    std::string mOrderId;
    std::string mCustomerId;
    int mExclusivePackId = kNoExclusivePack;

    void Fields(json::Visitor& field) {
        field("MID", mMID);
        field("ORDER_ID", mOrderId);
        field("CUST_ID", mCustomerId);
        field("offer_id", mExclusivePackId, kNoExclusivePack);
    }

    const std::string& MID() const { return mMID; }
    const std::string& OrderId() const { return mOrderId; }
    const std::string& CustomerId() const { return mCustomerId; }

    bool IsSamePayment(const PaytmCashInVerifyTransactionRequest& inOther) const {
        return mMID == inOther.mMID && mOrderId == inOther.mOrderId && mCustomerId == inOther.mCustomerId;
    }
};

struct RazorPayCashInVerifyTransactionRequest {
    std::string mRazorPaymentId;
    std::string mRazorOrderId;
    std::string mRazorSignature;

    void Fields(json::Visitor& field) {
        field("razorpay_payment_id", mRazorPaymentId);
        field("razorpay_order_id", mRazorOrderId);
        field("razorpay_signature", mRazorSignature);
    }

    const std::string& RazorPaymentId() const { return mRazorPaymentId; }
    const std::string& RazorOrderId() const { return mRazorOrderId; }
    const std::string& RazorSignature() const { return mRazorSignature; }

    bool IsSamePayment(const RazorPayCashInVerifyTransactionRequest& inOther) const {
        return mRazorOrderId == inOther.mRazorOrderId && mRazorPaymentId == inOther.mRazorPaymentId &&
               mRazorSignature == inOther.mRazorSignature;
    }
};

/// A verification that is kept, and sent again, until the server confirms it.
using PendingPaytmRequest = CashInPaymentRequest<PaytmCashInVerifyTransactionRequest>;
using PendingRazorPayRequest = CashInPaymentRequest<RazorPayCashInVerifyTransactionRequest>;

/// A withdrawal that was sent and whose outcome is not known yet.
struct UnsettledPayout {
    std::string mAccountId;
    std::string mOrderId;
    int mAmount = 0;
    /// The server took the order, so the money has left the winnings even while its check does not know it yet.
    bool mIsAccepted = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("order_id", mOrderId);
        field("amount", mAmount);
        field("accepted", mIsAccepted);
    }
};

/// The money that is owed one way or the other and still to be settled with the server. It has a file of its own,
/// apart from the preferences that change all the time, so that losing those never loses it.
struct PendingPayments {
    std::vector<PendingPaytmRequest> mPendingPaytmRequests;
    std::vector<PendingRazorPayRequest> mPendingRazorPayRequests;
    std::vector<UnsettledPayout> mUnsettledPayouts;

    /// A list that holds nothing is left out, as one that was never made.
    void Fields(json::Visitor& field) {
        const auto list = [&field](std::string_view inKey, auto& ioList) {
            if (field.IsReading() || !ioList.empty()) field(inKey, ioList);
        };
        list("pending_paytm_requests", mPendingPaytmRequests);
        list("pending_razorpay_requests", mPendingRazorPayRequests);
        list("unsettled_payouts", mUnsettledPayouts);
    }

    bool IsEmpty() const {
        return mPendingPaytmRequests.empty() && mPendingRazorPayRequests.empty() && mUnsettledPayouts.empty();
    }
    /// Adds what `inOther` holds and this does not.
    void TakeIn(const PendingPayments& inOther);
};

}  // namespace wb::platform
