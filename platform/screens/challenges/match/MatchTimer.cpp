/*
 * Counts whole seconds down from frame time and shows them as a ring and a two-digit label. Each
 * frame adds the unscaled delta to mTime; whole seconds that have gathered there move into
 * mRemainingTime, and the fraction is kept. Starting and resuming only set this state, so the
 * counting and the callbacks happen in OnFrame.
 */
#include "platform/screens/challenges/match/MatchTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "platform/ui/host/Sounds.h"

namespace wb::platform {
namespace {

// Empties the slot before the call, so an action that arms the timer again keeps its new callback.
void RunOnce(MatchTimer::Action& inAction) {
    if (const MatchTimer::Action action = std::exchange(inAction, {})) action();
}

}  // namespace

void MatchTimer::Bind(ui::View& view) {
    mTimeFillImage = view.Image("ring");
    mTimeText = view.Label("seconds");
}

void MatchTimer::Reset(std::int64_t inSeconds) {
    Stop();
    mChallengeWaitTimeInSeconds = inSeconds;
    mRemainingTime = inSeconds;
    mTimeText->SetText(std::to_string(inSeconds));
    mTimeFillImage->SetFill(1);
}

void MatchTimer::StartTimer(std::int64_t timeToWaitInSeconds, std::int64_t timeForPreComplete,
                            Action inTimerDoneCallback, Action inTimerPreCompleteCallback) {
    mChallengeWaitTimeInSeconds = timeToWaitInSeconds;
    mChallengeWaitPreTimeInSeconds = timeForPreComplete;
    mRemainingTime = timeToWaitInSeconds;
    mTimerDoneCallback = std::move(inTimerDoneCallback);
    mTimePreCompletionCallback = std::move(inTimerPreCompleteCallback);
    mCanUpdateTime = true;
    // A full second is already due, so a start at 10 shows 10 and turns to 09 on the next frame.
    mTime = 1;
    ShowSeconds();
}

void MatchTimer::Clear() {
    Stop();
    mTimerDoneCallback = {};
    mTimePreCompletionCallback = {};
    mRemainingTime = 0;
    mTime = 0;  // as a countdown of nothing leaves it, one frame after it began
    ShowSeconds();
}

void MatchTimer::ResumeTimer(Action inTimerDoneCallback) {
    mTimerDoneCallback = std::move(inTimerDoneCallback);
    mCanUpdateTime = true;
}

void MatchTimer::OnFrame() {
    if (!mCanUpdateTime) return;
    mTime += Time::UnscaledDelta();
    mTimeFillImage->SetFill((static_cast<float>(mRemainingTime) - mTime) /
                            static_cast<float>(std::max<std::int64_t>(mChallengeWaitTimeInSeconds, 1)));
    if (mTime < 1) return;

    // A long frame can take several seconds: 2.3 removes 2 and leaves 0.3 towards the next.
    const float passed = std::floor(mTime);
    mTime -= passed;
    mRemainingTime -= static_cast<std::int64_t>(passed);
    ShowSeconds();
    if (mRemainingTime <= 0) {
        // Stopping comes first, because the action may resume the timer.
        Stop();
        return RunOnce(mTimerDoneCallback);
    }
    Sounds().PlaySFX(SDKAudioClipType::eTimer);
    if (mRemainingTime <= mChallengeWaitPreTimeInSeconds) RunOnce(mTimePreCompletionCallback);
}

void MatchTimer::ShowSeconds() {
    mTimeText->SetText(fmt::format("{:02}", std::max<std::int64_t>(mRemainingTime, 0)));
}

}  // namespace wb::platform
