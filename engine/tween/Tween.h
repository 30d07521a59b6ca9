#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace wb {
class Object;
}

/// Fire-and-forget motion:
///     tween::Scale(button, Vec3(1.1f), 0.3f).With(Ease::OutBack).Loops(2, Looping::BackAndForth).OnComplete(...);
/// A tween belongs to a target, usually an object: it survives the target's deactivation, dies with it without a
/// callback, and is stopped by `Kill(target)`. It runs on game time, eases out quadratically unless told otherwise,
/// and reads its start value when its delay is over.
namespace wb::tween {

enum class Looping {
    Restart,
    BackAndForth,
    Incremental,  // each round goes on from where the last one ended
};

inline constexpr int kForever = -1;

/// A weak reference to a tween, through which it is set up. Every operation on one that has ended does nothing.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : mState(std::move(state)) {}

    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;

    /// `count` rounds in all; a way back counts as one.
    Tween Loops(int count, Looping looping = Looping::Restart) const;

    /// Rests at the start value for this long before every round.
    Tween PauseEachRound(float seconds) const;

    /// Runs from the given value to the present one, and jumps to the given value now.
    Tween From() const;
    Tween Unscaled() const;
    Tween Named(std::string id) const;

    Tween OnStart(std::function<void()> call) const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsPlaying() const;

    /// With `complete`, it first jumps to its end and reports completion; an endless one jumps to its start.
    void Kill(bool complete = false) const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<State> mState;
};

void Kill(const Tracked& target, bool complete = false);
void Kill(std::string_view id, bool complete = false);

/// Applies the eased progress: 0 at the start and 1 at the end, beyond them for some eases and incremental loops.
using Motion = std::function<void(float)>;

/// What all the others are made of. `begin` runs once, when the delay is over, and returns the motion.
Tween Start(const Tracked& target, float seconds, std::function<Motion()> begin);

/// Unclamped interpolation.
inline float Mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline double Mix(double from, double to, float t) {
    return from * (1.0 - t) + to * t;
}
inline Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, t);
}
inline Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}
inline Color Mix(Color from, Color to, float t) {
    return Lerp(from, to, t);
}

/// Any property, from its value at the start to `to`.
template <class T, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, T to, float seconds) {
    return Start(target, seconds, [=]() -> Motion {
        return [set, to, from = static_cast<T>(get())](float t) mutable { set(Mix(from, to, t)); };
    });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
Tween MoveLocalX(Object& object, float to, float seconds);
Tween MoveLocalY(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);

/// Turns about its own axes by these angles, which may exceed a full turn.
Tween RotateBy(Object& object, Vec3 degrees, float seconds);

/// Through these world positions, the first being the start, on a smooth curve and at an even speed.
Tween Path(Object& object, std::vector<Vec3> points, float seconds);

/// Swings out by `amount` and dies down to where it began. `elasticity`, 0 to 1, is how far it swings the other way.
Tween PunchScale(Object& object, Vec3 amount, float seconds, int swingsPerSecond = 10, float elasticity = 1);
Tween PunchPosition(Object& object, Vec3 amount, float seconds, int swingsPerSecond = 10, float elasticity = 1);

/// Jitters its local position by up to `amount`, less and less, and ends where it began.
Tween Shake(Object& object, Vec3 amount, float seconds);

}  // namespace wb::tween
