#pragma once

#include "platform/device/bridges/Bridge.h"
#include "platform/device/notifications/NotificationRelay.h"

namespace wb::platform {

/// Whether the phone has what push messaging needs.
enum class DependencyStatus { eAvailable, eUnavailableOther };

/// Turns the phone's push messaging into three events, and opens the link that a push may carry.
class VQPushNotificationManager : public Bridge<VQPushNotificationManager> {
public:
    static constexpr char kObjectName[] = "VQPushNotificationManager";

    /// Starts hooking the messaging client, unless that is done.
    void Initialize();
    bool IsHooked() const { return mIsHooked; }
    DependencyStatus Dependencies() const { return mDependencies; }

    /// Flips the client's registration of a token at start-up, and returns the new setting.
    bool ToggleTokenOnInit();

    NotificationEvent OnLaunchedByPushNotification;
    NotificationEvent OnPushNotificationMessageReceivedInForeground;
    Event<const std::string&> OnTokenReceived;

private:
    void OnCreated() override;
    void OnStart() override { CheckIntentThatLauchedTheApp(); }
    void OnForeground() override { CheckIntentThatLauchedTheApp(); }
    void OnDestroyed() override;

    void OnDependenciesChecked(const std::string& inResult);
    void OnMessagingToken(const std::string& inToken) { OnTokenReceived.Raise(inToken); }
    void OnMessagingMessage(const std::string& inData);
    void OnPushNotificationReceivedInForeground(const std::string& inText);
    void CheckIntentThatLauchedTheApp();

    DependencyStatus mDependencies = DependencyStatus::eUnavailableOther;
    bool mIsHooked = false;
    NotificationRelay mLaunches{"push"};
    NotificationRelay mForegroundPushes{"push"};
};

}  // namespace wb::platform
