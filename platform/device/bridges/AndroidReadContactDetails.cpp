/*
 * Fetches the phone's contacts through the picker plug-in for one pending completion. A request
 * checks the permission, stores the completion and calls the plug-in. The answer comes back as
 * text to OnRecieveContactDetails, and a routine has it parsed on another thread before it
 * completes the request.
 */
#include "platform/device/bridges/AndroidReadContactDetails.h"

#include <future>

#include "engine/native/Bridge.h"
#include "platform/device/bridges/AndroidPermissions.h"

namespace wb::platform {
namespace {

using Contacts = IPlatformUtilities::PhoneContacts;

std::optional<Contacts> ParseContacts(const std::string& inText) {
    const auto parsed = json::TryParse(inText);
    if (!parsed || !parsed->IsObject()) return std::nullopt;
    Contacts contacts;
    // The keys are the numbers: {"123": "Ann"} gives the one pair ("123", "Ann").
    for (const auto& [number, name] : parsed->Members()) contacts.emplace_back(number, name.ToText());
    return contacts;
}

}  // namespace

void AndroidReadContactDetails::OnCreated() {
    Accept("OnRecieveContactDetails", &AndroidReadContactDetails::OnRecieveContactDetails);
}

void AndroidReadContactDetails::GetUserContactDetails(Completion inCompletion) {
    // A refusal answers at once and leaves an already pending request alone.
    if (AndroidPermissions::GetPermissionStatus(mReqPermission) != PermissionStatus::ePermissionGranted) {
        return Complete(inCompletion, false, Contacts());
    }
    Completion& pending = SharedInstance().mOnReadContacts;
    // Stored before the call so that the answer finds it; an earlier pending completion is dropped
    // uncalled.
    pending = std::move(inCompletion);
    if (!native::Plugin(kPickerActivity).Call("GetUserContactDetails")) Complete(pending, false, Contacts());
}

void AndroidReadContactDetails::RequestPermissionToAccessContactDetails(
    IPlatformUtilities::PermissionAnswered inCallback) {
    AndroidPermissions::RequestPermission(mReqPermission, std::move(inCallback));
}

void AndroidReadContactDetails::OnRecieveContactDetails(const std::string& inText) {
    if (inText.empty()) return Complete(mOnReadContacts, false, Contacts());
    // The exchange empties the slot, so a repeated answer starts no second routine.
    if (mOnReadContacts) StartRoutine(ParseAndComplete(inText, std::exchange(mOnReadContacts, nullptr)));
}

Routine AndroidReadContactDetails::ParseAndComplete(std::string inText, Completion inCompletion) {
    auto parsing = std::async(std::launch::async, ParseContacts, std::move(inText));
    co_await NextFrame();  // ample for thousands of contacts, so the loop hardly ever waits below
    const std::optional<Contacts> contacts = parsing.get();
    // No value means that the text was not a JSON object; an empty object is a success with no
    // contacts.
    inCompletion(contacts.has_value(), contacts.value_or(Contacts()));
}

}  // namespace wb::platform
