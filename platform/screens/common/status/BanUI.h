#pragma once

#include "platform/client/core/ValueTypes.h"
#include "platform/ui/stack/SDKUserInterface.h"
#include "platform/ui/widgets/Countdown.h"

namespace wb::platform {

/// Tells a banned player for how long, and how to reach support. The host closes it when the ban is lifted.
class BanUI : public SDKUserInterface {
public:
    BanUI() : SDKUserInterface(UserinterfaceType::eBanUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete) override {}
    void OnBackButtonPressed() override { OnClickOK(); }
    void OnBanEnded();
    void OnBanChanged(BanType inType, TimeSpan inRemaining);
    void OnClickOK();
    void OnClickContactUs();

    // Its first frame takes a second, and after a long frame it catches up a second a frame.
    Countdown mCountdown{Countdown::Carried{.mFirstElapsed = 1, .mOneSecondAFrame = true, .mEndsOnAStep = true}};
    bool mIsPermanent = false;  // the panel shown is the one without a duration
    bool mIsStarting = false;   // the countdown is being started, and its label not yet written
    Handle<ui::Label> mDescription, mDuration;
    Handle<ui::Widget> mDurationPanel;
};

}  // namespace wb::platform
