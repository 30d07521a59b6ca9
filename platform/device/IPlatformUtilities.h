#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"

namespace wb::platform {

struct PayTmCashInParams;
struct PayTmCashInResponse;
struct RazorPayCashInParams;
struct RazorPayCashInResponse;
struct SelfKycInitResponse;

enum class PermissionStatus {
    ePermissionNotYetAsked = -2,
    ePermissionBlocked = -1,  ///< The player chose not to be asked again, or the status could not be read.
    ePermissionDenied = 0,
    ePermissionGranted = 1,
};

enum class ToastType { eShortTime = 0, eLongTime = 1 };

/// The one way from the platform to the phone. Every call and every answer happens on the main loop.
class IPlatformUtilities {
public:
    using ImagePicked = std::function<void(bool inSuccess, const std::string& inAddress, const std::string& inBytes)>;
    /// Phone numbers as the phone stores them, each with its contact's name, in the order the phone lists them.
    using PhoneContacts = std::vector<std::pair<std::string, std::string>>;
    using ContactsRead = std::function<void(bool inSuccess, const PhoneContacts& inContacts)>;
    using PermissionAnswered = std::function<void(PermissionStatus)>;

    virtual ~IPlatformUtilities() = default;

    /// Answers once, true when the device layer can be used. The platform client sends nothing before that.
    virtual void GetReady(std::function<void(bool inReady)> inCallback) { inCallback(true); }

    /// Empty when the phone has none.
    virtual std::string GetAndroidSecureUniqueId() = 0;

    virtual void LaunchProfileImagePicker(ImagePicked inCompletion) = 0;
    virtual void LaunchKycImagePicker(ImagePicked inCompletion) = 0;

    /// The answer is null when it cannot be read or is overdue. A checkout that turns out to have been completed after
    /// all is answered a second time.
    virtual void makePaytmCashInTransaction(const PayTmCashInParams& inParams,
                                            std::function<void(const PayTmCashInResponse*)> inCompletion) = 0;
    virtual void makeRazorPayInTransaction(const RazorPayCashInParams& inParams,
                                           std::function<void(const RazorPayCashInResponse*)> inCompletion) = 0;
    virtual void InitiateSelfKyc(std::function<void(const SelfKycInitResponse&)> inCallback) = 0;

    virtual void AddSMSListener(std::function<void(const std::string& inMessage, bool inSuccess)> inCallback) = 0;

    /// The callback may be empty.
    virtual void RequestPermission(const std::vector<std::string>& inPermissions, PermissionAnswered inCallback) = 0;
    virtual PermissionStatus GetPermissionStatus(const std::vector<std::string>& inPermissions) = 0;
    virtual void GetUserContactDetails(ContactsRead inCompletion) = 0;
    virtual void RequestPermissionToAccessContactDetails(PermissionAnswered inCallback) = 0;

    virtual bool IsAppInstalled(const std::string& inPackageName) = 0;
    virtual void ShowToastMessage(const std::string& inMessage, ToastType inType) = 0;
    virtual void InviteOnWhatsApp(const std::string& inMessage, const std::string& inPhoneNumber, bool inAddImage) = 0;
    virtual void OpenAppSetting() = 0;
    /// Calls nothing when the player cancels.
    virtual void OpenNativeDateSelect(std::function<void(DateTime)> inCallback) = 0;
    virtual void CopyToClipBoard(const std::string& inText) = 0;
    /// The link that opened the app. It is given once.
    virtual std::optional<std::string> GetDeepLinkData() = 0;

    /// In pixels.
    virtual int GetNativeKeyboardSize() = 0;
    /// From now on the two keyboard events are raised.
    virtual void SetUpNativeKeyboardCallbacks() = 0;
    /// Whether the keyboard shows, and its height.
    Event<bool, int> OnNativeShowKeyboard;
    Event<> OnNativePrepareKeyboard;
};

}  // namespace wb::platform
