#include "platform/client/features/wallet/CashInHandlers.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/wallet/CashInClient.h"
#include "platform/client/features/wallet/UniqueOrderIdGenerator.h"
#include "platform/device/CheckoutRecords.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {
namespace {

using enum CashInTransactionStatus;

constexpr int kCountryPrefixLength = 2;
constexpr const char* kCurrency = "INR";

VelquinRallSDKManager& Manager() {
    return VelquinRallSDKManager::Instance();
}

std::string NewOrderId(int inMaxLength) {
    return UniqueOrderIdGenerator().GetUniqueOrderId(Manager().AccountId(), Manager().CurrentTime(), inMaxLength);
}

/// Empty when it is not known; the checkout then asks for it.
std::string MobileNumber() {
    const WalletBalanceInfo* wallet = Manager().Balance().HeldWallet();
    return wallet ? text::Substring(wallet->PhoneNo(), kCountryPrefixLength) : "";
}

/// One payment under way. Each step hands a copy to the next, and all copies share the caller's one result.
class Payment {
public:
    Payment(PaymentPartner inPartner, int inExclusivePackId, CashInCallback inCallback)
        : mPartner(inPartner),
          mAccountId(Manager().AccountId()),
          mExclusivePackId(inExclusivePackId),
          mCallback(std::make_shared<CashInCallback>(std::move(inCallback))) {}

    const std::string& AccountId() const { return mAccountId; }

    template <class GatewayData>
    CashInPaymentRequest<GatewayData> Request(GatewayData inData) const {
        return {{}, mPartner, mAccountId, mExclusivePackId, std::move(inData)};
    }

    /// Only the first result reaches the caller: a checkout may still answer after it was given up.
    void TriggerTransactionCompletionCallback(const CashInResult& inResult) const {
        const CashInCallback callback = std::exchange(*mCallback, nullptr);
        if (!callback) return;
        log::Info("TriggerTransactionCompletionCallback  ----> Status {}", NameOf(inResult.mStatus));
        callback(inResult);
    }

    void Fail() const { TriggerTransactionCompletionCallback({eTransactionFailed}); }

    CashInCallback Completion() const {
        return [payment = *this](const CashInResult& result) { payment.TriggerTransactionCompletionCallback(result); };
    }

private:
    static std::string_view NameOf(CashInTransactionStatus inStatus) {
        if (inStatus == eTransactionPending) return "eTransactionPending";
        return inStatus == eTransactionSuccess ? "eTransactionSuccess" : "eTransactionFailed";
    }

