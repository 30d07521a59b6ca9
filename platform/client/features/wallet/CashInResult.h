#pragma once

#include <functional>
#include <string>

namespace wb::platform {

enum class CashInTransactionStatus {
    eTransactionFailed = 0,
    eTransactionPending = 1,  ///< Also when nobody knows yet: the player may have paid.
    eTransactionSuccess = 2,
};

/// How a payment ended, as far as is known.
struct CashInResult {
    CashInTransactionStatus mStatus{};
    std::string mResponseCode;   // the gateway's, when known
    std::string mTransactionId;  // likewise

    CashInTransactionStatus CashInStatus() const { return mStatus; }
    const std::string& ResponseCode() const { return mResponseCode; }
    const std::string& TransactionId() const { return mTransactionId; }
};

using CashInCallback = std::function<void(const CashInResult&)>;

}  // namespace wb::platform
