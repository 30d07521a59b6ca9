#pragma once

#include <optional>
#include <string>

#include "engine/codec/Record.h"

// What the phone's payment checkouts and its video identity check are given, and what they answer.
namespace wb::platform {

struct PayTmCashInParams {
    std::string mMID;  // the merchant id
    std::string mOrderId;
    std::string mCustomerId;
    std::string mMobileNo;
    std::string mEmail;
    std::string mAmount;  // rupees with two decimals
    std::string mWebSiteString;
    std::string mIndustryType;
    std::string mOrderCallbackUrl;
    std::string mCheckSumHash;
    bool mIsProduction = false;
};

enum class PayTmCashInStatus {
    NONE = -1,
    UI_ERROR_CODE = 0,
    TRANSACTION_RESPONSE = 1,
    NETWORK_NOT_AVAILABLE = 2,
    CLIENT_AUTHENTICATION_FAILED = 3,
    ERROR_LOADING_WEB_PAGE = 4,
    BACK_PRESSED_CANCEL = 5,
    TRANSACTION_CANCEL = 6,
};

struct PayTmTransactionResponse {
    std::string mStatus;
    std::string mCheckSumHash;
    std::string mBankName;
    std::string mOrderId;
    std::string mTxnAmount;
    std::string mTxnDate;
    std::string mMID;
    std::string mTxnId;
    std::string mRespCode;
    std::string mPaymentMode;
    std::string mBankTxnId;
    std::string mCurrency;
    std::string mGatewayName;
    std::string mRespMsg;

    void Fields(json::Visitor& field) {
        field("STATUS", mStatus);
        field("CHECKSUMHASH", mCheckSumHash);
        field("BANKNAME", mBankName);
        field("ORDERID", mOrderId);
        field("TXNAMOUNT", mTxnAmount);
        field("TXNDATE", mTxnDate);
        field("MID", mMID);
        field("TXNID", mTxnId);
        field("RESPCODE", mRespCode);
        field("PAYMENTMODE", mPaymentMode);
        field("BANKTXNID", mBankTxnId);
        field("CURRENCY", mCurrency);
        field("GATEWAYNAME", mGatewayName);
        field("RESPMSG", mRespMsg);
    }
};

struct PayTmCashInResponse {
    PayTmCashInStatus mStatusCode{};
    std::optional<PayTmTransactionResponse> mResponse;
    std::string mError;

    void Fields(json::Visitor& field) {
        field("status_code", mStatusCode);
        field("response", mResponse);
        field("error", mError);
    }
};

struct RazorPayCashInParams {
    int mAmount = 0;  // paise
    std::string mEmailId;
    std::string mMobileNumber;
    std::string mOrderId;
    std::string mCustomerId;
    std::string mMerchantName;
    std::string mCurrencyType;
    std::string mImageUrl;
};

enum class RazorPayCashInStatus {
    NONE = -1,
    PAYMENT_CANCELED = 0,
    TRANSACTION_SUCCESS = 1,
    NETWORK_ERROR = 2,
    INVALID_OPTIONS = 3,
    TLS_ERROR = 6,
};

struct RazorPayTransactionResponse {
    std::string mPaymentId;
    std::string mSignature;
    std::string mOrderId;

    void Fields(json::Visitor& field) {
        field("PAYMENTID", mPaymentId);
        field("SIGNATURE", mSignature);
        field("ORDERID", mOrderId);
    }
};

struct RazorPayCashInResponse {
    RazorPayCashInStatus mStatusCode{};
    std::optional<RazorPayTransactionResponse> mResponse;
    std::string mError;

    void Fields(json::Visitor& field) {
        field("status_code", mStatusCode);
        field("response", mResponse);
        field("error", mError);
    }
};

struct SelfKycInitResponse {
    std::string mUserId;
    std::string mHash;

    void Fields(json::Visitor& field) {
        field("user_id", mUserId);
        field("hash", mHash);
    }
};

}  // namespace wb::platform
