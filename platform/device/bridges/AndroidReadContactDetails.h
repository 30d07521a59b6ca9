/*
 * Declares the contacts bridge, in which asking for the permission is a separate step: a read
 * without it fails at once instead of asking.
 */
#pragma once

#include "platform/device/IPlatformUtilities.h"
#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

/// Reads the phone's contacts, once the player has allowed it.
class AndroidReadContactDetails : public Bridge<AndroidReadContactDetails> {
public:
    static constexpr char kObjectName[] = "AndroidReadContactDetails";
    static inline const std::vector<std::string> mReqPermission{"android.permission.READ_CONTACTS"};
    using Completion = IPlatformUtilities::ContactsRead;

    static void GetUserContactDetails(Completion inCompletion);
    static void RequestPermissionToAccessContactDetails(IPlatformUtilities::PermissionAnswered inCallback);

private:
    void OnCreated() override;
    void OnRecieveContactDetails(const std::string& inText);
    // Static, with its arguments by value, because a reference to the caller's text could dangle
    // once the routine is suspended.
    static Routine ParseAndComplete(std::string inText, Completion inCompletion);

    // Empty when no request awaits an answer.
    Completion mOnReadContacts;
};

}  // namespace wb::platform
