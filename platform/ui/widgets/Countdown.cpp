/*
 * Turns the owner's frame times into steps of whole seconds. A `Driver` component on the owner
 * calls `Advance` on its frames; that gathers the elapsed time, reports a step through the tick
 * callback and, with nothing left, stops and calls the done callback.
 */
#include "platform/ui/widgets/Countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

/// Lends the countdown its owner's frames.
class Countdown::Driver : public Component {
public:
    explicit Driver(Countdown& inCountdown) : mCountdown(inCountdown) {}

private:
    void OnFrame() override {
        if (mCountdown) mCountdown->Advance();
    }

    void OnDisabled() override {
        if (mCountdown) mCountdown->Stop();
    }

    Handle<Countdown> mCountdown;
};

void Countdown::Start(Component& inOwner, TimeSpan inRemaining, Tick inTick, std::function<void()> inDone) {
    if (!mDriver) mDriver = inOwner.Owner().Add<Driver>(*this);
    mRemaining = std::max(inRemaining, TimeSpan());
    if (!mCarries) mElapsed = 0;
    mTick = inTick;
    mDone = std::move(inDone);
    // The parameter is called, not `mTick`, since the callback may stop the countdown and so clear
    // the member.
    inTick(mRemaining);
}

void Countdown::Start(Component& inOwner, TimeSpan inRemaining, ui::Label& inLabel, std::function<void()> inDone) {
    const auto show = [&inLabel](TimeSpan remaining) { inLabel.SetText(GetCustomFormatTime(remaining)); };
    Start(inOwner, inRemaining, Guard(&inLabel, show), std::move(inDone));
}

void Countdown::Stop() {
    mTick = nullptr;
    mDone = nullptr;
}

void Countdown::Advance() {
    if (!IsRunning() || (mCondition && !mCondition())) return;
    mElapsed += Time::UnscaledDelta();
    // The small margin lets 0.99995 count as a full second.
    const double seconds = std::floor(mElapsed + 1e-4);
    if (seconds >= 1) {
        // With 2.3 s gathered, 10 s left becomes 8 and 0.3 is kept; at one second a frame it
        // becomes 9 and 1.3 is kept.
        const double taken = mOneSecondAFrame ? 1 : seconds;
        mElapsed -= taken;
        const TimeSpan held = mRemaining;
        mRemaining = std::max(mRemaining - TimeSpan::FromSeconds(taken), TimeSpan());
        // A copy, because the callback may stop or restart the countdown.
        Tick{mTick}(mTrails ? held : mRemaining);
    }
    if (!IsRunning() || mRemaining > TimeSpan() || (mEndsOnAStep && seconds < 1)) return;
    // Moved out first: `Stop` clears the member, and the callback may start the countdown anew.
    const auto done = std::move(mDone);
    Stop();
    if (done) done();
}

}  // namespace wb::platform
