#pragma once

#include "platform/device/notifications/KSPushNotificationReceiver.h"

namespace wb::app {

/// Hands the platform's reminders to the phone, and reports a launch by one of them.
class SampleLocalNotificationScheduler final : public platform::ILocalNotificationScheduler, public Tracked {
public:
    SampleLocalNotificationScheduler();

    void ScheduleNotification(const platform::LocalNotificationInfo& inNotification) override;
    void CancelNotificationById(int inId) override;
    void CancelAllNotifications() override;
};

/// Relays pushes until it is destroyed. A token reaches the platform only through its event.
class SamplePushNotificationReceiver final : public platform::KSPushNotificationReceiver {
public:
    std::string PushToken() const override { return {}; }
};

}  // namespace wb::app