    PaymentPartner mPartner;
    std::string mAccountId;
    int mExclusivePackId;
    std::shared_ptr<CashInCallback> mCallback;
};

/// The order is verified by our own merchant and order ids, which the server knows it by.
void PaytmPaymentCallback(const Payment& inPayment, const PendingPaytmRequest& inEntry, bool inIsOk) {
    if (!inIsOk) return inPayment.Fail();
    // A verification made while the checkout was still open may have dropped the entry as unpaid.
    UserPreference& preference = Manager().CurrentUserPreference();
    if (!preference.IsPendingPaytmRequest(inEntry)) preference.AddToPendingPaytmRequest(inEntry);
    Manager().CashIn().VerifyPendingPayTMRequests(inEntry, inPayment.Completion());
}

/// Without an answer the server is asked all the same: the player may have paid.
void CashInViaPayTM(const Payment& inPayment, const PendingPaytmRequest& inEntry, const PayTmCashInResponse* inAnswer) {
    PaytmPaymentCallback(inPayment, inEntry, !inAnswer || inAnswer->IsCompleted());
}

void OpenPaytmCheckout(const Payment& inPayment, const PendingPaytmRequest& inEntry,
                       const PaytmCashInPreorderRequest& inOrder, const std::string& inCheckSum) {
    Manager().CurrentUserPreference().AddToPendingPaytmRequest(inEntry);
    const PayTmCashInParams params{.mMID = inOrder.mMID,
                                   .mOrderId = inOrder.mOrderId,
                                   .mCustomerId = inOrder.mCustomerId,
                                   .mMobileNo = inOrder.mMobileNo,
                                   .mEmail = inOrder.mEmail,
                                   .mAmount = inOrder.mAmount,
                                   .mWebSiteString = inOrder.mWebsite,
                                   .mIndustryType = inOrder.mIndustryType,
                                   .mOrderCallbackUrl = inOrder.mCallbackUrl,
                                   .mCheckSumHash = inCheckSum,
                                   .mIsProduction = true};
    Manager().PlatformUtilities().makePaytmCashInTransaction(
        params,
        [inPayment, inEntry](const PayTmCashInResponse* answer) { CashInViaPayTM(inPayment, inEntry, answer); });
}

/// Only the checkout has the signature that proves the payment, so it is stored before anything else is done.
void RazorPayPaymentCallback(const Payment& inPayment, const RazorPayCashInResponse& inAnswer) {
    if (!inAnswer.IsCompleted()) {
        log::Info("VerifyRazorPayCashInTransaction-------> Failed ----> Response ----> {}",
                  NameOf(inAnswer.mStatusCode));
        return inPayment.Fail();
    }
    const RazorPayTransactionResponse& proof = *inAnswer.mResponse;
    const auto entry =
        inPayment.Request(RazorPayCashInVerifyTransactionRequest{proof.mPaymentId, proof.mOrderId, proof.mSignature});
    Manager().CurrentUserPreference().AddToPendingRazorPayRequest(entry);
    Manager().CashIn().VerifyPendingRazorPayRequests(entry, inPayment.Completion());
}

void CashInViaRazorPay(const Payment& inPayment, const RazorPayCashInResponse* inAnswer) {
    if (inAnswer && !inAnswer->IsCompleted()) {
        log::Info("CashInViaRazorPay--->Failed ----> {}", NameOf(inAnswer->mStatusCode));
        log::Info("CashInViaRazorPay--->Error ----> {}", inAnswer->mError);
        return inPayment.Fail();
    }
    // Without the checkout's proof the outcome is not known.
    if (!inAnswer || !inAnswer->mResponse) return inPayment.TriggerTransactionCompletionCallback({eTransactionPending});
    RazorPayPaymentCallback(inPayment, *inAnswer);
}

void OpenRazorPayCheckout(const Payment& inPayment, std::int64_t inPaise, const std::string& inOrderId) {
    log::Info("RazorPayPreOrderRequest---->Response Success");
    log::Info("RazorPayPreOrderRequest---->OrderId {}", inOrderId);
    const RazorPayCashInParams params{.mAmount = static_cast<int>(inPaise),
                                      .mMobileNumber = MobileNumber(),
                                      .mOrderId = inOrderId,
                                      .mCustomerId = inPayment.AccountId(),
                                      .mMerchantName = Manager().GetLocalizedString("velquin_merchant_name"),
                                      .mCurrencyType = kCurrency};
    Manager().PlatformUtilities().makeRazorPayInTransaction(
        params, [inPayment](const RazorPayCashInResponse* answer) { CashInViaRazorPay(inPayment, answer); });
}

void MakePayTmCashInTransaction(const std::string& inAmount, int inExclusivePackId, CashInCallback inCallback) {
    const Payment payment(PaymentPartner::ePayTM, inExclusivePackId, std::move(inCallback));
    const std::string orderId = NewOrderId(kPaytmOrderIdLength);
    const PaytmCashInPreorderRequest order{
        .mMID = storage::settings::Text("paytm.merchantId"),
        .mOrderId = orderId,
        .mCustomerId = payment.AccountId(),
        .mMobileNo = MobileNumber(),
        .mEmail = storage::settings::Text("paytm.email"),
        .mAmount = inAmount,
        .mWebsite = "APPPROD",
        .mIndustryType = "Retail107",
        .mCallbackUrl = storage::settings::Text("paytm.callbackHost") + "/theia/paytmCallback?ORDER_ID=" + orderId};
    const auto entry =
        payment.Request(PaytmCashInVerifyTransactionRequest{order.mMID, orderId, order.mCustomerId, inExclusivePackId});

    const auto onOrdered = [payment, entry, order](RequestStatus status, const CashInPaymentPreOrderResponse* reply) {
        const auto data = IsOk(status, reply) ? reply->PaytmCashInPreorderResponse() : std::nullopt;
        if (!data || data->CheckSum().empty()) return payment.Fail();
        OpenPaytmCheckout(payment, entry, order, data->CheckSum());
    };
    Manager().CashIn().CashInPreOrder(payment.Request(order), onOrdered);
}

}  // namespace

void PayTmCashInHandler::MakeCashInTransaction(double inRupees, int inExclusivePackId, CashInCallback inCallback) {
    MakePayTmCashInTransaction(text::Format("{0:0.00}", inRupees), inExclusivePackId, std::move(inCallback));
}

void RazorPayCashInHandler::MakeCashInTransaction(double inRupees, int inExclusivePackId, CashInCallback inCallback) {
    const std::int64_t paise = std::llround(inRupees * 100);
    log::Info("RazorPay -----> MakeCashInTransaction--->{}", paise);
    const Payment payment(PaymentPartner::eRazorPay, inExclusivePackId, std::move(inCallback));
    const RazorPayCashInPreOrderRequest order{.mAmount = paise,
                                              .mCurrency = kCurrency,
                                              .mReceipt = NewOrderId(kRazorPayReceiptLength),
                                              .mPaymentCapture = true};

    const auto onOrdered = [payment, paise](RequestStatus status, const CashInPaymentPreOrderResponse* reply) {
        const auto data = IsOk(status, reply) ? reply->RazorPayCashInPreorderResponse() : std::nullopt;
        if (data && !data->RazorOrderId().empty()) return OpenRazorPayCheckout(payment, paise, data->RazorOrderId());
        log::Info("Failed RazorPay Preorder API");
        payment.Fail();
    };
    Manager().CashIn().CashInPreOrder(payment.Request(order), onOrdered);
}

}  // namespace wb::platform
