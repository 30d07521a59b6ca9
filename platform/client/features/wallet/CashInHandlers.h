#pragma once

#include "platform/client/core/config/PendingPayment.h"
#include "platform/client/features/wallet/CashInResult.h"

namespace wb::platform {

/// Takes a deposit from the order through the phone's checkout to its verification; see docs/payments.md.
///     PayTmCashInHandler().MakeCashInTransaction(100, kNoExclusivePack, Guard(this, &AddCashUI::OnResult));
class ICashInSdkHandler {
public:
    virtual ~ICashInSdkHandler() = default;

    /// Calls back exactly once, possibly at once. The payment goes on whether or not the handler and the caller live.
    virtual void MakeCashInTransaction(double inRupees, int inExclusivePackId, CashInCallback inCallback) = 0;
};

class PayTmCashInHandler : public ICashInSdkHandler {
public:
    void MakeCashInTransaction(double inRupees, int inExclusivePackId, CashInCallback inCallback) override;
};

class RazorPayCashInHandler : public ICashInSdkHandler {
public:
    void MakeCashInTransaction(double inRupees, int inExclusivePackId, CashInCallback inCallback) override;
};

}  // namespace wb::platform
