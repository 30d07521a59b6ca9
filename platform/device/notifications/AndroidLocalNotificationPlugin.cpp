/*
 * Passes cancel requests to the local-notification plug-in and reports launches by a notification.
 * The cancel methods and OnForeground go through Prepare, which repeats the set-up until it has
 * succeeded once. At the start and on each return to the foreground, the intent's fields go to the
 * relay.
 */
#include "platform/device/notifications/AndroidLocalNotificationPlugin.h"

#include "engine/log/Log.h"
#include "platform/device/bridges/Intent.h"

namespace wb::platform {

void AndroidLocalNotificationPlugin::InitializeLocalNotificationPlugin() {
    // Having a value is the success; after a failure the flag stays false and the next Prepare
    // tries again.
    mIsInitialized = mNotificationActivityObject.Call("setCurrentActivity").has_value();
}

const native::Plugin& AndroidLocalNotificationPlugin::Prepare() {
    if (!mIsInitialized) InitializeLocalNotificationPlugin();
    return mNotificationActivityObject;
}

void AndroidLocalNotificationPlugin::CancelShownNotification(int inId) {
    Prepare().Call("CancelShownNotification", inId);
}

void AndroidLocalNotificationPlugin::CancelScheduledNotification(int inId) {
    log::Debug("Cancelling the scheduled notification {}", inId);
    Prepare().Call("CancelScheduledNotification", inId);
}

void AndroidLocalNotificationPlugin::CancelAllShownNotification() {
    Prepare().Call("CancelAllShownNotification");
}

void AndroidLocalNotificationPlugin::OnForeground() {
    if (!Prepare().Exists()) return log::Info("NULL context");
    if (!intent::Exists()) return log::Info("NULL intent");
    // The same intent may be read on many returns, so the relay has to drop what it has already
    // reported.
    mLaunches.Report(PushInfo::FromIntent("notification_id"), OnGameLaunchedByNotification);
}

}  // namespace wb::platform
