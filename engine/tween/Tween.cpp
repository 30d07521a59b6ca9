/*
 * Plays tweens: in each Animate phase the runner adds the frame's time to the live tweens, turns
 * the sum into a round and a fraction, eases that and hands it to the motion. The runner's list
 * owns the states, while a Tween refers to one weakly and changes it through Edit. Ending, by time
 * or by Kill, only marks a state; the list drops it at the end of a pass, so indexes stay good
 * while callbacks run. Calls chained onto Start take effect before the first step, which comes
 * with a later pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace wb::tween {

struct Tween::State {
    bool IsLive() const { return !hasEnded && *target; }
    float RoundSeconds() const { return pause + seconds; }

    void Advance(float delta);
    void Apply(int round, float fraction);
    void End(bool complete);

    // The target's life flag, shared with it: once it reads false the tween counts as over.
    std::shared_ptr<bool> target;
    float seconds = 0;
    std::function<Motion()> begin;
    Motion motion;
    Ease ease = Ease::OutQuad;
    Looping looping = Looping::Restart;
    int rounds = 1;
    float delay = 0;
    float pause = 0;
    double elapsed = 0;
    bool isReversed = false;
    bool isUnscaled = false;
    bool hasStarted = false;
    bool hasEnded = false;
    std::string id;
    std::function<void()> onStart, onComplete;
};

namespace {

class Runner : public Tracked {
public:
    Runner() { Loop::Current().On(Phase::Animate).Add(this, &Runner::Advance); }

    template <class Predicate>
    void Kill(bool complete, Predicate matches) {
        // By index: the callbacks may start more, which are spared.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            if (tweens[i]->IsLive() && matches(*tweens[i])) tweens[i]->End(complete);
        }
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    void Advance() {
        // The count is taken first, so a tween started by a callback waits for the next pass. The
        // list may grow meanwhile; the reference below points to the state, not into the list.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween::State& tween = *tweens[i];
            if (!tween.IsLive()) continue;
            RunProtected([&] { tween.Advance(tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta()); });
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
    }
};

RunLocal<Runner> sRunner;

}  // namespace

void Tween::State::Advance(float delta) {
    constexpr double kSlack = 1e-5;  // sums of frame times fall just short of a whole number of frames
    elapsed += delta;
    const double played = elapsed - delay;
    if (played < 0) return;
    // The flag is set before the call, so `onStart` runs once at most. It may kill the tween or
    // its target, hence the second look at IsLive.
    if (!std::exchange(hasStarted, true) && onStart) onStart();
    if (!IsLive()) return;

    // A round without length ends at once, even in an endless tween, which also keeps a zero out
    // of the divisions below.
    if (RoundSeconds() <= 0 || (rounds != kForever && played + kSlack >= rounds * RoundSeconds())) return End(true);
    // With a pause of 0.25 and 1 second of motion, 3.0 seconds played are round 2 and 0.5 into it;
    // less the pause, the fraction is 0.25. While the pause lasts, `intoRound` is below zero.
    const double intoRound = std::fmod(played, RoundSeconds()) - pause;
    Apply(static_cast<int>(played / RoundSeconds()), seconds > 0 ? static_cast<float>(intoRound / seconds) : 0);
}

void Tween::State::Apply(int round, float fraction) {
    // The first call fetches the motion and its start value. From and a completing Kill can cause
    // that before the delay is over.
    if (!motion) motion = begin();
    const bool isWayBack = looping == Looping::BackAndForth && round % 2 == 1;
    float progress = Eased(ease, isWayBack ? 1 - fraction : fraction);
    // An eased 0.25 in round 2 becomes 2.25.
    if (looping == Looping::Incremental) progress += static_cast<float>(round);
    motion(isReversed ? 1 - progress : progress);
}

void Tween::State::End(bool complete) {
    // Marked first, so a callback that kills this tween again finds it ended.
    hasEnded = true;
    if (complete && rounds == kForever) {
        Apply(0, 0);
    } else if (complete) {
        // With two rounds back and forth this is the end of round 1, a way back, so it lands on
        // the start value. The motion may have destroyed the target, so its flag is read again
        // before the callback.
        Apply(rounds - 1, 1);
        if (onComplete && *target) onComplete();
    }
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto state = mState.lock(); state && state->IsLive()) change(*state);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Edit([&](State& state) { state.ease = ease; });
}

Tween Tween::After(float delaySeconds) const {
    return Edit([&](State& state) { state.delay = delaySeconds; });
}

Tween Tween::Loops(int count, Looping looping) const {
    return Edit([&](State& state) {
        // A negative count means endless, and 0 becomes 1.
        state.rounds = count < 0 ? kForever : std::max(count, 1);
        state.looping = looping;
    });
}

Tween Tween::PauseEachRound(float seconds) const {
    return Edit([&](State& state) { state.pause = seconds; });
}

Tween Tween::From() const {
    return Edit([](State& state) {
        state.isReversed = true;
        // Needs the flag above, which turns progress 0 into 1, the given value.
        state.Apply(0, 0);
    });
}

Tween Tween::Unscaled() const {
    return Edit([](State& state) { state.isUnscaled = true; });
}

Tween Tween::Named(std::string id) const {
    return Edit([&](State& state) { state.id = std::move(id); });
}

Tween Tween::OnStart(std::function<void()> call) const {
    return Edit([&](State& state) { state.onStart = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Edit([&](State& state) { state.onComplete = std::move(call); });
}

bool Tween::IsPlaying() const {
    const auto state = mState.lock();
    return state && state->IsLive();
}

void Tween::Kill(bool complete) const {
    Edit([&](State& state) { state.End(complete); });
}

void Kill(const Tracked& target, bool complete) {
    sRunner->Kill(complete, [&](const Tween::State& tween) { return tween.target == target.LifeFlag(); });
}

void Kill(std::string_view id, bool complete) {
    sRunner->Kill(complete, [&](const Tween::State& tween) { return tween.id == id; });
}

Tween Start(const Tracked& target, float seconds, std::function<Motion()> begin) {
    const auto state = std::make_shared<Tween::State>();
    state->target = target.LifeFlag();
    state->seconds = seconds;
    state->begin = std::move(begin);
    sRunner->tweens.push_back(state);
    return Tween(state);
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    const auto start = [from] { return from; };
    return To(target, start, std::move(set), to, seconds);
}

}  // namespace wb::tween
