#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/View.h"

namespace wb::platform {

/// The match screen's countdown: a ring and the seconds, in unscaled time.
class MatchTimer : public ui::Controller {
public:
    using Action = std::function<void()>;

    /// Stopped, with a full ring, `inSeconds` to go.
    void Reset(std::int64_t inSeconds);

    /// Counts on from where it stands, with no pre-completion action set; the time towards the next second is
    /// what the last countdown left.
    void ResumeTimer(Action inTimerDoneCallback);

    /// The first second is taken at once. Each action runs once; the second when `timeForPreComplete` seconds are left.
    void StartTimer(std::int64_t timeToWaitInSeconds, std::int64_t timeForPreComplete, Action inTimerDoneCallback,
                    Action inTimerPreCompleteCallback = {});
    void Stop() { mCanUpdateTime = false; }
    /// Ends the countdown at "00" without running its actions.
    void Clear();
    bool IsCounting() const { return mCanUpdateTime; }

    /// The ring stays full while the seconds count on.
    void FillRing() {
        if (mChallengeWaitTimeInSeconds >= 2) mChallengeWaitTimeInSeconds = 1;
    }

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    void ShowSeconds();

    Handle<ui::Image> mTimeFillImage;
    Handle<ui::Label> mTimeText;
    std::int64_t mChallengeWaitTimeInSeconds = 1;  // of a full ring
    std::int64_t mChallengeWaitPreTimeInSeconds = 0;
    std::int64_t mRemainingTime = 0;  // seconds
    float mTime = 1;                  // towards the next whole second
    bool mCanUpdateTime = false;
    Action mTimerDoneCallback, mTimePreCompletionCallback;
};

}  // namespace wb::platform
