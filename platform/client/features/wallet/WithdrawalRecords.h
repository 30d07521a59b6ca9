#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

struct PlayerWithdrawDetailServerResponse : ServerBasicData {
    std::string mContactNo;
    std::int64_t mTotalWithdrawals = 0;
    int mTodaysWithdrawalCount = 0;
    int mTodaysWithdrawals = 0;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("phone", mContactNo);
        field("withdrawals", mTotalWithdrawals);
        field("today_count", mTodaysWithdrawalCount);
        field("today_withdrawals", mTodaysWithdrawals);
    }

    const std::string& ContactNo() const { return mContactNo; }
    std::int64_t TotalWithdrawals() const { return mTotalWithdrawals; }
    int TodaysWithdrawalCount() const { return mTodaysWithdrawalCount; }
    int TodaysWithdrawals() const { return mTodaysWithdrawals; }

    void SetTodaysWithdrawalCount(int inCount) { mTodaysWithdrawalCount = inCount; }
    /// The total moves by as much as today's amount does.
    void SetTodaysWithdrawal(int inAmount) {
        mTotalWithdrawals += std::int64_t{inAmount} - mTodaysWithdrawals;
        mTodaysWithdrawals = inAmount;
    }
};

/// What the gateway says about one withdrawal.
struct PaytmCheckOutResult {
    std::string mType;
    std::string mRequestGuid;
    std::string mOrderId;
    std::string mStatus;      // "SUCCESS", "PENDING" or "FAILURE"
    std::string mStatusCode;  // the settings map it to a text
    std::string mResponse;
    std::string mMetadata;
    std::string mStatusMessage;

    void Fields(json::Visitor& field) {
        field("type", mType);
        field("requestGuid", mRequestGuid);
        field("orderId", mOrderId);
        field("status", mStatus);
        field("statusCode", mStatusCode);
        field("response", mResponse);
        field("metadata", mMetadata);
        field("statusMessage", mStatusMessage);
    }

    const std::string& Type() const { return mType; }
    const std::string& RequestGuid() const { return mRequestGuid; }
    const std::string& OrderId() const { return mOrderId; }
    const std::string& Status() const { return mStatus; }
    const std::string& StatusCode() const { return mStatusCode; }
    const std::string& Response() const { return mResponse; }
    const std::string& Metadata() const { return mMetadata; }
    const std::string& StatusMessage() const { return mStatusMessage; }
};

struct CheckOrderStatusServerResponse : ServerBasicData {
    std::optional<PaytmCheckOutResult> mResult;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("result", mResult);
    }

    const std::optional<PaytmCheckOutResult>& Result() const { return mResult; }
};

struct PaytmCheckOutServerResponse : CheckOrderStatusServerResponse {
    std::string mOrderId;

    void Fields(json::Visitor& field) override {
        CheckOrderStatusServerResponse::Fields(field);
        field("orderId", mOrderId);
    }

    const std::string& OrderId() const { return mOrderId; }

    void SetOrderId(std::string inOrderId) { mOrderId = std::move(inOrderId); }
};

struct PaytmCashoutRequest : ClientRequestData {
    std::string mAccountId;
    std::string mOrderId;
    int mAmount = 0;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("order_id", mOrderId);
        field("amount", mAmount);
    }
};

struct OrderIdStatusRequest : ClientRequestData {
    std::string mAccountId;
    std::string mOrderId;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("order_id", mOrderId);
    }
};

}  // namespace wb::platform
