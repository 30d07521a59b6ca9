/*
 * Asks the phone for permissions and reports one status for the whole list. It remembers in the
 * preferences, under the first name of a list, that the app has asked. A request keeps its names
 * and callback until Answer takes them, called at once, by the phone's result or on the return to
 * the foreground.
 */
#include "platform/device/bridges/AndroidPermissions.h"

#include <cstdint>
#include <utility>

#include "engine/native/Bridge.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"

namespace wb::platform {
namespace {

std::optional<json::Value> CallWithNames(std::string_view inMethod, const AndroidPermissions::Names& inNames) {
    return native::Plugin(kPickerActivity).Call(inMethod, json::Array(inNames.begin(), inNames.end()));
}

}  // namespace

void AndroidPermissions::OnCreated() {
    Accept("OnRequestPermissionResults", &AndroidPermissions::OnRequestPermissionResults);
}

PermissionStatus AndroidPermissions::GetPermissionStatus(const Names& inPermissions) {
    // Must come first, as the code below takes the first name of the list.
    if (inPermissions.empty()) return PermissionStatus::ePermissionBlocked;
    const auto status = CallWithNames("CheckForPermissions", inPermissions);
    if (!status) return PermissionStatus::ePermissionBlocked;
    // Only the first name carries the mark: after asking for A and B together, a query for B alone
    // still gives ePermissionNotYetAsked.
    if (storage::prefs::GetInt(inPermissions.front()) != 1) return PermissionStatus::ePermissionNotYetAsked;
    return static_cast<PermissionStatus>(status->AsInt());
}

void AndroidPermissions::RequestPermission(const Names& inPermissions,
                                           IPlatformUtilities::PermissionAnswered inCallback) {
    AndroidPermissions& self = SharedInstance();
    // Names and callback are stored before any path that calls Answer, which reads both.
    self.mPermissionRequests = inPermissions;
    self.mPermissionsCallback = std::move(inCallback);
    const PermissionStatus status = GetPermissionStatus(inPermissions);
    if (inPermissions.empty() || status == PermissionStatus::ePermissionGranted) return self.Answer(status);

    // Set before the call, because Answer would otherwise turn the ePermissionBlocked below into
    // ePermissionNotYetAsked.
    storage::prefs::SetInt(inPermissions.front(), 1);
    if (!CallWithNames("RequestPermission", inPermissions)) return self.Answer(PermissionStatus::ePermissionBlocked);
    self.isPermissionRequested = true;
}

// The phone answers with a 16-bit number; anything else is no answer, and the return to the foreground will look.
void AndroidPermissions::OnRequestPermissionResults(const std::string& inText) {
    const auto status = text::ParseInt(inText);
    // For example, "1" answers with ePermissionGranted, while "70000" exceeds 32767 and is
    // ignored.
    if (status && std::in_range<std::int16_t>(*status)) Answer(static_cast<PermissionStatus>(*status));
}

void AndroidPermissions::OnForeground() {
    // If the phone answered first, the flag is still set but the list is empty, so no second
    // answer is given.
    if (!isPermissionRequested || mPermissionRequests.empty()) return;
    isPermissionRequested = false;
    Answer(GetPermissionStatus(mPermissionRequests));
}

// Until the app has asked, the phone's answer does not count.
void AndroidPermissions::Answer(PermissionStatus inStatus) {
    // Emptied before the callback runs, so a request made from inside the callback keeps its own
    // names.
    const Names asked = std::exchange(mPermissionRequests, {});
    if (!asked.empty() && storage::prefs::GetInt(asked.front()) != 1)
        inStatus = PermissionStatus::ePermissionNotYetAsked;
    Complete(mPermissionsCallback, inStatus);
}

}  // namespace wb::platform
