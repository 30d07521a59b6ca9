/*
 * Builds local reminders from rows in the settings, collects them in one list and hands that list
 * to the host app's scheduler at the scheduling step. Tournament reminders enter the list whenever
 * tournaments are passed in, while come-back reminders are added just before the handover. Due
 * times are checked twice, once on queueing and again on handover, because time passes in between.
 * Events from the scheduler and the push receiver are passed on through this client's own events.
 */
#include "platform/client/features/notifications/NotificationsClient.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {
namespace {

constexpr int kShortestLeadSeconds = 1;  // a reminder due sooner than this is pointless
constexpr int kMinutesUntilResults = 2;  // after a tournament's end

}  // namespace

NotificationsClient::NotificationsClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eInitialize).Add(this, &NotificationsClient::Subscribe);
    On(ClientStep::eScheduleNotifications).Add(this, &NotificationsClient::ScheduleNotifications);
    On(ClientStep::eCancelNotifications).Add(this, &NotificationsClient::CancelAllNotifications);
}

void NotificationsClient::Subscribe() {
    using Self = NotificationsClient;
    // Scheduler and push receiver are both optional parts of the setup, so each is tested before
    // its events are hooked up.
    if (Scheduler()) Scheduler()->OnLaunchByNotification.Add(this, &Self::_OnLaunchByNotification);
    if (const auto& receiver = mManager.Setup().mPushNotificationReceiver) {
        receiver->OnLaunchByPushNotification.Add(this, &Self::_OnLaunchByPushNotification);
        receiver->OnDeviceTokenForPushReceived.Add(this, &Self::_OnPushNotificationTokenReceived);
        receiver->OnPushNotificationMessageReceivedInForeground.Add(
            this, &Self::_OnPushNotificationMessageReceivedInForeground);
    }
}

void NotificationsClient::_OnPushNotificationTokenReceived(const PushNotificationTokenEventArgs& inArgs) {
    // Raised before the token is looked at, so listeners get empty tokens too.
    OnPushDeviceTokenReceived.Raise(inArgs);
    if (inArgs.TOKEN.empty()) log::Info("Can't set Token because it is {}", inArgs.TOKEN);
}

void NotificationsClient::QueueLocalNotificationsForTournament(
    const std::vector<TournamentBasicDetails>& inTournaments) {
    for (const TournamentBasicDetails& tournament : inTournaments)
        QueueLocalNotificationsForTournament(tournament, false);
}

void NotificationsClient::QueueLocalNotificationsForTournament(const TournamentBasicDetails& inTournament,
                                                               bool inRegisteredJustNow) {
    using enum LocalNotificationCateogry;
    // The flag covers a player who has just entered while the tournament record at hand doesn't
    // show it yet.
    if (!inTournament.Registered() && !inRegisteredJustNow) return;
    // Read once, so that all the comparisons below use the same moment.
    const DateTime now = mManager.CurrentTime();
    const DateTime start = inTournament.StartDate();
    const DateTime end = inTournament.EndDate();
    // The comparison is strict: a date exactly 1 second ahead is refused, one 2 seconds ahead is
    // accepted.
    const auto liesAhead = [now](DateTime date) { return (date - now).TotalSeconds() > kShortestLeadSeconds; };

    if (liesAhead(start)) {
        for (const auto& row : Settings().GetLocalNotificationData(eTournamentReminder))
            QueueForTournament(inTournament, row, start);
    }
    // Past this point the tournament is running, with the start included and the end excluded.
    // Before the start only start reminders are queued, so those about the end need another call
    // during the tournament.
    if (now < start || now >= end) return;
    if (liesAhead(end)) {
        for (const auto& row : Settings().GetLocalNotificationData(eTournamentEnded)) {
            // The reminder comes after the end: a tournament ending at 18:00 is announced at
            // 18:02.
            QueueForTournament(inTournament, row, end.AddMinutes(kMinutesUntilResults));
        }
    }
    for (const auto& row : Settings().GetLocalNotificationData(eTournamentEndReminder)) {
        // Here the row's seconds count back from the end. With 1800 and an end at 18:00 the
        // reminder is due at 17:30; at 17:40 that row is skipped, while a row with 600 still gives
        // 17:50.
        const DateTime date = end.AddSeconds(-static_cast<double>(row.SecondsLater()));
        if (liesAhead(date)) QueueForTournament(inTournament, row, date);
    }
}

