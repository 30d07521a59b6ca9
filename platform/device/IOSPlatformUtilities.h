/*
 * Implements the device interface without touching the phone: queries return constants, actions do
 * nothing, and some requests are answered from the source file. Permissions are reported as
 * granted by the query and by both request calls, so the three agree. Contacts, by contrast, are
 * reported as a failed read with an empty list.
 */
#pragma once

#include "platform/device/PlatformUtilitiesBase.h"

namespace wb::platform {

/// The device layer where there are no native plug-ins: fixed, harmless answers, so that every flow runs to its end.
/// Pickers and checkouts never answer.
class IOSPlatformUtilities : public PlatformUtilitiesBase {
public:
    std::string GetAndroidSecureUniqueId() override { return {}; }
    // The completion is dropped uncalled, so a caller must not block or hold a waiting state until
    // it runs.
    void LaunchProfileImagePicker(ImagePicked) override {}
    void LaunchKycImagePicker(ImagePicked) override {}
    void makePaytmCashInTransaction(const PayTmCashInParams&,
                                    std::function<void(const PayTmCashInResponse*)>) override {}
    void makeRazorPayInTransaction(const RazorPayCashInParams&,
                                   std::function<void(const RazorPayCashInResponse*)>) override {}
    // Like the pickers and checkouts, this never calls back.
    void InitiateSelfKyc(std::function<void(const SelfKycInitResponse&)>) override {}
    void AddSMSListener(std::function<void(const std::string&, bool)> inCallback) override;
    void RequestPermission(const std::vector<std::string>& inPermissions, PermissionAnswered inCallback) override;
    PermissionStatus GetPermissionStatus(const std::vector<std::string>&) override {
        return PermissionStatus::ePermissionGranted;
    }
    void GetUserContactDetails(ContactsRead inCompletion) override;
    void RequestPermissionToAccessContactDetails(PermissionAnswered inCallback) override {
        // The empty list is fine because RequestPermission ignores the names here; it still skips
        // an empty callback.
        RequestPermission({}, std::move(inCallback));
    }
    bool IsAppInstalled(const std::string&) override { return false; }
    void ShowToastMessage(const std::string&, ToastType) override {}
    void InviteOnWhatsApp(const std::string&, const std::string&, bool) override {}
    void OpenAppSetting() override {}
    void OpenNativeDateSelect(std::function<void(DateTime)> inCallback) override;
    std::optional<std::string> GetDeepLinkData() override { return ""; }
    int GetNativeKeyboardSize() override { return 0; }
};

}  // namespace wb::platform
