#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

namespace wb::ui {
class Label;
}

namespace wb::platform {

/// Counts down in whole seconds of real time, also under another screen unless told otherwise, until it is stopped,
/// reaches zero or its owner is deactivated. It may be started while the owner is still inactive, as in `OnInitialize`.
///     mCountdown.Start(*this, remaining, *mTimeLabel, [this] { OnTimeUp(); });
class Countdown : public Tracked {
public:
    using Tick = std::function<void(TimeSpan inRemaining)>;

    /// At each step a trailing countdown shows the time that it held before the step, so it runs one step behind,
    /// and it keeps the fraction of a second from one start to the next. `mFirstElapsed` is the time it has counted
    /// before its first start.
    struct Trailing {
        double mFirstElapsed = 0;
    };

    /// A carried countdown keeps the fraction of a second from one start to the next without trailing, so with
    /// `mFirstElapsed` at 1 its first frame already takes a second. With `mOneSecondAFrame` a long frame takes only
    /// one second, and the count catches up a second a frame. With `mEndsOnAStep` one started at zero is done only
    /// at its next step, once its carried fraction has made up a second, rather than on its first frame.
    struct Carried {
        double mFirstElapsed = 0;
        bool mOneSecondAFrame = false;
        bool mEndsOnAStep = false;
    };

    Countdown() = default;
    explicit Countdown(Trailing inTrailing) : mTrails(true), mCarries(true), mElapsed(inTrailing.mFirstElapsed) {}
    explicit Countdown(Carried inCarried)
        : mCarries(true),
          mOneSecondAFrame(inCarried.mOneSecondAFrame),
          mEndsOnAStep(inCarried.mEndsOnAStep),
          mElapsed(inCarried.mFirstElapsed) {}
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    /// `inTick` is called at once and then every second; `inDone` once, in a later frame, when no second is left.
    /// A trailing countdown is done at the step that takes its last second, after showing that second.
    void Start(Component& inOwner, TimeSpan inRemaining, Tick inTick, std::function<void()> inDone = {});

    /// Writes the remaining time into the label, as "5 mins 3 secs".
    void Start(Component& inOwner, TimeSpan inRemaining, ui::Label& inLabel, std::function<void()> inDone = {});

    /// It counts only on frames on which `inCondition` holds; the time of the others is not counted.
    void OnlyWhile(std::function<bool()> inCondition) { mCondition = std::move(inCondition); }

    void Stop();
    bool IsRunning() const { return static_cast<bool>(mTick); }
    TimeSpan Remaining() const { return mRemaining; }

private:
    class Driver;
    void Advance();

    Handle<Driver> mDriver;
    Tick mTick;
    std::function<void()> mDone;
    std::function<bool()> mCondition;
    TimeSpan mRemaining;
    bool mTrails = false;
    bool mCarries = false;
    bool mOneSecondAFrame = false;
    bool mEndsOnAStep = false;
    double mElapsed = 0;  // seconds since the last step
};

}  // namespace wb::platform
