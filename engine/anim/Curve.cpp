/*
 * Keeps keys in time order and interpolates between them. `Evaluate` wraps the time into the range
 * of the keys and finds the pair around it by binary search, so whatever changes `mKeys` has to
 * leave it sorted. `Smooth` touches only the tangents.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace wb::anim {

float WrapTime(float time, float start, float end, Wrap wrap) {
    // Both ends count as inside, so a loop at exactly `end` gives `end` and not `start`.
    if (time >= start && time <= end) return time;
    switch (wrap) {
        case Wrap::Loop: return start + Repeat(time - start, end - start);
        case Wrap::PingPong: return start + PingPong(time - start, end - start);
        case Wrap::Hold: break;
    }
    return time < start ? start : end;
}

void Keyframe::Configure(Fields& field) {
    field("time", time);
    field("value", value);
    field("in", inTangent);
    field("out", outTangent);
}

void Curve::Configure(Fields& field) {
    field("keys", mKeys);
    std::ranges::stable_sort(mKeys, {}, &Keyframe::time);
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
    mKeys = std::move(keys);
    std::ranges::stable_sort(mKeys, {}, &Keyframe::time);
}

bool Curve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(mKeys, key.time, {}, &Keyframe::time);
    if (place != mKeys.end() && place->time == key.time) return false;
    mKeys.insert(place, key);
    return true;
}

void Curve::Smooth() {
    for (std::size_t i = 0; i < mKeys.size(); ++i) {
        float slope = 0;
        // `SetKeys` lets keys share a time, and the last test keeps that from dividing by 0. Keys
        // at 0, 1 and 4 with values 0, 5 and 8 give the middle one 8 / 4 = 2.
        if (i > 0 && i + 1 < mKeys.size() && mKeys[i + 1].time > mKeys[i - 1].time) {
            slope = (mKeys[i + 1].value - mKeys[i - 1].value) / (mKeys[i + 1].time - mKeys[i - 1].time);
        }
        mKeys[i].inTangent = mKeys[i].outTangent = slope;
    }
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    time = WrapTime(time, mKeys.front().time, EndTime(), time < mKeys.front().time ? preWrap : postWrap);
    // The first key that is strictly later, so `from.time <= time < to.time` and `span` is above 0
    // even where keys coincide.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Keyframe::time);
    if (next == mKeys.end()) return mKeys.back().value;
    if (next == mKeys.begin()) return mKeys.front().value;

    const Keyframe &from = *(next - 1), &to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const double span = to.time - from.time;
    const double t = (time - from.time) / span, u = 1 - t;
    // Tangents are per second, so `span` scales them. From 0 to 4 with flat tangents, t = 0.25
    // gives 0.0625 * 2.5 * 4 = 0.625.
    return static_cast<float>(u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
                              t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent));
}

}  // namespace wb::anim
