#pragma once

#include <vector>

namespace wb {
class Fields;
}

namespace wb::anim {

/// What lies beyond the ends of a curve or clip.
enum class Wrap { Hold, Loop, PingPong };

/// `time` brought into `start`..`end`.
float WrapTime(float time, float start, float end, Wrap wrap);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slopes, in value per second; an infinite one makes a step
    float outTangent = 0;

    void Configure(Fields& field);
    bool operator==(const Keyframe&) const = default;
};

/// A value over time: cubic Hermite pieces between keys that are kept in time order.
/// In a template: { "keys": [ { "time": 0, "value": 1, "in": 0, "out": -1 }, ... ] }
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    const std::vector<Keyframe>& Keys() const { return mKeys; }
    void SetKeys(std::vector<Keyframe> keys);

    /// Refused, with false, when there is a key at that time.
    bool AddKey(Keyframe key);

    /// Gives every inner key the slope between its neighbours, and flattens the two ends.
    void Smooth();

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }

    void Configure(Fields& field);

    Wrap preWrap = Wrap::Hold;
    Wrap postWrap = Wrap::Hold;

private:
    std::vector<Keyframe> mKeys;
};

}  // namespace wb::anim
