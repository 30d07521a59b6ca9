/*
 * Declares the device layer that works through the phone's native features, and the function that
 * adds a suitable device layer to a host object. Callers use it through the interface and pass
 * callbacks for what cannot be answered at once, such as pickers, checkouts and permission
 * requests; plain queries return their value directly. The clipboard and the keyboard events come
 * from the base class. GetReady is not overridden either, so it calls back with true at once.
 */
#pragma once

#include "platform/device/PlatformUtilitiesBase.h"

namespace wb::platform {

/// The device layer over the native plug-ins.
class AndroidPlatformUtilities : public PlatformUtilitiesBase {
public:
    std::string GetAndroidSecureUniqueId() override;
    void LaunchProfileImagePicker(ImagePicked inCompletion) override;
    void LaunchKycImagePicker(ImagePicked inCompletion) override;
    // IPlatformUtilities.h only forward-declares these records, so code that fills the parameters
    // or reads the answer also needs CheckoutRecords.h. The answer is a pointer that may be null:
    // test it first.
    void makePaytmCashInTransaction(const PayTmCashInParams& inParams,
                                    std::function<void(const PayTmCashInResponse*)> inCompletion) override;
    void makeRazorPayInTransaction(const RazorPayCashInParams& inParams,
                                   std::function<void(const RazorPayCashInResponse*)> inCompletion) override;
    void InitiateSelfKyc(std::function<void(const SelfKycInitResponse&)> inCallback) override;
    void AddSMSListener(std::function<void(const std::string&, bool)> inCallback) override;
    void RequestPermission(const std::vector<std::string>& inPermissions, PermissionAnswered inCallback) override;
    PermissionStatus GetPermissionStatus(const std::vector<std::string>& inPermissions) override;
    void GetUserContactDetails(ContactsRead inCompletion) override;
    void RequestPermissionToAccessContactDetails(PermissionAnswered inCallback) override;
    bool IsAppInstalled(const std::string& inPackageName) override;
    void ShowToastMessage(const std::string& inMessage, ToastType inType) override;
    void InviteOnWhatsApp(const std::string& inMessage, const std::string& inPhoneNumber, bool inAddImage) override;
    void OpenAppSetting() override;
    void OpenNativeDateSelect(std::function<void(DateTime)> inCallback) override;
    std::optional<std::string> GetDeepLinkData() override;
    int GetNativeKeyboardSize() override;
};

/// Adds the implementation that suits this device: this one where the plug-ins are, else the stub.
IPlatformUtilities& AddPlatformUtilities(Object& ioHost);

}  // namespace wb::platform
