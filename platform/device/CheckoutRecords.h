/*
 * Holds the plain records that go into a checkout or an identity check and come back from it, with
 * the JSON keys of the answers. The answer records list each key and member once in Fields, which
 * serves a reading and a writing visitor alike; the parameter records have no such mapping. Both
 * checkout answers pass their status through StatusField, which also takes a name from the table
 * that follows the enum. After a read, IsCompleted judges the outcome, while NotOpened builds an
 * answer without any checkout.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/codec/Record.h"

// What the phone's payment checkouts and its video identity check are given, and what they answer.
namespace wb::platform {

/// A plug-in may give a checkout's status by its name instead of its number.
template <class Status>
using StatusName = std::pair<Status, std::string_view>;

// Maps a status under "status_code", as a number or as one of the given names. For example,
// "BACK_PRESSED_CANCEL" matches its table entry, is replaced by 5 and is then read like a plain 5.
// The type_identity_t keeps the compiler from deducing Status from the table, so a plain array can
// be passed and converts to the span.
template <class Status>
void StatusField(json::Visitor& field, Status& status,
                 std::span<const StatusName<std::type_identity_t<Status>>> names) {
    json::Value given = json::ToValue(status);
    field.Always("status_code", given);
    for (const auto& [value, name] : names) {
        // The match is exact, including case. Once replaced, the value is a number, so no later
        // name can match it.
        if (given == json::Value(name)) given = json::ToValue(value);
    }
    // A writing visitor has already been given the number above, so the status is assigned only on
    // a read.
    if (field.IsReading()) json::Read(given, status);
}

struct PayTmCashInParams {
    std::string mMID;  // the merchant id
    std::string mOrderId;
    std::string mCustomerId;
    std::string mMobileNo;
    std::string mEmail;
    // Text, unlike the RazorPay amount: ten rupees are "10.00" here and 1000 there.
    std::string mAmount;  // rupees with two decimals
    std::string mWebSiteString;
    std::string mIndustryType;
    std::string mOrderCallbackUrl;
    std::string mCheckSumHash;
    bool mIsProduction = false;
};

// These numbers are what a plug-in's answer is matched against, so existing ones must keep their
// values.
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

// Holds one entry for each enumerator. A new status needs its entry here too, or it is understood
// only when given as a number.
inline constexpr StatusName<PayTmCashInStatus> kPayTmStatusNames[] = {
    {PayTmCashInStatus::NONE, "NONE"},
    {PayTmCashInStatus::UI_ERROR_CODE, "UI_ERROR_CODE"},
    {PayTmCashInStatus::TRANSACTION_RESPONSE, "TRANSACTION_RESPONSE"},
    {PayTmCashInStatus::NETWORK_NOT_AVAILABLE, "NETWORK_NOT_AVAILABLE"},
    {PayTmCashInStatus::CLIENT_AUTHENTICATION_FAILED, "CLIENT_AUTHENTICATION_FAILED"},
    {PayTmCashInStatus::ERROR_LOADING_WEB_PAGE, "ERROR_LOADING_WEB_PAGE"},
    {PayTmCashInStatus::BACK_PRESSED_CANCEL, "BACK_PRESSED_CANCEL"},
    {PayTmCashInStatus::TRANSACTION_CANCEL, "TRANSACTION_CANCEL"},
};

// Everything stays text as the gateway gave it, amount and date included; nothing is parsed or
// checked here.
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
    // The empty braces mean 0, which is UI_ERROR_CODE and not NONE, so a default-made answer does
    // not count as completed.
    PayTmCashInStatus mStatusCode{};
    // IsCompleted does not look at this, so test it before reading even when the checkout
    // completed.
    std::optional<PayTmTransactionResponse> mResponse;
    std::string mError;

    void Fields(json::Visitor& field) {
        StatusField(field, mStatusCode, kPayTmStatusNames);
        field("response", mResponse);
        field("error", mError);
    }

    /// The player went through with it. Whether money arrived is for the server to say.
    bool IsCompleted() const { return mStatusCode == PayTmCashInStatus::TRANSACTION_RESPONSE && mError.empty(); }
    // Not completed on both counts: the status is not TRANSACTION_RESPONSE, and the error is not
    // empty.
    static PayTmCashInResponse NotOpened() {
        return {.mStatusCode = PayTmCashInStatus::UI_ERROR_CODE, .mError = "The checkout cannot be opened"};
    }
};

struct RazorPayCashInParams {
    // A whole number of the smallest unit, so 249.50 rupees are 24950 and no rounding comes in.
    int mAmount = 0;  // paise
    std::string mEmailId;
    std::string mMobileNumber;
    std::string mOrderId;
    std::string mCustomerId;
    std::string mMerchantName;
    std::string mCurrencyType;
    std::string mImageUrl;
};

// The numbers jump from 3 to 6, so TLS_ERROR needs its explicit value.
enum class RazorPayCashInStatus {
    NONE = -1,
    PAYMENT_CANCELED = 0,
    TRANSACTION_SUCCESS = 1,
    NETWORK_ERROR = 2,
    INVALID_OPTIONS = 3,
    TLS_ERROR = 6,
};

inline constexpr StatusName<RazorPayCashInStatus> kRazorPayStatusNames[] = {
    {RazorPayCashInStatus::NONE, "NONE"},
    {RazorPayCashInStatus::PAYMENT_CANCELED, "PAYMENT_CANCELED"},
    {RazorPayCashInStatus::TRANSACTION_SUCCESS, "TRANSACTION_SUCCESS"},
    {RazorPayCashInStatus::NETWORK_ERROR, "NETWORK_ERROR"},
    {RazorPayCashInStatus::INVALID_OPTIONS, "INVALID_OPTIONS"},
    {RazorPayCashInStatus::TLS_ERROR, "TLS_ERROR"},
};

// Searches the table from the start and gives an empty view for a number without an entry, such as
// 4. The view points into a string literal, so it stays valid after the call.
inline std::string_view NameOf(RazorPayCashInStatus inStatus) {
    for (const auto& [value, name] : kRazorPayStatusNames) {
        if (value == inStatus) return name;
    }
    return {};
}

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
    // The empty braces mean 0, which is PAYMENT_CANCELED, so an answer that was never filled in
    // reads as cancelled.
    RazorPayCashInStatus mStatusCode{};
    std::optional<RazorPayTransactionResponse> mResponse;
    // IsCompleted goes by the status alone here, whereas the PayTm answer must also have an empty
    // error.
    std::string mError;

    void Fields(json::Visitor& field) {
        StatusField(field, mStatusCode, kRazorPayStatusNames);
        field("response", mResponse);
        field("error", mError);
    }

    /// The player went through with it. Whether money arrived is for the server to say.
    bool IsCompleted() const { return mStatusCode == RazorPayCashInStatus::TRANSACTION_SUCCESS; }
    // Uses INVALID_OPTIONS, as this enum has no counterpart to PayTm's UI_ERROR_CODE.
    static RazorPayCashInResponse NotOpened() {
        return {.mStatusCode = RazorPayCashInStatus::INVALID_OPTIONS, .mError = "The checkout cannot be opened"};
    }
};

struct SelfKycInitResponse {
    std::optional<std::string> mUserId;  // absent and empty are told apart: only an absent one is not sent
    std::optional<std::string> mHash;

    void Fields(json::Visitor& field) {
        field("user_id", mUserId);
        field("hash", mHash);
    }
};

}  // namespace wb::platform
