#pragma once

#include <cstdint>

#include "engine/native/Bridge.h"
#include "platform/device/bridges/Bridge.h"
#include "platform/device/notifications/NotificationRelay.h"

namespace wb::platform {

/// Cancels the phone's local notifications, and reports when one of them has opened the app.
class AndroidLocalNotificationPlugin : public Bridge<AndroidLocalNotificationPlugin> {
public:
    static constexpr char kObjectName[] = "AndroidLocalNotificationPlugin";

    enum class NotificationType { DefaultNotification, CustomImageStyleNotification, BannerStyleNotification };

    struct Notification {
        std::string mSmallIconName;
        std::string mTitle;
        std::string mContent;
        std::string mTicker;
        int mId = 0;
        NotificationType mType = NotificationType::DefaultNotification;
        std::int64_t mDelayMilliseconds = 0;
        std::string mLauncherIconName;
        std::string mBackgroundImageName;
        std::string mLargeIconName;
        std::string mBigPictureName;
        int mBackgroundColor = 0;
        std::string mSoundName;
        std::string mExtraData;
    };

    void InitializeLocalNotificationPlugin();

    /// Only prepares the plug-in, which has no way to schedule.
    void ScheduleNotification(const Notification&) { Prepare(); }

    void CancelShownNotification(int inId);
    void CancelScheduledNotification(int inId);
    void CancelAllShownNotification();

    NotificationEvent OnGameLaunchedByNotification;

private:
    void OnStart() override { OnForeground(); }
    void OnForeground() override;

    /// Initialises the plug-in unless that is done.
    const native::Plugin& Prepare();

    native::Plugin mNotificationActivityObject{"velquin.localnotification.src.LocalNotificationActivity"};
    bool mIsInitialized = false;
    NotificationRelay mLaunches{"local"};
};

}  // namespace wb::platform
