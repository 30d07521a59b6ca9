/*
 * Packs a Razorpay checkout into an argument list and opens it on one reused object, whose
 * OnRazorPayCallback hands the answer to the base class.
 */
#include "platform/device/payments/AndroidRazorPayCashIn.h"

#include "engine/log/Log.h"

namespace wb::platform {

void AndroidRazorPayCashIn::makeRazorPayInTransaction(const RazorPayCashInParams& inParams, Completion inCompletion) {
    static Handle<AndroidRazorPayCashIn> sInstance;
    log::Info("{}--amountToPay", inParams.mAmount);
    const native::Plugin plugin("com.androidutility.razorpay_cashin.RazorPayCashInActivity");
    // Passed by position: moving an entry would give the plug-in a wrong value.
    const json::Array arguments{inParams.mAmount,       inParams.mEmailId,    inParams.mMobileNumber,
                                inParams.mOrderId,      inParams.mCustomerId, inParams.mMerchantName,
                                inParams.mCurrencyType, inParams.mImageUrl};
    // Opening first closes a checkout that is still open, whose completion then gets null.
    FindOrCreate(sInstance, "AndroidRazorPayCashIn")
        .Open(plugin, "StartRazorPayActivity", arguments, inParams.mOrderId, std::move(inCompletion));
}

void AndroidRazorPayCashIn::OnCreated() {
    // Without the base call, a scene change could remove the object while a checkout is open.
    CheckoutBridge::OnCreated();
    // The plug-in addresses its answer by this text, so the two must stay equal.
    Accept("OnRazorPayCallback", &AndroidRazorPayCashIn::OnRazorPayCallback);
}

}  // namespace wb::platform
