/*
 * Translates the platform's notification requests into calls of the Android plugin, and the
 * plugin's launch event into the scheduler's own event. The scheduler stores nothing itself; the
 * shared plugin does the work.
 */
#include "app/sample/SampleNotifications.h"

#include "common/JsonWrapper.h"
#include "engine/log/Log.h"
#include "platform/device/notifications/AndroidLocalNotificationPlugin.h"

namespace wb::app {
namespace {

platform::AndroidLocalNotificationPlugin& Plugin() {
    return platform::AndroidLocalNotificationPlugin::SharedInstance();
}

}  // namespace

SampleLocalNotificationScheduler::SampleLocalNotificationScheduler() {
    // The lambda uses this scheduler, so the subscription is made in its name.
    Plugin().OnGameLaunchedByNotification.Add(this, [this](int inId, const std::string& inExtraData) {
        OnLaunchByNotification.Raise({inId, inExtraData});
    });
}

void SampleLocalNotificationScheduler::ScheduleNotification(const platform::LocalNotificationInfo& inNotification) {
    // Read once, so that the logged delay and the scheduled one are the same.
    const std::int64_t seconds = inNotification.SecondsAfterToTrigger();
    for (const std::string& detail : {inNotification.mTitle, inNotification.mDescription, std::to_string(seconds)})
        log::Info("Setting notification After Seconds {}", detail);
    // The delay is multiplied in 64 bits: 30 days are 2,592,000,000 ms, more than a signed 32-bit
    // number holds. The extra data travels as JSON text, and a launch reports its extra data as a
    // string too.
    Plugin().ScheduleNotification({.mSmallIconName = "notify_small",
                                   .mTitle = inNotification.mTitle,
                                   .mContent = inNotification.mDescription,
                                   .mTicker = inNotification.mTicker,
                                   .mId = inNotification.mNotificationID,
                                   .mDelayMilliseconds = seconds * 1000,
                                   .mLauncherIconName = "notify_large",
                                   .mLargeIconName = "notify_large",
                                   .mExtraData = JsonWrapper().Serialize(inNotification.mExtraData)});
}

void SampleLocalNotificationScheduler::CancelNotificationById(int inId) {
    Plugin().CancelShownNotification(inId);
}

void SampleLocalNotificationScheduler::CancelAllNotifications() {
    Plugin().CancelAllShownNotification();
}

}  // namespace wb::app
