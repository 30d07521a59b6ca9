#pragma once

#include "platform/device/NotificationSchedulers.h"

namespace wb::platform {

/// Relays the push manager's events to the platform client.
class KSPushNotificationReceiver : public IPushNotificationScheduler, public Tracked {
public:
    KSPushNotificationReceiver();

    std::string PushToken() const override { return mDeviceToken; }

private:
    std::string mDeviceToken;
};

}  // namespace wb::platform
