#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/codec/Record.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"

namespace wb::platform {

enum class PushNotificationTypes {
    None = 0,
    TournamentBegin = 1,
    AddFriend = 2,
    AcceptFriend = 3,
    LikeFriend = 4,
    ReferredFriend = 5,
    TournamentProgress = 6,
    ChallengeResult = 7,
    VersionSpecific = 8,
    ChallengePairing = 9,
    P2PChat = 10,
    ChallengeBattleZone = 11,
};

/// What a notification hands back when the player opens it.
struct NotificationExtraData {
    PushNotificationTypes mNotificationType{};
    std::string mData;  // JSON text

    void Fields(json::Visitor& field) {
        field("type", mNotificationType);
        field("data", mData);
    }

    PushNotificationTypes NotificationType() const { return mNotificationType; }
    const std::string& Data() const { return mData; }
};

enum class NotificationType {
    eDefaultNotification = 0,
    eCustomImageStyleNotification = 1,
    eBannerStyleNotification = 2
};

/// A reminder that the phone shows while the app is closed.
struct LocalNotificationInfo {
    std::string mUniqueId;  // when set, the notification is queued only once
    std::string mDescription;
    std::string mTitle;
    std::string mTicker;
    NotificationType mNotificationType = NotificationType::eDefaultNotification;
    DateTime mScheduledDate;  // on the server's clock
    std::optional<NotificationExtraData> mExtraData;
    int mNotificationID = 0;
    std::int64_t mSecondsAfterToTrigger = 0;

    std::int64_t SecondsAfterToTrigger() const { return mSecondsAfterToTrigger; }
    void UpdateSecondsAfterToTrigger(std::int64_t inSeconds) { mSecondsAfterToTrigger = inSeconds; }
    std::int64_t ScheduleTournamentAfterSeconds(DateTime inNow) const {
        return (mScheduledDate - inNow).TotalMilliseconds() / 1000;
    }
};

struct NotificationIDEventArgs {
    int ID = 0;
    std::string EXTRA_DATA;
};

struct PushNotificationDataEventArgs {
    int ID = 0;
    std::string EXTRA_DATA;
};

struct PushNotificationTokenEventArgs {
    std::string TOKEN;
};

/// How the host app hands push tokens and push messages to the platform client.
class IPushNotificationScheduler {
public:
    virtual ~IPushNotificationScheduler() = default;

    /// The last token received; empty before the first.
    virtual std::string PushToken() const = 0;

    Event<const PushNotificationDataEventArgs&> OnLaunchByPushNotification;
    Event<const PushNotificationDataEventArgs&> OnPushNotificationMessageReceivedInForeground;
    Event<const PushNotificationTokenEventArgs&> OnDeviceTokenForPushReceived;
};

/// How the platform client has the host app show reminders.
class ILocalNotificationScheduler {
public:
    virtual ~ILocalNotificationScheduler() = default;

    /// Shows it after its `mSecondsAfterToTrigger`.
    virtual void ScheduleNotification(const LocalNotificationInfo& inNotification) = 0;
    virtual void CancelNotificationById(int inId) = 0;
    virtual void CancelAllNotifications() = 0;

    Event<const NotificationIDEventArgs&> OnLaunchByNotification;
};

}  // namespace wb::platform
