#pragma once

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/wallet/CashInRecords.h"
#include "platform/client/features/wallet/CashInResult.h"

namespace wb::platform {

/// The server's side of a deposit: the order before the checkout, and the verification that credits the wallet after
/// it. A payment stays in the user preferences until the server's answer is final. Screens pay through
/// CashInHandlers.h; see docs/payments.md.
class CashInClient : public ClientFamily {
public:
    explicit CashInClient(VelquinRallSDKManager& inManager);

    /// Both call back once. They sit out an expired session, and answer `eSuspended` when the request may not be sent.
    template <class GatewayData>
    void CashInPreOrder(const CashInPaymentRequest<GatewayData>& inRequest,
                        Reply<CashInPaymentPreOrderResponse> inCallback) {
        Send(ServerMessageType::eCashInPreOrder, inRequest, std::move(inCallback));
    }

    template <class GatewayData>
    void CashInVerifyTransaction(const CashInPaymentRequest<GatewayData>& inRequest,
                                 Reply<CashInPaymentVerifyTransactionResponse> inCallback) {
        Send(ServerMessageType::eCashInVerifytransaction, inRequest, AfterBalanceRefresh(std::move(inCallback)));
    }

    /// Asks again about every stored payment of the signed-in player.
    void VerifyAllPendingRequests();
    /// Asks about one stored payment, and forgets it when the answer is final.
    void VerifyPendingPayTMRequests(const PendingPaytmRequest& inEntry, CashInCallback inCallback = {});
    void VerifyPendingRazorPayRequests(const PendingRazorPayRequest& inEntry, CashInCallback inCallback = {});

private:
    using VerifyReply = Reply<CashInPaymentVerifyTransactionResponse>;

    template <class T, class Body>
    void Send(ServerMessageType inKind, const Body& inBody, Reply<T> inCallback) {
        if (!MaySend(inKind, inBody.mAccountId)) return inCallback(RequestStatus::eSuspended, nullptr);
        mQueue.Send<T>(inKind, inBody, [inCallback](RequestStatus status, const T* reply) {
            if (status != RequestStatus::eExpired) inCallback(status, reply);
        });
    }

    bool MaySend(ServerMessageType inKind, const std::string& inAccountId);
    VerifyReply AfterBalanceRefresh(VerifyReply inCallback);
};

}  // namespace wb::platform
