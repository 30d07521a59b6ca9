/*
 * Answers four requests with fixed results. Each callback runs before the call returns, so a
 * caller must have its own state ready beforehand; an empty callback is skipped.
 */
#include "platform/device/IOSPlatformUtilities.h"

namespace wb::platform {

void IOSPlatformUtilities::AddSMSListener(std::function<void(const std::string&, bool)> inCallback) {
    if (inCallback) inCallback({}, false);
}

void IOSPlatformUtilities::RequestPermission(const std::vector<std::string>&, PermissionAnswered inCallback) {
    if (inCallback) inCallback(PermissionStatus::ePermissionGranted);
}

void IOSPlatformUtilities::GetUserContactDetails(ContactsRead inCompletion) {
    if (inCompletion) inCompletion(false, {});
}

void IOSPlatformUtilities::OpenNativeDateSelect(std::function<void(DateTime)> inCallback) {
    // FromCivil's result is dereferenced without a test, which holds because 13 March 1993 is a
    // real date.
    if (inCallback) inCallback(*DateTime::FromCivil(1993, 3, 13));
}

}  // namespace wb::platform
