/*
 * Drives a notification scheduler and a push receiver from the outside, the way a phone would:
 * local notices come in with the data that opens the app, pushes and tokens as text over the
 * native bridge. The handlers all append to one list, so a single comparison at the end checks
 * content and order of arrival together.
 */
#include "app/sample/SampleNotifications.h"
#include "engine/native/Bridge.h"
#include "platform/device/notifications/VQPushNotificationManager.h"
#include "sandbox/phone/Phone.h"
#include "tests/app/sample/SampleHostTest.h"

namespace wb::test {
namespace {

using testing::ElementsAre;

class SampleNotifications : public SampleHostTest, public Tracked {
protected:
    static void SendToPushManager(const char* method, const char* text) {
        native::Send(platform::VQPushNotificationManager::kObjectName, method, text);
    }

    // One line for each event, in order of arrival, shared by the three handlers.
    std::vector<std::string> heard;
};

TEST_F(SampleNotifications, ThePhonesNoticesReachTheirListenersAndNoTokenIsKept) {
    app::SampleLocalNotificationScheduler reminders;
    auto pushes = std::make_unique<app::SamplePushNotificationReceiver>();
    reminders.OnLaunchByNotification.Add(this, [this](const platform::NotificationIDEventArgs& notice) {
        heard.push_back(fmt::format("local {} {}", notice.ID, notice.EXTRA_DATA));
    });
    pushes->OnPushNotificationMessageReceivedInForeground.Add(
        this, [this](const platform::PushNotificationDataEventArgs& push) {
            heard.push_back(fmt::format("push {} {}", push.ID, push.EXTRA_DATA));
        });
    pushes->OnDeviceTokenForPushReceived.Add(this, [this](const platform::PushNotificationTokenEventArgs& token) {
        heard.push_back("token " + token.TOKEN);
    });

    // The values are texts, as launch data carries them. The handler then prints ID 7 and extra
    // data "soon".
    Object::FindComponent<sandbox::Phone>()->OpenApp(json::Value::Object(
        {{"notification_id", "7"}, {"notify_type", "local"}, {"extra_data", "soon"}, {"unique_id", "n1"}}));
    GoToBackground();
    ReturnToForeground();
    // The text is split at ">": 12 becomes the ID and "hello" the extra data, hence "push 12
    // hello".
    SendToPushManager("OnPushNotificationReceivedInForeground", "12>push>hello>u2");
    SendToPushManager("OnMessagingToken", "device-1");
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("local 7 soon", "push 12 hello", "token device-1"));
    EXPECT_EQ(pushes->PushToken(), "");

    // Destroying the receiver must cut it off from the bridge: "device-2" finds no listener and
    // the count stays at three.
    pushes.reset();
    SendToPushManager("OnMessagingToken", "device-2");
    Frames(2);
    EXPECT_EQ(heard.size(), 3u);

    reminders.ScheduleNotification(
        {.mDescription = "Starts soon", .mTitle = "Cup", .mNotificationID = 3, .mSecondsAfterToTrigger = 90});
    reminders.CancelAllNotifications();
    // Title, description and delay are logged on a line each.
    for (const char* line : {"Setting notification After Seconds Cup", "Setting notification After Seconds Starts soon",
                             "Setting notification After Seconds 90"})
        EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace
}  // namespace wb::test
