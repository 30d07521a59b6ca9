#pragma once

#include "platform/device/CheckoutRecords.h"
#include "platform/device/payments/CheckoutBridge.h"

namespace wb::platform {

/// The Paytm checkout. The first one creates the object "AndroidPaytmCashIn", to which the plug-in answers.
class AndroidPaytmCashIn : public CheckoutBridge<PayTmCashInResponse> {
public:
    static void makePaytmCashInTransaction(const PayTmCashInParams& inParams, Completion inCompletion);

private:
    void OnCreated() override;
    void OnPayTMCashInCallback(const std::string& inText) { TakeAnswer(inText); }
};

}  // namespace wb::platform
