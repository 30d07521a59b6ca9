#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/CheckoutRecords.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/device/NotificationSchedulers.h"

namespace wb::test {

/// A phone that does nothing by itself, for tests of the client without its screens. Override what a test needs.
class TestDevice : public platform::IPlatformUtilities {
public:
    /// When false, the client's question waits in `answerReady`.
    bool isReadyAtOnce = true;
    std::function<void(bool)> answerReady;

    /// The last Paytm checkout that was opened, and the way to end it.
    platform::PayTmCashInParams paytmCheckout;
    std::function<void(const platform::PayTmCashInResponse*)> answerPaytm;

    void GetReady(std::function<void(bool)> callback) override {
        answerReady = std::move(callback);
        if (isReadyAtOnce) answerReady(true);
    }

    std::string GetAndroidSecureUniqueId() override { return "test-device"; }

    void makePaytmCashInTransaction(const platform::PayTmCashInParams& params,
                                    std::function<void(const platform::PayTmCashInResponse*)> completion) override {
        paytmCheckout = params;
        answerPaytm = std::move(completion);
    }

    /// Likewise for Razorpay.
    platform::RazorPayCashInParams razorPayCheckout;
    std::function<void(const platform::RazorPayCashInResponse*)> answerRazorPay;

    void makeRazorPayInTransaction(const platform::RazorPayCashInParams& params,
                                   std::function<void(const platform::RazorPayCashInResponse*)> completion) override {
        razorPayCheckout = params;
        answerRazorPay = std::move(completion);
    }

    void LaunchProfileImagePicker(ImagePicked) override {}
    void LaunchKycImagePicker(ImagePicked) override {}
    void InitiateSelfKyc(std::function<void(const platform::SelfKycInitResponse&)>) override {}
    /// The last handler given for the SMS with the code; a test calls it as the phone would.
    std::function<void(const std::string&, bool)> smsListener;

    void AddSMSListener(std::function<void(const std::string&, bool)> listener) override {
        smsListener = std::move(listener);
    }
    void RequestPermission(const std::vector<std::string>&, PermissionAnswered) override {}
    platform::PermissionStatus GetPermissionStatus(const std::vector<std::string>&) override {
        return platform::PermissionStatus::ePermissionNotYetAsked;
    }
    void GetUserContactDetails(ContactsRead) override {}
    void RequestPermissionToAccessContactDetails(PermissionAnswered) override {}
    /// The packages that the phone has, and those it was asked about, in order.
    std::set<std::string> installedApps;
    std::vector<std::string> askedApps;
    bool IsAppInstalled(const std::string& inPackageName) override {
        askedApps.push_back(inPackageName);
        return installedApps.contains(inPackageName);
    }
    /// The texts of the toasts shown, oldest first.
    std::vector<std::string> toasts;
    void ShowToastMessage(const std::string& message, platform::ToastType) override { toasts.push_back(message); }
    void InviteOnWhatsApp(const std::string&, const std::string&, bool) override {}
    void OpenAppSetting() override {}
    void OpenNativeDateSelect(std::function<void(DateTime)>) override {}
    void CopyToClipBoard(const std::string&) override {}
    std::optional<std::string> GetDeepLinkData() override { return std::nullopt; }
    int GetNativeKeyboardSize() override { return 0; }
    void SetUpNativeKeyboardCallbacks() override {}
};

struct TestPushReceiver : platform::IPushNotificationScheduler {
    std::string token;

    std::string PushToken() const override { return token; }
};

}  // namespace wb::test
