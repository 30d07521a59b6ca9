#include "sandbox/phone/Phone.h"

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Window.h"
#include "sandbox/phone/PhoneOverlay.h"
#include "sandbox/phone/Pickers.h"
#include "sandbox/phone/Prompt.h"

namespace wb::sandbox {
namespace {

constexpr float kShortToastSeconds = 2;
constexpr float kLongToastSeconds = 3.5f;

const std::vector<std::string> kPortraits{"avatar-101", "avatar-102", "avatar-103",
                                          "avatar-104", "avatar-105", "avatar-106"};
const std::vector<std::string> kDocuments{"id-front", "id-back"};

}  // namespace

Phone& Phone::Create(std::string sandboxAddress) {
    Object& object = Object::Create("Phone");
    object.KeepAcrossScenes();
    return object.Add<Phone>(std::move(sandboxAddress));
}

void Phone::OnCreated() {
    mDeviceId = native::Device().uniqueId;
    mOverlay = Object::Create("PhoneOverlay", &Owner()).Add<PhoneOverlay>();
    ServeSystem();
    ServeUtilities();
    ServePickers();
    ServePermissions();
    ServeCheckouts();
    ServeVideoCheck();
    ServeMessages();
    Loop::Current().On(Phase::Input).Add(this, &Phone::CancelScreenOnBack);
}

std::optional<json::Value> Phone::Call(std::string_view className, std::string_view method,
                                       const json::Array& arguments) {
    const auto methods = mClasses.find(className);
    if (methods == mClasses.end()) return std::nullopt;
    const auto found = methods->second.find(method);
    if (found == methods->second.end()) return std::nullopt;
    return found->second(arguments);
}

void Phone::OpenUrl(std::string_view url) {
    if (!ui::Window::Current().OpenLink(url)) mOverlay->ShowToast("This link cannot be opened", kShortToastSeconds);
}

void Phone::OpenApp(json::Value extras, json::Value data) {
    Loop::Current().SetInBackground(true);
    mIntentExtras = std::move(extras);
    mIntentData = std::move(data);
    Loop::Current().SetInBackground(false);
}

Object& Phone::NewScreenObject() {
    if (mScreen) mScreen->Close();
    return Object::Create("PhoneScreen", &Owner());
}

void Phone::CancelScreenOnBack() {
    if (mScreen && input::TakePress(input::Key::Back)) mScreen->Cancel();
}

void Phone::ServeSystem() {
    const std::string intent = "android.content.Intent";
    Serve(intent, "getStringExtra", [this](Arguments key) { return mIntentExtras[key.At(0).AsString()]; });
    Serve(intent, "putExtra", [this](Arguments pair) { mIntentExtras.Set(pair.At(0).AsString(), pair.At(1)); });
    Serve(intent, "getDataString", [this](Arguments) { return mIntentData; });
    Serve(intent, "setData", [this](Arguments data) { mIntentData = data.At(0); });

    // The desktop has no keyboard on its screen, so nothing ever covers the app.
    Serve("android.view.View", "getWindowVisibleDisplayFrame", [](Arguments) {
        return json::Value::Object({{"height", static_cast<int>(ui::Window::Current().ScreenSize().y)}});
    });

    // Nothing schedules a local notification, so there is never one to cancel.
    for (const char* method : {"setCurrentActivity", "CancelShownNotification", "CancelScheduledNotification",
                               "CancelAllShownNotification"}) {
        Serve("velquin.localnotification.src.LocalNotificationActivity", method, [](Arguments) {});
    }
}

void Phone::ServeUtilities() {
    const std::string utilities = "com.androidutility.utility.AppUtils";
    Serve(utilities, "GetAndroidSecureUniqueId", [this](Arguments) { return mDeviceId; });
    Serve(utilities, "isAppInstalled", [](Arguments package) { return package.At(0).AsString() == "com.whatsapp"; });
    Serve(utilities, "openAppSetting", [this](Arguments) { ShowAppSettings(); });
    Serve(utilities, "DisplayToast", [this](Arguments toast) {
        mOverlay->ShowToast(toast.At(0).AsString(), toast.At(1).AsInt() == 0 ? kShortToastSeconds : kLongToastSeconds);
    });
    Serve(utilities, "sendMessageInWhatsApp", [this](Arguments message) {
        Show<Prompt>(Question{"chat", "Message to " + message.At(1).AsString(), message.At(0).AsString(), {{"Close"}}});
    });

    const std::string player = "com.androidutility.image_picker.VideoPlayerClass";
    Serve(player, "setCurrentActivity", [](Arguments) {});
    Serve(player, "playTheVideo", [this](Arguments video) {
        const auto end = [] { native::Send("AndroidPlayVideo", "OnVideoEnd", "ended"); };
        const std::string text = "A phone would now play the video " + video.At(0).AsString() + ".";
        Show<Prompt>(Question{"play_circle", "Video player", text, {{"Close", end}}});
    });
}

void Phone::ServePickers() {
    const std::string activity = "com.androidutility.image_picker.AndroidImagePickerActivity";
    Serve(activity, "UpdateProfileImage", [this](Arguments) { Show<PicturePicker>(mSandboxAddress, kPortraits); });
    Serve(activity, "UpdateKYCImage", [this](Arguments) { Show<PicturePicker>(mSandboxAddress, kDocuments); });
    Serve(activity, "GetUserContactDetails", [](Arguments) {
        const std::string contacts = storage::ReadResource("sandbox/contacts.json").value_or("");
        native::Send("AndroidReadContactDetails", "OnRecieveContactDetails", contacts);
    });
    Serve("android.app.DatePickerDialog", "show", [this](Arguments date) { Show<DatePicker>(date); });
}

}  // namespace wb::sandbox
