#pragma once

#include <memory>
#include <string>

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

private:
    // The screens' time on the platform, from one closing of the last of them to the next. A reply that comes after
    // the player has left, perhaps for a race, opens nothing.
    struct Visit : Tracked {};

    void OnAllUIClosed() { mVisit = std::make_unique<Visit>(); }
    void Route(const std::string& inExtraData);

    std::unique_ptr<Visit> mVisit = std::make_unique<Visit>();
};

}  // namespace wb::platform
