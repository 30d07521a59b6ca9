/*
 * Plays the phone's part in SMS and push messages. ServeMessages registers the calls that the app
 * makes and starts one polling routine, which asks the sandbox server for this device's messages
 * and hands them on by kind. An SMS goes through a delayed routine of its own, while a push is
 * handled on the spot. Both can put a notice on the overlay, and both reach the app through
 * native::Send if it has asked to listen.
 */
#include <fmt/format.h>

#include "engine/net/Http.h"
#include "engine/ui/Window.h"
#include "sandbox/phone/Phone.h"
#include "sandbox/phone/PhoneOverlay.h"

namespace wb::sandbox {
namespace {

constexpr char kPushManager[] = "VQPushNotificationManager";
constexpr float kPollSeconds = 1;
constexpr float kSmsTravelSeconds = 1;  // so that it never overtakes the reply that announces it
constexpr float kSmsNoticeSeconds = 12;
constexpr float kPushNoticeSeconds = 5;
constexpr int kPushIds = 30'000;  // an id has 16 bits

}  // namespace

void Phone::ServeMessages() {
    Serve("com.androidutility.googlesmsretriever.SMSRetrieverActivity", "AddSMSListener", [this](Arguments) {
        mListensForSms = true;
        native::Send("AndroidGoogleSMSRetriever", "OnAddListener", "1");
    });

    const std::string push = "com.androidutility.push.PushService";
    Serve(push, "checkDependencies",
          [](Arguments) { native::Send(kPushManager, "OnDependenciesChecked", "Available"); });
    // Returns the state after the flip, which a later subscribe reads to decide whether to send
    // the token.
    Serve(push, "toggleTokenOnInit", [this](Arguments) { return mRegistersTokenOnInit = !mRegistersTokenOnInit; });
    Serve(push, "unsubscribe", [this](Arguments) { mListensForPushes = false; });
    Serve(push, "subscribe", [this](Arguments) {
        mListensForPushes = true;
        if (mRegistersTokenOnInit) native::Send(kPushManager, "OnMessagingToken", mDeviceId);
    });

    StartRoutine(ReceiveMessages());
}

Routine Phone::ReceiveMessages() {
    for (;;) {
        co_await WaitUnscaled(kPollSeconds);
        net::Transfer transfer(net::Request::Get(mSandboxAddress + "/phone/messages?device=" + mDeviceId));
        while (!transfer.IsDone()) co_await NextFrame();
        const json::Value messages = json::TryParse(transfer.Result().body).value_or(nullptr);
        for (const json::Value& message : messages.Items()) {
            if (message["kind"].AsString() == "sms") {
                // Started apart, so that its delay holds up neither the next message nor the next
                // poll. It takes the message by value, since this list may be gone when the delay
                // ends.
                StartRoutine(ReceiveSms(message));
            } else {
                ReceivePush(message);
            }
        }
    }
}

Routine Phone::ReceiveSms(json::Value sms) {
    co_await WaitUnscaled(kSmsTravelSeconds);
    const std::string& text = sms["text"].AsString();
    mOverlay->ShowNotice("sms", "SMS", text, kSmsNoticeSeconds, nullptr);
    // A listener serves for one SMS: the exchange clears the flag, and the app has to call
    // AddSMSListener again for the next.
    if (std::exchange(mListensForSms, false)) native::Send("AndroidGoogleSMSRetriever", "OnSMSReceive", text);
}

void Phone::ReceivePush(const json::Value& push) {
    // The id wraps while the unique id counts on: push 30,000 gets id 0 and unique id push-30000.
    const std::string id = std::to_string(++mPushCount % kPushIds);
    const std::string uniqueId = fmt::format("push-{}", mPushCount);
    const std::string& extraData = push["extra_data"].AsString();
    const auto extras = json::Value::Object(
        {{"push_notification_ID", id}, {"notify_type", "push"}, {"extra_data", extraData}, {"unique_id", uniqueId}});
    if (mListensForPushes) {
        native::Send(kPushManager, "OnMessagingMessage", json::Write(extras));
        native::Send(kPushManager, "OnPushNotificationReceivedInForeground",
                     fmt::format("{}>push>{}>{}", id, extraData, uniqueId));
    }
    // Not over the game, where a finger that steers could hit it.
    if (!ui::Window::Current().IsPortrait()) return;
    mOverlay->ShowNotice("notifications", push["title"].AsString(), push["text"].AsString(), kPushNoticeSeconds,
                         [this, extras] { OpenApp(extras); });
}

}  // namespace wb::sandbox
