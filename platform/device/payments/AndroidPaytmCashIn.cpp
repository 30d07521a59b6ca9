/*
 * Packs a Paytm checkout into an argument list and opens it on one reused object. The plug-in's
 * answer returns through OnPayTMCashInCallback to the base class, which runs the completion.
 */
#include "platform/device/payments/AndroidPaytmCashIn.h"

namespace wb::platform {

void AndroidPaytmCashIn::makePaytmCashInTransaction(const PayTmCashInParams& inParams, Completion inCompletion) {
    static Handle<AndroidPaytmCashIn> sInstance;
    const native::Plugin plugin("com.androidutility.paytm_cashin.PaytmCashInActivity");
    // The values carry no names, so their order is the contract with the plug-in.
    const json::Array arguments{inParams.mMID,           inParams.mOrderId,      inParams.mCustomerId,
                                inParams.mMobileNo,      inParams.mEmail,        inParams.mAmount,
                                inParams.mWebSiteString, inParams.mIndustryType, inParams.mOrderCallbackUrl,
                                inParams.mCheckSumHash,  inParams.mIsProduction};
    // The order id is also given on its own, since the base class matches late answers by it.
    FindOrCreate(sInstance, "AndroidPaytmCashIn")
        .Open(plugin, "makeCashInTransaction", arguments, inParams.mOrderId, std::move(inCompletion));
}

void AndroidPaytmCashIn::OnCreated() {
    // The base version keeps the object across scenes, so it must still be called.
    CheckoutBridge::OnCreated();
    Accept("OnPayTMCashInCallback", &AndroidPaytmCashIn::OnPayTMCashInCallback);
}

}  // namespace wb::platform
