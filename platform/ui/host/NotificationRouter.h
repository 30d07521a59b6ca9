#pragma once

#include "engine/core/Handle.h"

namespace wb::platform {

struct NotificationIDEventArgs;
struct PushNotificationDataEventArgs;

/// Opens the screen that a notification is about.
class NotificationRouter : public Tracked {
public:
    void Subscribe();

    void OnPushNotificationReceivedInForeground(const PushNotificationDataEventArgs& inPush);
    void OnLaunchByPushNotification(const PushNotificationDataEventArgs& inPush);
    void OnLaunchByNotification(const NotificationIDEventArgs& notificationData);
};

}  // namespace wb::platform
