#pragma once

#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/device/NotificationSchedulers.h"

namespace wb::platform {

enum class LocalNotificationCateogry;
struct LocalNotificationDataInfo;
struct TournamentBasicDetails;

/// The data of a tournament's local notification.
struct ExtraData {
    std::string mTournamentId;
    std::string mGameId;

    void Fields(json::Visitor& field) {
        field("id", mTournamentId);
        field("gid", mGameId);
    }

    const std::string& TournamentId() const { return mTournamentId; }
    const std::string& GameId() const { return mGameId; }
};

struct RewardVideoEventArgs {
    bool VideoWatched = false;
};

/// Collects the reminders that the phone shows while the app is closed, hands them over on the way to the background,
/// and passes on what the host app's scheduler and push receiver report.
class NotificationsClient : public ClientFamily {
public:
    explicit NotificationsClient(VelquinRallSDKManager& inManager);

    /// Only for tournaments that the player has entered. Queueing one again adds nothing.
    void QueueLocalNotificationsForTournament(const std::vector<TournamentBasicDetails>& inTournaments);
    void QueueLocalNotificationsForTournament(const TournamentBasicDetails& inTournament, bool inRegisteredJustNow);
    void QueueComeBackLocalNotifications();
    /// Dropped when one with the same unique id is queued.
    void QueueNotificationsForSchedule(LocalNotificationInfo inNotification);

    /// These do nothing when the host app gave no scheduler.
    void ScheduleNotifications();
    void CancelAllNotifications();
    void CancelNotificationById(int inId);

    LocalNotificationCateogry GetNotificationCateogry(int inId) const;

    Event<const NotificationIDEventArgs&> OnLaunchByNotification;
    Event<const PushNotificationDataEventArgs&> OnLaunchByPushNotification;
    Event<const PushNotificationTokenEventArgs&> OnPushDeviceTokenReceived;
    Event<const PushNotificationDataEventArgs&> OnPushNotificationReceivedInForeground;

private:
    ILocalNotificationScheduler* Scheduler() const { return mManager.Setup().mLocalNotificationScheduler.get(); }
    LocalNotificationInfo FromTemplate(const LocalNotificationDataInfo& inTemplate, DateTime inDate) const;
    void QueueForTournament(const TournamentBasicDetails& inTournament, const LocalNotificationDataInfo& inTemplate,
                            DateTime inDate);

    void Subscribe();
    void _OnLaunchByNotification(const NotificationIDEventArgs& inArgs) { OnLaunchByNotification.Raise(inArgs); }
    void _OnLaunchByPushNotification(const PushNotificationDataEventArgs& inArgs) {
        OnLaunchByPushNotification.Raise(inArgs);
    }
    void _OnPushNotificationMessageReceivedInForeground(const PushNotificationDataEventArgs& inArgs) {
        OnPushNotificationReceivedInForeground.Raise(inArgs);
    }
    void _OnPushNotificationTokenReceived(const PushNotificationTokenEventArgs& inArgs);

    std::vector<LocalNotificationInfo> mLocalNotificationForSchedule;
};

}  // namespace wb::platform
