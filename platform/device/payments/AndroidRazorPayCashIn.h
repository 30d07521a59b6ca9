#pragma once

#include "platform/device/CheckoutRecords.h"
#include "platform/device/payments/CheckoutBridge.h"

namespace wb::platform {

/// The Razorpay checkout. The first one creates the object "AndroidRazorPayCashIn", to which the plug-in answers.
class AndroidRazorPayCashIn : public CheckoutBridge<RazorPayCashInResponse> {
public:
    static void makeRazorPayInTransaction(const RazorPayCashInParams& inParams, Completion inCompletion);

private:
    void OnCreated() override;
    void OnRazorPayCallback(const std::string& inText) { TakeAnswer(inText); }
};

}  // namespace wb::platform
