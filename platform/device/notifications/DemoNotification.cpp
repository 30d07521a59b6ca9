/*
 * A hand-test page whose buttons call the shared local-notification object and whose label shows
 * the latest launch reported to it. It listens for launches only while it is enabled.
 */
#include <fmt/format.h>

#include "engine/ui/View.h"
#include "platform/device/notifications/AndroidLocalNotificationPlugin.h"

namespace wb::platform {
namespace {

using Plugin = AndroidLocalNotificationPlugin;

/// A page for trying the local-notification plug-in by hand.
class DemoNotification : public ui::Controller {
    // Scheduling and cancelling must use the same id. It also has to fit the relay's sixteen-bit
    // range, as 1101 does, or a launch with it would not be reported.
    static constexpr int kDemoId = 1101;

    std::string ViewName() const override { return "DemoNotification"; }

    void Bind(ui::View& view) override {
        mLaunch = view.Label("launch");
        BindStyle(view.Button("default"), Plugin::NotificationType::DefaultNotification);
        BindStyle(view.Button("image"), Plugin::NotificationType::CustomImageStyleNotification);
        BindStyle(view.Button("banner"), Plugin::NotificationType::BannerStyleNotification);
        view.Button("cancel").OnClick(this, [] { Plugin::SharedInstance().CancelShownNotification(kDemoId); });
        view.Button("cancelAll").OnClick(this, [] { Plugin::SharedInstance().CancelAllShownNotification(); });
    }

    void BindStyle(ui::Button& button, Plugin::NotificationType type) {
        // The type is captured by value, because the click comes after this method has returned.
        // ScheduleNotification only prepares the plug-in, so the three buttons differ in what they
        // pass and not in what happens.
        button.OnClick(this,
                       [type] { Plugin::SharedInstance().ScheduleNotification({.mId = kDemoId, .mType = type}); });
    }

    // Creates the shared object if need be; OnEnabled relies on this handle.
    void OnCreated() override { mPlugin = Plugin::SharedInstance(); }
    // A launch that found no subscriber was not marked as reported, so it can still arrive here
    // after a later return to the foreground.
    void OnEnabled() override { mPlugin->OnGameLaunchedByNotification.Add(this, &DemoNotification::ShowLaunch); }

    void OnDisabled() override {
        // The handle may no longer have an object when the page is disabled.
        if (mPlugin) mPlugin->OnGameLaunchedByNotification.RemoveAll(this);
    }

    void ShowLaunch(int inId, const std::string& inExtraData) {
        mLaunch->SetText(fmt::format("NOTIFICATION ID THAT LAUNCHED THE GAME: {} Extra Data: {}", inId, inExtraData));
    }

    Handle<Plugin> mPlugin;
    Handle<ui::Label> mLaunch;
};

// The class sits in an unnamed namespace, so other files cannot name it and depend on this
// registration.
WB_REGISTER_COMPONENT(DemoNotification);

}  // namespace
}  // namespace wb::platform
