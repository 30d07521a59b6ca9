#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/client/core/config/PendingPayment.h"

namespace wb::platform {

struct PaytmCashInPreorderRequest {
    std::string mMID;
    std::string mOrderId;
    std::string mCustomerId;
    std::string mMobileNo;
    std::string mEmail;
    std::string mAmount;  // rupees with two decimals
    std::string mWebsite;
    std::string mIndustryType;
    std::string mCallbackUrl;

    void Fields(json::Visitor& field) {
        field("MID", mMID);
        field("ORDER_ID", mOrderId);
        field("CUST_ID", mCustomerId);
        field("MOBILE_NO", mMobileNo);
        field("EMAIL", mEmail);
        field("TXN_AMOUNT", mAmount);
        field("WEBSITE", mWebsite);
        field("INDUSTRY_TYPE_ID", mIndustryType);
        field("CALLBACK_URL", mCallbackUrl);
    }
};

struct PaytmCashInPreorderResponse {
    std::string mCheckSum;

    void Fields(json::Visitor& field) { field("checksum", mCheckSum); }

    const std::string& CheckSum() const { return mCheckSum; }
};

/// The gateway's word on a payment, as the server relays it.
struct PaytmCashInResult {
    std::string mTxnid;
    std::string mBanktxnid;
    std::string mOrderid;
    std::string mTxnamount;
    std::string mStatus;
    std::string mTxntype;
    std::string mGatewayname;
    std::string mRespcode;
    std::string mRespmsg;
    std::string mBankname;
    std::string mMid;
    std::string mPaymentmode;
    std::string mRefundamt;
    std::string mTxndate;

    void Fields(json::Visitor& field) {
        field("TXNID", mTxnid);
        field("BANKTXNID", mBanktxnid);
        field("ORDERID", mOrderid);
        field("TXNAMOUNT", mTxnamount);
        field("STATUS", mStatus);
        field("TXNTYPE", mTxntype);
        field("GATEWAYNAME", mGatewayname);
        field("RESPCODE", mRespcode);
        field("RESPMSG", mRespmsg);
        field("BANKNAME", mBankname);
        field("MID", mMid);
        field("PAYMENTMODE", mPaymentmode);
        field("REFUNDAMT", mRefundamt);
        field("TXNDATE", mTxndate);
    }

    const std::string& Txnid() const { return mTxnid; }
    const std::string& Banktxnid() const { return mBanktxnid; }
    const std::string& Orderid() const { return mOrderid; }
    const std::string& Txnamount() const { return mTxnamount; }
    const std::string& Status() const { return mStatus; }
    const std::string& Txntype() const { return mTxntype; }
    const std::string& Gatewayname() const { return mGatewayname; }
    const std::string& Respcode() const { return mRespcode; }
    const std::string& Respmsg() const { return mRespmsg; }
    const std::string& Bankname() const { return mBankname; }
    const std::string& Mid() const { return mMid; }
    const std::string& Paymentmode() const { return mPaymentmode; }
    const std::string& Refundamt() const { return mRefundamt; }
    const std::string& Txndate() const { return mTxndate; }
};

struct PaytmCashInVerifyTransactionResponse {
    std::optional<PaytmCashInResult> mResult;
    std::string mTransactionId;

    void Fields(json::Visitor& field) {
        field("result", mResult);
        field("tid", mTransactionId);
    }

    const std::optional<PaytmCashInResult>& Result() const { return mResult; }

    std::string Txnid() const { return mResult ? mResult->Txnid() : ""; }
};

struct RazorPayCashInPreOrderRequest {
    std::int64_t mAmount = 0;  // paise
    std::string mCurrency;
    std::string mReceipt;
    bool mPaymentCapture = false;

    void Fields(json::Visitor& field) {
        field("amount", mAmount);
        field("currency", mCurrency);
        field("receipt", mReceipt);
        field("payment_capture", mPaymentCapture);
    }
};

struct RazorPayCashInPreorderResponse {
    std::string mRazorOrderId;

    void Fields(json::Visitor& field) { field("order_id", mRazorOrderId); }

    const std::string& RazorOrderId() const { return mRazorOrderId; }
};

struct RazorPayCashInVerifyTransactionResponse {
    std::string mRazorPaymentId;
    std::string mRazorOrderId;

    void Fields(json::Visitor& field) {
        field("razorpay_payment_id", mRazorPaymentId);
        field("razorpay_order_id", mRazorOrderId);
    }

    const std::string& RazorPaymentId() const { return mRazorPaymentId; }
    const std::string& RazorOrderId() const { return mRazorOrderId; }
};

/// A reply around one gateway's own record.
struct CashInPaymentBasicResponse : ServerBasicData {
    platform::PaymentPartner mPaymentPartner{};
    std::string mAccountId;
    json::Value mData;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("p_partner", mPaymentPartner);
        field("account_id", mAccountId);
        field("data", mData);
    }

    platform::PaymentPartner PaymentPartner() const { return mPaymentPartner; }
    const std::string& AccountId() const { return mAccountId; }

protected:
    /// Nothing when the record is absent or does not fit.
    template <class T>
    std::optional<T> DataAs() const {
        return json::TryDeserialize<T>(json::Write(mData));
    }
};

struct CashInPaymentPreOrderResponse : CashInPaymentBasicResponse {
    auto PaytmCashInPreorderResponse() const { return DataAs<platform::PaytmCashInPreorderResponse>(); }
    auto RazorPayCashInPreorderResponse() const { return DataAs<platform::RazorPayCashInPreorderResponse>(); }
};

struct CashInPaymentVerifyTransactionResponse : CashInPaymentBasicResponse {
    auto PayTmCashInVerifyTransactionResponse() const { return DataAs<PaytmCashInVerifyTransactionResponse>(); }
    auto RazorPayCashInVerifyTransactionResponse() const {
        return DataAs<platform::RazorPayCashInVerifyTransactionResponse>();
    }
};

}  // namespace wb::platform
