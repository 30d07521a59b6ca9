/*
 * Forwards the push manager's three events to the scheduler's own, packing the arguments into one
 * record, and remembers the latest token.
 */
#include "platform/device/notifications/KSPushNotificationReceiver.h"

#include "platform/device/notifications/VQPushNotificationManager.h"

namespace wb::platform {

KSPushNotificationReceiver::KSPushNotificationReceiver() {
    // Creates the push manager if it does not exist yet.
    VQPushNotificationManager& plugin = VQPushNotificationManager::SharedInstance();
    plugin.OnLaunchedByPushNotification.Add(this, [this](int inId, const std::string& inExtraData) {
        OnLaunchByPushNotification.Raise({inId, inExtraData});
    });
    plugin.OnPushNotificationMessageReceivedInForeground.Add(this, [this](int inId, const std::string& inExtraData) {
        OnPushNotificationMessageReceivedInForeground.Raise({inId, inExtraData});
    });
    plugin.OnTokenReceived.Add(this, [this](const std::string& inToken) {
        // Stored before the event, so a subscriber that calls PushToken gets the new token.
        mDeviceToken = inToken;
        OnDeviceTokenForPushReceived.Raise({inToken});
    });
}

}  // namespace wb::platform
