/*
 * Answers the app's requests for a cash-in or a video identity check with screens of the sandbox.
 * Both cash-in calls open the same CheckoutPage, and a Gateway record carries the receiver, method
 * and status numbers in which the two differ. The video check opens a Prompt whose buttons send
 * the chosen result.
 */
#include <fmt/format.h>

#include "engine/codec/Codec.h"
#include "sandbox/phone/CheckoutPage.h"
#include "sandbox/phone/Phone.h"
#include "sandbox/phone/Prompt.h"

namespace wb::sandbox {
namespace {

// Paytm reports every finished transaction alike, and the record says how it went.
const Gateway kPaytm{.name = "Paytm",
                     .receiver = "AndroidPaytmCashIn",
                     .method = "OnPayTMCashInCallback",
                     .completed = 1,
                     .declined = 1,
                     .abandoned = 5,
                     .unreachable = 2};

const Gateway kRazorpay{.name = "Razorpay",
                        .receiver = "AndroidRazorPayCashIn",
                        .method = "OnRazorPayCallback",
                        .completed = 1,
                        .declined = 0,
                        .abandoned = 0,
                        .unreachable = 2};

constexpr double kPaisePerRupee = 100;

}  // namespace

void Phone::ServeCheckouts() {
    Serve("com.androidutility.paytm_cashin.PaytmCashInActivity", "makeCashInTransaction", [this](Arguments order) {
        Show<CheckoutPage>(mSandboxAddress, kPaytm, order.At(1).AsString(), order.At(5).AsString());
    });
    Serve("com.androidutility.razorpay_cashin.RazorPayCashInActivity", "StartRazorPayActivity",
          [this](Arguments order) {
              // The first argument counts paise, and the page gets rupees as text: 12345 becomes
              // 123.45.
              const std::string rupees = fmt::format("{:.2f}", order.At(0).AsDouble() / kPaisePerRupee);
              Show<CheckoutPage>(mSandboxAddress, kRazorpay, order.At(3).AsString(), rupees);
          });
}

void Phone::ServeVideoCheck() {
    Serve("com.androidutility.self_kyc.SelfKycInitiateActivity", "InitializeSDK", [this](Arguments) {
        // Builds the result while the prompt is being made, so the hash is settled before a button
        // is pressed. The inner function owns its result and needs nothing of this Phone later.
        const auto answer = [this](const std::string& hash) {
            return [result = json::Value::Object({{"user_id", mDeviceId}, {"hash", hash}})] {
                native::Send("AndroidSelfKyc", "OnSelfKycInitiatedCallBack", json::Write(result));
            };
        };
        // Leave has no action and stands last, so that button and the back key both close the
        // prompt without sending a result.
        Show<Prompt>(Question{"videocam",
                              "Video identity check",
                              "A phone would now film your face and your document. Choose how this test ends.",
                              {{"Pass the check", answer(codec::HexEncode(codec::RandomBytes(16)))},
                               {"Fail the check", answer("rejected-" + codec::HexEncode(codec::RandomBytes(8)))},
                               {"Leave"}}});
    });
}

}  // namespace wb::sandbox
