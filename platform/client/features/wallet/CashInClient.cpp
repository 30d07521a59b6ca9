#include "platform/client/features/wallet/CashInClient.h"

#include "engine/log/Log.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {
namespace {

using enum CashInTransactionStatus;
using Verification = CashInPaymentVerifyTransactionResponse;

constexpr std::string_view TXN_SUCCESS = "TXN_SUCCESS";
constexpr std::string_view TXN_FAILURE = "TXN_FAILURE";

/// The gateway's third status, "PENDING", is no different from one that we do not know.
CashInResult PaytmResultOf(RequestStatus inStatus, const Verification* inReply) {
    const auto data = inReply ? inReply->PayTmCashInVerifyTransactionResponse() : std::nullopt;
    if (!data || !data->Result()) return {eTransactionPending};

    const PaytmCashInResult& gateway = *data->Result();
    CashInResult result{eTransactionPending, gateway.Respcode(), gateway.Txnid()};
    if (!IsOk(inStatus, inReply)) return result;
    if (gateway.Status() == TXN_SUCCESS) result.mStatus = eTransactionSuccess;
    if (gateway.Status() == TXN_FAILURE) result.mStatus = eTransactionFailed;
    return result;
}

}  // namespace

CashInClient::CashInClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eVerifyPendingPayments).Add(this, &CashInClient::VerifyAllPendingRequests);
}

void CashInClient::VerifyAllPendingRequests() {
    const UserPreference& preference = mManager.CurrentUserPreference();
    for (const auto& entry : preference.PendingPayTMRequests()) VerifyPendingPayTMRequests(entry);
    for (const auto& entry : preference.PendingRazorPayRequests()) VerifyPendingRazorPayRequests(entry);
}

void CashInClient::VerifyPendingPayTMRequests(const PendingPaytmRequest& inEntry, CashInCallback inCallback) {
    CashInVerifyTransaction(inEntry, [this, inEntry, inCallback](RequestStatus status, const Verification* reply) {
        const CashInResult result = PaytmResultOf(status, reply);
        if (result.mStatus != eTransactionPending)
            mManager.CurrentUserPreference().RemoveFromPendingPaytmRequest(inEntry);
        if (inCallback) inCallback(result);
    });
}

void CashInClient::VerifyPendingRazorPayRequests(const PendingRazorPayRequest& inEntry, CashInCallback inCallback) {
    CashInVerifyTransaction(inEntry, [this, inEntry, inCallback](RequestStatus status, const Verification* reply) {
        CashInResult result{.mStatus = eTransactionPending, .mTransactionId = inEntry.PaymentData().RazorPaymentId()};
        if (IsOk(status, reply)) {
            mManager.CurrentUserPreference().RemoveFromPendingRazorPayRequest(inEntry);
            result.mStatus = eTransactionSuccess;
            const auto data = reply->RazorPayCashInVerifyTransactionResponse();
            log::Info("VerifyRazorPayCashInTransaction -------> Success ----> Response ----> {}",
                      data ? data->RazorPaymentId() : "");
        } else {
            log::Info("VerifyRazorPayCashInTransaction -------> Failed ----> Response ----> ");
        }
        if (inCallback) inCallback(result);
    });
}

// The stored payments outlast a logout, and wait for the player who made them.
bool CashInClient::MaySend(ServerMessageType inKind, const std::string& inAccountId) {
    if (!IsLoggedIn() || inAccountId != AccountId()) return false;
    if (mQueue.CanAllowThisServerRequest(inKind)) return true;
    mQueue.RaiseBan();
    return false;
}

CashInClient::VerifyReply CashInClient::AfterBalanceRefresh(VerifyReply inCallback) {
    return [this, inCallback](RequestStatus status, const Verification* reply) {
        if (status == RequestStatus::eSuccess && reply) mManager.Run({ClientStep::eGetBalance});
        inCallback(status, reply);
    };
}

}  // namespace wb::platform
