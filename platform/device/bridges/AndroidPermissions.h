#pragma once

#include "platform/device/IPlatformUtilities.h"
#include "platform/device/bridges/Bridge.h"

namespace wb::platform {

/// Runtime permissions. One request is pending at a time; the phone's answer or the app's return to the foreground
/// ends it, whichever comes first.
class AndroidPermissions : public Bridge<AndroidPermissions> {
public:
    static constexpr char kObjectName[] = "AndroidPermissions";
    using Names = std::vector<std::string>;

    /// `ePermissionNotYetAsked`, whatever the phone says, until this app has asked for the first of them.
    static PermissionStatus GetPermissionStatus(const Names& inPermissions);
    static void RequestPermission(const Names& inPermissions, IPlatformUtilities::PermissionAnswered inCallback);

private:
    void OnCreated() override;
    void OnForeground() override;
    void OnRequestPermissionResults(const std::string& inText);
    void Answer(PermissionStatus inStatus);

    IPlatformUtilities::PermissionAnswered mPermissionsCallback;
    Names mPermissionRequests;           // empty once answered
    bool isPermissionRequested = false;  // the phone was asked, and no return to the foreground has looked since
};

}  // namespace wb::platform
