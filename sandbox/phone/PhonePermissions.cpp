/*
 * Keeps the app's permissions as one stored number per group and answers from there. A check reads
 * the number, a request shows a Prompt if the group stands at denied, and the settings screen
 * writes the three groups at once.
 */
#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "sandbox/phone/Phone.h"
#include "sandbox/phone/Prompt.h"

namespace wb::sandbox {
namespace {

constexpr int kBlocked = -1;
// Also the default for a group without a stored answer, so both cases lead to the dialog.
constexpr int kDenied = 0;
constexpr int kGranted = 1;

// The phone grants permissions by group, and remembers the player's word under the group's name.
struct Group {
    std::string key;
    const char* glyph;
    const char* access;
};

// The first name decides for the whole request. One with neither CONTACTS nor SMS in it, such as
// android.permission.CAMERA, falls into the media group.
Group GroupOf(const json::Value& names) {
    const std::string& first = names.At(0).AsString();
    if (text::Contains(first, "CONTACTS")) return {"phone.contacts", "contacts", "read your contacts"};
    if (text::Contains(first, "SMS")) return {"phone.sms", "sms", "read your SMS messages"};
    return {"phone.media", "perm_media", "use your camera, photos and files"};
}

// Must hold the keys that GroupOf returns, or the settings screen would leave a group out.
const char* const kGroupKeys[] = {"phone.contacts", "phone.sms", "phone.media"};

void SendResult(int status) {
    native::Send("AndroidPermissions", "OnRequestPermissionResults", std::to_string(status));
}

}  // namespace

void Phone::ServePermissions() {
    const std::string activity = "com.androidutility.image_picker.AndroidImagePickerActivity";
    Serve(activity, "CheckForPermissions",
          [](Arguments names) { return storage::prefs::GetInt(GroupOf(names.At(0)).key, kDenied); });
    Serve(activity, "RequestPermission", [this](Arguments names) { AskForPermissions(names.At(0)); });
}

void Phone::AskForPermissions(Arguments names) {
    const Group group = GroupOf(names);
    if (const int status = storage::prefs::GetInt(group.key, kDenied); status != kDenied) return SendResult(status);

    const auto answer = [key = group.key](int status) {
        return [key, status] {
            storage::prefs::SetInt(key, status);
            SendResult(status);
        };
    };
    // Deny stands last, so the back key takes it: denied is stored and sent, and the next request
    // asks again.
    Show<Prompt>(Question{
        group.glyph,
        "Permission",
        fmt::format("Allow Wake Blitz to {}?", group.access),
        {{"Allow", answer(kGranted)}, {"Deny and don't ask again", answer(kBlocked)}, {"Deny", answer(kDenied)}}});
}

void Phone::ShowAppSettings() {
    const auto setAll = [](int status) {
        return [status] {
            for (const char* key : kGroupKeys) storage::prefs::SetInt(key, status);
        };
    };
    // Deny all stores denied, not blocked, so it also lifts an earlier block and lets the app ask
    // again.
    Show<Prompt>(Question{"settings",
                          "App settings",
                          "Choose whether Wake Blitz may use your contacts, SMS messages and photos.",
                          {{"Allow all", setAll(kGranted)}, {"Deny all", setAll(kDenied)}, {"Back"}}})
        .SendAppToBackground();
}

}  // namespace wb::sandbox
