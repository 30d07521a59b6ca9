#include "platform/device/bridges/Intent.h"
#include "platform/device/notifications/AndroidLocalNotificationPlugin.h"
#include "platform/device/notifications/KSPushNotificationReceiver.h"
#include "platform/device/notifications/VQPushNotificationManager.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using json::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Notifications : public test::PhoneTest, public Tracked {
protected:
    void SetUp() override {
        PhoneTest::SetUp();
        IPushNotificationScheduler& receiver = *setup.mPushNotificationReceiver;
        receiver.OnLaunchByPushNotification.Add(this, [this](auto& push) { launches.push_back(push.EXTRA_DATA); });
        receiver.OnPushNotificationMessageReceivedInForeground.Add(
            this, [this](auto& push) { arrivals.push_back(push.EXTRA_DATA); });
    }

    std::vector<std::string> launches;
    std::vector<std::string> arrivals;
};

TEST_F(Notifications, AServersPushArrivesOnceAndItsNoticeLaunchesOnce) {
    const std::string player = SignIn();
    RunFor(3);  // until the SMS has come
    GetWindow().SetScreenOrientation(ui::Orientation::Portrait);
    server.Ask(server.CreateAccount({.name = "Rival"}), 163, Value::Object({{"id_to", player}}));
    ASSERT_TRUE(RunUntil([this] { return Shows("Rival wants to be your friend"); }, 3));
    EXPECT_TRUE(Shows("PLAY MONEY"));
    Tap("PhoneOverlay/notice");
    Frames(2);
    GoToBackground();
    ReturnToForeground();
    EXPECT_THAT(arrivals, ElementsAre(HasSubstr("fid")));
    EXPECT_EQ(launches, arrivals);
}

TEST_F(Notifications, RepeatedAndMalformedMessagesAreDroppedAndEachIsLogged) {
    for (const char* text : {"12>push>secret-1>u1", "12>push>again>u1", "12>push>secret-2>u2", "12>push>a>b>u3",
                             "40000>push>big>u4", "x>push>word>u5", "12>local>other>u6", ""}) {
        native::Send(VQPushNotificationManager::kObjectName, "OnPushNotificationReceivedInForeground", text);
    }
    Frame();
    EXPECT_THAT(arrivals, ElementsAre("secret-1", "secret-2"));
    EXPECT_TRUE(Logged("12>push>again>u1") && Logged("x>push>word>u5"));
}

// An empty unique id is an id of its own; only a launch whose id is absent matches the start.
TEST_F(Notifications, AnEmptyUniqueIdIsReportedOnceAndAnAbsentOneNotAtFirst) {
    for (const char* text : {"12>push>blank-1>", "12>push>blank-2>", "12>push>named>u1", "12>push>blank-3>"}) {
        native::Send(VQPushNotificationManager::kObjectName, "OnPushNotificationReceivedInForeground", text);
    }
    Frame();
    const auto launch = [this](Value inExtras) {
        phone->OpenApp(std::move(inExtras));
        GoToBackground();
        ReturnToForeground();
    };
    launch(Value::Object({{"push_notification_ID", "5"}, {"notify_type", "push"}, {"extra_data", "absent"}}));
    for (const char* extra : {"empty-1", "empty-2"}) {
        launch(Value::Object(
            {{"push_notification_ID", "5"}, {"notify_type", "push"}, {"extra_data", extra}, {"unique_id", ""}}));
    }
    launch(Value::Object({{"push_notification_ID", "5"}, {"notify_type", "push"}, {"extra_data", "absent-later"}}));
    EXPECT_THAT(arrivals, ElementsAre("blank-1", "named", "blank-3"));
    EXPECT_THAT(launches, ElementsAre("empty-1", "absent-later"));
}

TEST_F(Notifications, EachReceiverHearsAPushOnceAndKeepsTheLatestToken) {
    KSPushNotificationReceiver first, second;
    EXPECT_EQ(first.PushToken(), "");
    std::vector<std::string> heard;
    for (KSPushNotificationReceiver* receiver : {&first, &second}) {
        receiver->OnPushNotificationMessageReceivedInForeground.Add(
            this, [&heard](auto& push) { heard.push_back(fmt::format("{} {}", push.ID, push.EXTRA_DATA)); });
    }
    native::Send(VQPushNotificationManager::kObjectName, "OnPushNotificationReceivedInForeground", "12>push>hi>u7");
    native::Send(VQPushNotificationManager::kObjectName, "OnMessagingToken", "device-1");
    native::Send(VQPushNotificationManager::kObjectName, "OnMessagingToken", "device-2");
    Frame();
    EXPECT_THAT(heard, ElementsAre("12 hi", "12 hi"));
    EXPECT_EQ(first.PushToken(), "device-2");
    EXPECT_FALSE(Logged("device-"));
}

TEST_F(Notifications, AnIntentsLinkOpensOnceAndOnlyWhenItIsSafe) {
    const auto deepLink = [](const char* package) {
        return json::Write(Value::Object({{"package_id", package},
                                          {"app_link", "https://example.com/app"},
                                          {"default_link", "https://example.com/web"}}));
    };
    const std::pair<const char*, std::string> intents[] = {
        {"redirect_link", "https://example.com/news"},
        {"redirect_link", "file:///etc/passwd"},
        {"deep_link", deepLink("com.whatsapp")},
        {"deep_link", deepLink("com.example.absent")},
        {"deep_link", "not json"},
    };
    for (const auto& [key, value] : intents) {
        phone->OpenApp(Value::Object({{key, value}}));
        GoToBackground();
        ReturnToForeground();
    }
    EXPECT_THAT(openedLinks,
                ElementsAre("https://example.com/news", "https://example.com/app", "https://example.com/web"));

    // Only the extra that held the link is emptied; an intent without one is left as it came.
    for (const Value& extras : {Value::Object({{"redirect_link", "https://example.com/more"}}), Value::Object({})}) {
        phone->OpenApp(extras);
        GoToBackground();
        ReturnToForeground();
        EXPECT_EQ(intent::FindExtra("deep_link"), std::nullopt);
    }
    EXPECT_EQ(intent::FindExtra("redirect_link"), std::nullopt);
}

TEST_F(Notifications, ALocalLaunchWaitsForAListenerAndIsReportedOnce) {
    AndroidLocalNotificationPlugin::SharedInstance();
    phone->OpenApp(Value::Object(
        {{"notification_id", "7"}, {"notify_type", "local"}, {"extra_data", "soon"}, {"unique_id", "n1"}}));

    Object::Create("Demo").AddNamed("DemoNotification");
    Frames(2);
    EXPECT_EQ(TextOf("Demo/launch"), "NOTIFICATION ID THAT LAUNCHED THE GAME: 7 Extra Data: soon");
    Find<ui::Label>("Demo/launch").SetText("seen");
    GoToBackground();
    ReturnToForeground();
    EXPECT_EQ(TextOf("Demo/launch"), "seen");
    EXPECT_THAT(launches, IsEmpty());
}

}  // namespace
}  // namespace wb::platform
