/*
 * Forwards small requests to one plug-in object and falls back to a default where a call gives no
 * value.
 */
#include "platform/device/bridges/AndroidUtility.h"

#include "engine/native/Bridge.h"

namespace wb::platform {
namespace {

const native::Plugin kAppUtils("com.androidutility.utility.AppUtils");

}  // namespace

bool AndroidUtility::IsAvailable() {
    return kAppUtils.Exists();
}

bool AndroidUtility::IsAppInstalled(const std::string& inPackageName) {
    // No value counts as not installed, so InviteOnWhatsApp then takes its toast branch.
    return kAppUtils.Call("isAppInstalled", inPackageName).value_or(false).AsBool();
}

std::string AndroidUtility::GetAndroidSecureUniqueId() {
    // Callers must allow for an empty id, which is the result when the call gives no value.
    return kAppUtils.Call("GetAndroidSecureUniqueId").value_or("").AsString();
}

void AndroidUtility::ShowToastMessage(const std::string& inMessage, ToastType inType) {
    // The plug-in receives the bare number, so renumbering ToastType would change what it is asked
    // to show.
    kAppUtils.Call("DisplayToast", inMessage, static_cast<int>(inType));
}

void AndroidUtility::InviteOnWhatsApp(const std::string& inMessage, const std::string& inPhoneNumber) {
    if (!IsAppInstalled("com.whatsapp")) {
        return ShowToastMessage("WhatsApp not installed in this device", ToastType::eShortTime);
    }
    kAppUtils.Call("sendMessageInWhatsApp", inMessage, inPhoneNumber);
}

void AndroidUtility::OpenAppSetting() {
    kAppUtils.Call("openAppSetting");
}

}  // namespace wb::platform
