/*
 * Builds the tweens that move, scale, turn and shake an Object. Plain moves hand To a getter and a
 * setter. The others hand Start a function that prepares the Motion: it reads the start value or,
 * for Path, builds the curve, so this happens when that function runs and not when the tween is
 * built. The closures hold the object by reference or pointer, so it must exist whenever they run.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtx/spline.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace wb::tween {
namespace {

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

constexpr float kPi = std::numbers::pi_v<float>;

Tween Property(Object& object, Getter get, Setter set, Vec3 to, float seconds) {
    return To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

Tween MoveLocalAxis(Object& object, int axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
    // Reads the position afresh each time and changes one component, so tweens on X and Y can run
    // side by side.
    const auto set = [&object, axis](float value) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(object, get, set, to, seconds);
}

/// Adds `wave(t)`, fading to nothing, to the property's start value.
Tween Oscillate(Object& object, Getter get, Setter set, float seconds, std::function<Vec3(float)> wave) {
    const auto begin = [=, &object]() -> Motion {
        // `rest` is read once, and the factor 1 - t reaches 0 at the end, so the property lands
        // back on it.
        return [=, &object, rest = (object.*get)()](float t) { (object.*set)(rest + wave(t) * (1 - t)); };
    };
    // An ease would bend t, and with it the wave's even rhythm.
    return Start(object, seconds, begin).With(Ease::Linear);
}

std::function<Vec3(float)> Swings(Vec3 amount, float seconds, int swingsPerSecond, float elasticity) {
    // A whole number of half waves ends at zero. 10 a second over 0.25 seconds is 2.5, which
    // rounds to 3; even the shortest punch swings once.
    const float swings = std::max(1.0f, std::round(static_cast<float>(swingsPerSecond) * seconds));
    return [=](float t) {
        const float wave = std::sin(t * swings * kPi);
        // `elasticity` scales only the swings against `amount`: 0 removes them, 1 makes them as
        // strong as the others.
        return amount * (wave > 0 ? wave : wave * elasticity);
    };
}

/// A curve as short straight pieces, so that it can be walked by distance.
class Route {
public:
    // Needs at least one point. The curve passes through every point, but each span also needs a
    // neighbour on either side, so `at` repeats the first and last points.
    explicit Route(const std::vector<Vec3>& points) {
        constexpr int kPiecesPerSpan = 16;
        const int last = static_cast<int>(points.size()) - 1;
        const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
        mPoints = {at(0)};
        mDistances = {0};
        for (int span = 0; span < last; ++span) {
            for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerSpan;
                const Vec3 point = glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
                mDistances.push_back(mDistances.back() + glm::distance(mPoints.back(), point));
                mPoints.push_back(point);
            }
        }
    }

    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * mDistances.back();
        // The first distance strictly greater, so the piece has a length above 0 even where points
        // repeat, and `next` is never the first entry, 0. With distances 0, 3 and 10, a fraction
        // of 0.5 walks 5, which is 2/7 of the way from the second point to the third.
        const auto next = std::ranges::upper_bound(mDistances, distance);
        // Reached at fraction 1, and for a route of a single point.
        if (next == mDistances.end()) return mPoints.back();
        const auto index = next - mDistances.begin();
        return Lerp(mPoints[index - 1], mPoints[index], InverseLerp(*(next - 1), *next, distance));
    }

private:
    std::vector<Vec3> mPoints;
    // Runs parallel to mPoints: each entry is the length walked up to that point, so the values
    // never fall, as the binary search in At needs.
    std::vector<float> mDistances;
};

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
    return Property(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Object& object, float to, float seconds) {
    return MoveLocalAxis(object, 0, to, seconds);
}

Tween MoveLocalY(Object& object, float to, float seconds) {
    return MoveLocalAxis(object, 1, to, seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return Property(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween RotateBy(Object& object, Vec3 degrees, float seconds) {
    return Start(object, seconds, [&object, degrees]() -> Motion {
        // The angles are scaled before they become a rotation, so 720 degrees about one axis
        // really turns twice. Each step is worked out from `from`, so rounding errors don't add
        // up.
        return [&object, degrees, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(from * FromEuler(degrees * t));
        };
    });
}

Tween Path(Object& object, std::vector<Vec3> points, float seconds) {
    // Route can't be built without a point. Otherwise the object starts at the first given point,
    // wherever it stood before.
    if (points.empty()) points.push_back(object.Position());
    return Start(object, seconds, [&object, points = std::move(points)]() -> Motion {
        return [&object, route = Route(points)](float t) { object.SetPosition(route.At(t)); };
    });
}

Tween PunchScale(Object& object, Vec3 amount, float seconds, int swingsPerSecond, float elasticity) {
    return Oscillate(object, &Object::LocalScale, &Object::SetLocalScale, seconds,
                     Swings(amount, seconds, swingsPerSecond, elasticity));
}

Tween PunchPosition(Object& object, Vec3 amount, float seconds, int swingsPerSecond, float elasticity) {
    return Oscillate(object, &Object::LocalPosition, &Object::SetLocalPosition, seconds,
                     Swings(amount, seconds, swingsPerSecond, elasticity));
}

Tween Shake(Object& object, Vec3 amount, float seconds) {
    // Unrelated frequencies look random without drawing on the run's chance, which belongs to the game.
    const auto jitter = [amount, seconds](float t) {
        // Counts elapsed seconds, so the numbers below are cycles per second whatever the
        // duration. The weights add up to 1, which keeps each axis within `amount`, and both sines
        // start at 0, so nothing jumps.
        const float turn = 2 * kPi * t * seconds;
        return amount * (0.6f * glm::sin(turn * Vec3(11, 13, 9)) + 0.4f * glm::sin(turn * Vec3(23, 17, 19)));
    };
    return Oscillate(object, &Object::LocalPosition, &Object::SetLocalPosition, seconds, jitter);
}

}  // namespace wb::tween
