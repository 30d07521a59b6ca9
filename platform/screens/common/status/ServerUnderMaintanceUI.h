#pragma once

#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

/// Shown while the server refuses service, with a countdown when it has said when it will be back.
class ServerUnderMaintanceUI : public SDKUserInterface {
public:
    ServerUnderMaintanceUI() : SDKUserInterface(UserinterfaceType::eServerMaintenance, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnResume() override { OnClickRetry(); }
    void OnBackButtonPressed() override { OnClickCancel(); }
    void ShowRemainingTime(TimeSpan inRemaining);
    void OnClickRetry();
    Routine RetryAfterWait();
    void OnClickRetryNoWait();
    void OnRetried(bool inUnderMaintenance, DateTime inBackOn);
    void OnClickCancel();
    void ShowLoading(bool inLoading);

    // Its first frame takes a second.
    Countdown mCountdown{Countdown::Carried{.mFirstElapsed = 1, .mEndsOnAStep = true}};
    bool mIsStarting = false;  // the countdown is being started, and its label not yet written
    Handle<ui::Label> mHeader, mDescription, mTimeLabel;
    Handle<ui::Widget> mBackSoon, mRetryButton, mLoadingPanel;
};

}  // namespace wb::platform
