#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/native/Bridge.h"

namespace wb::sandbox {

class PhoneOverlay;
class PhoneScreen;

/// Stands in for the phone's native side: it answers the bridge as the plug-ins would, and shows on screen what a
/// person would see. It reaches the sandbox server over loopback; see docs/sandbox.md.
class Phone : public Component, public native::Host {
public:
    /// On an object that lasts for the run. `sandboxAddress` is the server's plain address. Needs the window.
    static Phone& Create(std::string sandboxAddress);

    explicit Phone(std::string sandboxAddress) : mSandboxAddress(std::move(sandboxAddress)) {}

    /// Brings the app to the front as a tapped link or notification does. `data` is the link, or null.
    void OpenApp(json::Value extras, json::Value data = {});

    bool HasClass(std::string_view className) const override { return mClasses.contains(className); }
    std::optional<json::Value> Call(std::string_view className, std::string_view method,
                                    const json::Array& arguments) override;
    void OpenUrl(std::string_view url) override;

private:
    using Arguments = const json::Value&;
    using Method = std::function<json::Value(Arguments)>;

    void OnCreated() override;
    void CancelScreenOnBack();

    /// `handler` takes the arguments as an array, and returns the result or nothing.
    template <class Handler>
    void Serve(const std::string& className, const std::string& method, Handler handler) {
        mClasses[className][method] = [handler](Arguments arguments) -> json::Value {
            if constexpr (std::is_void_v<decltype(handler(arguments))>) {
                handler(arguments);
                return {};
            } else {
                return handler(arguments);
            }
        };
    }

    /// Puts a screen of the phone over the app, in place of the one that may be there.
    template <class Screen, class... Values>
    Screen& Show(Values&&... values) {
        Screen& screen = NewScreenObject().Add<Screen>(std::forward<Values>(values)...);
        mScreen = screen;
        return screen;
    }
    Object& NewScreenObject();

    void ServeSystem();
    void ServeUtilities();
    void ServePickers();

    // In PhonePermissions.cpp.
    void ServePermissions();
    void AskForPermissions(Arguments names);
    void ShowAppSettings();

    // In PhoneMoney.cpp.
    void ServeCheckouts();
    void ServeVideoCheck();

    // In PhoneMessages.cpp.
    void ServeMessages();
    Routine ReceiveMessages();
    Routine ReceiveSms(json::Value sms);
    void ReceivePush(const json::Value& push);

    std::string mSandboxAddress;
    std::string mDeviceId;  // also the push token
    std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> mClasses;
    Handle<PhoneOverlay> mOverlay;
    Handle<PhoneScreen> mScreen;
    json::Value mIntentExtras;
    json::Value mIntentData;
    bool mListensForSms = false;
    bool mListensForPushes = false;
    bool mRegistersTokenOnInit = true;
    int mPushCount = 0;
};

}  // namespace wb::sandbox