void NotificationsClient::QueueForTournament(const TournamentBasicDetails& inTournament,
                                             const LocalNotificationDataInfo& inTemplate, DateTime inDate) {
    // The tournament and game ids travel with the notification as JSON. The same string also
    // serves below to tell tournaments apart.
    const std::string data = json::Serialize(ExtraData{inTournament.Id(), inTournament.GameId()});
    if (inTemplate.NotificationCategory() == LocalNotificationCateogry::eTournamentEnded)
        log::Info("EXTRA DATA TOURNAMENT {}", data);

    LocalNotificationInfo notification = FromTemplate(inTemplate, inDate);
    // Only the reminders before the end name their lead, in whole minutes.
    if (inTemplate.NotificationCategory() == LocalNotificationCateogry::eTournamentEndReminder) {
        // The cast drops the fraction: 1800 seconds give 30, 90 give 1, and less than 60 give 0.
        const auto minutes = static_cast<std::int64_t>(static_cast<float>(inTemplate.SecondsLater()) / 60.0f);
        // The title from the template is itself the format pattern, and the filled-in text
        // replaces it.
        notification.mTitle = text::Format(notification.mTitle, inTournament.Name(), minutes);
    } else {
        notification.mTitle = text::Format(notification.mTitle, inTournament.Name());
    }
    notification.mExtraData = NotificationExtraData{.mData = data};

    // Every answer repeats the tournaments, so the very same reminder is queued once. Rows that differ in anything
    // but their id are distinct reminders.
    const auto isQueued = [&](const LocalNotificationInfo& queued) {
        return queued.mNotificationID == notification.mNotificationID &&
               queued.mScheduledDate == notification.mScheduledDate && queued.mTitle == notification.mTitle &&
               queued.mDescription == notification.mDescription && queued.mTicker == notification.mTicker &&
               queued.mExtraData && queued.mExtraData->Data() == data;
    };
    if (std::ranges::any_of(mLocalNotificationForSchedule, isQueued)) return;
    QueueNotificationsForSchedule(std::move(notification));
}

void NotificationsClient::QueueComeBackLocalNotifications() {
    // Here the row's seconds count forward from now, so 86400 means a day from this call.
    for (const auto& row : Settings().GetLocalNotificationData(LocalNotificationCateogry::eComeback)) {
        QueueNotificationsForSchedule(
            FromTemplate(row, mManager.CurrentTime().AddSeconds(static_cast<double>(row.SecondsLater()))));
    }
}

// Sets no unique id, so QueueNotificationsForSchedule can't be relied on to spot repeats of these;
// QueueForTournament compares the contents itself.
LocalNotificationInfo NotificationsClient::FromTemplate(const LocalNotificationDataInfo& inTemplate,
                                                        DateTime inDate) const {
    return {.mDescription = Localized(inTemplate.Description()),
            .mTitle = Localized(inTemplate.Header()),
            .mTicker = Localized(inTemplate.Ticker()),
            .mScheduledDate = inDate,
            .mNotificationID = inTemplate.ID()};
}

void NotificationsClient::QueueNotificationsForSchedule(LocalNotificationInfo inNotification) {
    // This reference points into the parameter, so it must not be read once push_back has moved
    // the notification away. An empty id skips the check, and the notification is added.
    const std::string& id = inNotification.mUniqueId;
    if (!id.empty() && std::ranges::count(mLocalNotificationForSchedule, id, &LocalNotificationInfo::mUniqueId) > 0)
        return;
    mLocalNotificationForSchedule.push_back(std::move(inNotification));
}

void NotificationsClient::ScheduleNotifications() {
    if (!Scheduler()) return;
    // Queued this late so that their delay counts from the handover and not from an earlier moment
    // in the session.
    QueueComeBackLocalNotifications();
    for (LocalNotificationInfo& notification : mLocalNotificationForSchedule) {
        // The wait is worked out afresh, since an entry may have been queued long ago: one due at
        // 12:30 gets 600 seconds at 12:20. Entries that have come too close or passed are skipped
        // but stay in the list.
        const std::int64_t seconds = notification.ScheduleTournamentAfterSeconds(mManager.CurrentTime());
        if (seconds <= kShortestLeadSeconds) continue;
        // The scheduler is given the entry itself, so the wait has to be written into it first.
        notification.UpdateSecondsAfterToTrigger(seconds);
        Scheduler()->ScheduleNotification(notification);
    }
}

void NotificationsClient::CancelAllNotifications() {
    // The list here is not emptied, so entries still ahead are handed over again at the next
    // scheduling step.
    if (Scheduler()) Scheduler()->CancelAllNotifications();
}

void NotificationsClient::CancelNotificationById(int inId) {
    // The id comes from the settings row, so reminders for different tournaments made from one row
    // share it.
    if (Scheduler()) Scheduler()->CancelNotificationById(inId);
}

LocalNotificationCateogry NotificationsClient::GetNotificationCateogry(int inId) const {
    return Settings().GetLocalNotificationCateogry(inId);
}

}  // namespace wb::platform
