/*
 * Hooks the phone's push service and turns its messages into events. Initialize asks for a
 * dependency check, whose result arrives later in OnDependenciesChecked, and that subscribes if
 * messaging is available. Separately, at the start and on each return to the foreground, the
 * intent is checked: a push launch is reported first, then a link that it carries is opened and
 * emptied.
 */
#include "platform/device/notifications/VQPushNotificationManager.h"

#include "engine/codec/Record.h"
#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "engine/text/Text.h"
#include "platform/device/bridges/AndroidUtility.h"
#include "platform/device/bridges/Intent.h"

namespace wb::platform {
namespace {

constexpr char kPushNotificationIDKey[] = "push_notification_ID";
constexpr char kURLKey[] = "redirect_link";
constexpr char kDeepLinkData[] = "deep_link";

const native::Plugin kPushService("com.androidutility.push.PushService");

// The JSON object held as text in the deep_link extra.
struct DeepLinkData {
    std::string package_id;
    std::string app_link;
    std::string default_link;

    void Fields(json::Visitor& field) {
        field("package_id", package_id);
        field("app_link", app_link);
        field("default_link", default_link);
    }
};

/// Opens the link that the intent carries, once: the extras that held it are emptied.
void OpenLinkOfIntent() {
    const std::string deepLink = intent::Extra(kDeepLinkData);
    if (deepLink.empty()) {
        const std::string redirect = intent::Extra(kURLKey);
        if (redirect.empty()) return log::Debug("The intent carries no link");
        // Emptied before the link opens, because coming back from the opened page checks the
        // intent again.
        intent::ClearExtra(kURLKey);
        return native::OpenUrl(redirect);
    }
    // Unreadable text gives an empty record: no link opens, yet the extras are still emptied.
    const DeepLinkData data = json::TryDeserialize<DeepLinkData>(deepLink).value_or(DeepLinkData());
    const bool hasApp = !data.package_id.empty() && AndroidUtility::IsAppInstalled(data.package_id);
    // The installed app decides alone: if app_link is empty then, nothing opens, even with a
    // default_link.
    const std::string link = hasApp ? data.app_link : data.default_link;
    intent::ClearExtra(kDeepLinkData);
    // The redirect lost to the deep link; left in place, it would open at the next check.
    intent::ClearExtra(kURLKey);
    if (!link.empty()) native::OpenUrl(link);
}

}  // namespace

void VQPushNotificationManager::OnCreated() {
    // If another object is already the shared one, this copy goes before it accepts messages or
    // hooks the service.
    if (&SharedInstance() != this) return Owner().Destroy();
    Accept("OnDependenciesChecked", &VQPushNotificationManager::OnDependenciesChecked);
    Accept("OnMessagingToken", &VQPushNotificationManager::OnMessagingToken);
    Accept("OnMessagingMessage", &VQPushNotificationManager::OnMessagingMessage);
    Accept("OnPushNotificationReceivedInForeground",
           &VQPushNotificationManager::OnPushNotificationReceivedInForeground);
    Owner().KeepAcrossScenes();
    Initialize();
}

void VQPushNotificationManager::OnDestroyed() {
    // A duplicate removed in OnCreated was never hooked, so its end leaves the shared object's
    // subscription alone.
    if (mIsHooked) kPushService.Call("unsubscribe");
}

void VQPushNotificationManager::Initialize() {
    // A value here means only that the check was requested, not that messaging is available.
    if (!mIsHooked && !kPushService.Call("checkDependencies")) log::Info("This device has no push messaging");
}

void VQPushNotificationManager::OnDependenciesChecked(const std::string& inResult) {
    // Only this exact text counts as available.
    mDependencies = inResult == "Available" ? DependencyStatus::eAvailable : DependencyStatus::eUnavailableOther;
    if (mDependencies != DependencyStatus::eAvailable) return log::Warning("Push messaging is {}", inResult);
    // The flag keeps a repeated check from subscribing twice. It stays false when the call fails,
    // so another Initialize can try again.
    if (!mIsHooked) mIsHooked = kPushService.Call("subscribe").has_value();
}

bool VQPushNotificationManager::ToggleTokenOnInit() {
    return kPushService.Call("toggleTokenOnInit").value_or(false).AsBool();
}

// Only logs the pairs and raises no event.
void VQPushNotificationManager::OnMessagingMessage(const std::string& inData) {
    const json::Value data = json::TryParse(inData).value_or(nullptr);
    for (const json::Member& pair : data.Members()) log::Info("{} : {}", pair.first, pair.second.ToText());
}

void VQPushNotificationManager::OnPushNotificationReceivedInForeground(const std::string& inText) {
    if (inText.empty()) return;
    log::Info("{}", inText);
    const std::vector<std::string> parts = text::Split(inText, '>');
    // The parts are id, type, extra data and unique id: "7>push>x>u1" reports id 7 with "x". A '>'
    // inside the extra data, as in "7>push>x>y>u1", makes five parts and the message is dropped.
    if (parts.size() != 4) return;
    mForegroundPushes.Report({parts[0], parts[1], parts[2], parts[3]}, OnPushNotificationMessageReceivedInForeground);
}

void VQPushNotificationManager::CheckIntentThatLauchedTheApp() {
    if (!kPushService.Exists()) return log::Info("NULL context");
    if (!intent::Exists()) return log::Info("NULL intent");
    // These extras are not emptied, unlike the link's, so the relay's memory is what stops a
    // repeated report.
    mLaunches.Report(PushInfo::FromIntent(kPushNotificationIDKey), OnLaunchedByPushNotification);
    OpenLinkOfIntent();
}

}  // namespace wb::platform
