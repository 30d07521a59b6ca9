#pragma once

#include <string>

#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {

/// Small services of the phone that need no answer. Without the plug-in each does nothing.
struct AndroidUtility {
    static bool IsAvailable();
    static bool IsAppInstalled(const std::string& inPackageName);
    static std::string GetAndroidSecureUniqueId();
    static void ShowToastMessage(const std::string& inMessage, ToastType inType);
    static void InviteOnWhatsApp(const std::string& inMessage, const std::string& inPhoneNumber);
    static void OpenAppSetting();
};

}  // namespace wb::platform
