/*
 * Curves are edited by rebuilding their keys: times or values go through a linear map, and
 * tangents are scaled to match so that the shape survives. Maps of the value range first sample
 * the curve for its extremes, because it can swing beyond its keys. A separate pair of functions
 * freezes a hierarchy's current pose into a clip of constant curves.
 */
#include "game/ragdoll/helpers/AnimationHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/ragdoll/helpers/TransformHelpers.h"

namespace wb::game::AnimationHelpers {
namespace {

constexpr double kMaxSamples = 1e6;

// In the order of anim::Channel.
constexpr std::array<std::string_view, anim::kChannelCount> kProperties{
    "localPosition.x", "localPosition.y", "localPosition.z", "localRotation.x", "localRotation.y",
    "localRotation.z", "localRotation.w", "localScale.x",    "localScale.y",    "localScale.z"};

float FirstTime(const anim::Curve& curve) {
    // An empty curve throws here, and so in the functions that need a first time.
    return curve.Keys().at(0).time;
}

float RatioOrZero(float dividend, float divisor) {
    // Zero stands in for a division by zero, so a curve without length or height collapses to one
    // value instead of filling with infinities.
    return divisor != 0 ? dividend / divisor : 0;
}

float Slope(const anim::Keyframe& from, const anim::Keyframe& to) {
    return RatioOrZero(to.value - from.value, to.time - from.time);
}

}  // namespace

float GetTimeAtParameter(const anim::Curve& curve, float t) {
    const float first = FirstTime(curve);
    // A curve from 2 to 6 gives 3 at t = 0.25. Values outside 0 to 1 go past the ends.
    return first + (curve.EndTime() - first) * t;
}

void TransformCurveDomain(anim::Curve& curve, float min, float max) {
    const float first = FirstTime(curve);
    const float stretch = RatioOrZero(max - min, curve.EndTime() - first);
    const float steepening = RatioOrZero(1, stretch);
    Keys keys = curve.Keys();
    for (anim::Keyframe& key : keys) {
        // Slopes change inversely to the times. Moving the domain 2 to 6 onto 0 to 2 has a stretch
        // of 0.5, so a key at 4 lands on 1 and a tangent of 1 becomes 2.
        key = {stretch * (key.time - first) + min, key.value, steepening * key.inTangent, steepening * key.outTangent};
        // A negative stretch mirrors the curve, so what led into a key now leads out of it.
        if (stretch < 0) std::swap(key.inTangent, key.outTangent);
    }
    curve.SetKeys(std::move(keys));
}

void ReverseCurve(anim::Curve& curve) {
    // Giving the end as the minimum makes the stretch -1: on a curve from 0 to 3 the key at 1
    // moves to 2. What happened before the start now happens after the end, so the wrap modes
    // change places too.
    TransformCurveDomain(curve, curve.EndTime(), FirstTime(curve));
    std::swap(curve.preWrap, curve.postWrap);
}

void GetCurveRange(const anim::Curve& curve, float& high, float& low, float samplingFrequency) {
    // The outputs are left untouched for an empty curve, so callers set them beforehand. Note that
    // `high` comes before `low`.
    if (curve.Keys().empty()) return;
    high = low = curve.Keys().front().value;
    if (curve.Keys().size() == 1) return;
    const auto see = [&](float time) {
        const float value = curve.Evaluate(time);
        high = std::max(high, value);
        low = std::min(low, value);
    };
    const double first = FirstTime(curve), length = curve.EndTime() - first;
    // `samplingFrequency` is a time step: 0.25 over a length of 1 samples at 0, 0.25, 0.5 and
    // 0.75, with the end added afterwards. The other two bounds keep the step above zero and the
    // number of samples near a million at most.
    const double step =
        std::max<double>({samplingFrequency, std::numeric_limits<float>::denorm_min(), length / kMaxSamples});
    for (int sample = 0; sample * step < length; ++sample) see(static_cast<float>(first + sample * step));
    see(curve.EndTime());
}

void TransformCurveRange(anim::Curve& curve, float min, float max, float low, float high) {
    const float gain = RatioOrZero(max - min, high - low);
    Keys keys = curve.Keys();
    for (anim::Keyframe& key : keys)
        key = {key.time, gain * (key.value - low) + min, gain * key.inTangent, gain * key.outTangent};
    curve.SetKeys(std::move(keys));
}

void TransformCurveRange(anim::Curve& curve, float min, float max, float samplingFrequency) {
    float high = 0, low = 0;
    GetCurveRange(curve, high, low, samplingFrequency);
    TransformCurveRange(curve, min, max, low, high);
}

void NormalizeCurveRange(anim::Curve& curve, float samplingFrequency) {
    TransformCurveRange(curve, 0, 1, samplingFrequency);
}

void FlipCurve(anim::Curve& curve, float samplingFrequency) {
    float high = 0, low = 0;
    GetCurveRange(curve, high, low, samplingFrequency);
    // The target range is passed upside down, which makes the gain -1: within 2 to 6 a value of 3
    // becomes 5. A flat curve keeps its value.
    TransformCurveRange(curve, high, low, low, high);
}

void SmoothAnimationCurveTangents(anim::Curve& curve) {
    Keys keys = curve.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An end key has one neighbour and takes that slope alone; others take the mean, so slopes
        // of 2 and 0 give 1. A curve needs two keys, as `at(1)` throws for a single one, while an
        // empty curve passes through.
        const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : Slope(keys[0], keys.at(1));
        const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : before;
        keys[i].inTangent = keys[i].outTangent = (before + after) / 2;
    }
    curve.SetKeys(std::move(keys));
}

anim::Curve GetTrimmedCurve(const anim::Curve& curve, float startTime, float endTime, float tangentSamplingFrequency) {
    const float h = tangentSamplingFrequency;
    const float startValue = curve.Evaluate(startTime), endValue = curve.Evaluate(endTime);
    // The cut gets new keys at both ends, with slopes measured over `h` inside the range, so `h`
    // must not be zero. Old keys exactly on a boundary are dropped in their favour.
    Keys keys{{0, startValue, 0, (curve.Evaluate(startTime + h) - startValue) / h}};
    for (anim::Keyframe key : curve.Keys()) {
        if (key.time <= startTime || key.time >= endTime) continue;
        key.time -= startTime;
        keys.push_back(key);
    }
    keys.push_back({endTime - startTime, endValue, (endValue - curve.Evaluate(endTime - h)) / h, 0});

    // Copying the curve first carries over its wrap modes.
    anim::Curve trimmed = curve;
    trimmed.SetKeys(std::move(keys));
    return trimmed;
}

anim::Curve GetTrimmedCurve(const anim::Curve& curve, int startFrame, int endFrame, float frameRate,
                            float tangentSamplingFrequency) {
    // At 30 frames a second, frames 30 to 60 become seconds 1 to 2.
    return GetTrimmedCurve(curve, static_cast<float>(startFrame) / frameRate, static_cast<float>(endFrame) / frameRate,
                           tangentSamplingFrequency);
}

std::shared_ptr<anim::Clip> CreatePoseSnapshot(const anim::ClipPlayer& relativeTo) {
    const auto clip = std::make_shared<anim::Clip>();
    clip->wrap = anim::Wrap::Hold;  // it holds the pose after its end
    Object& root = relativeTo.Owner();
    const std::size_t rootPathLength = root.Path().size();
    for (const Object* bone : TransformHelpers::GetHierarchy(root)) {
        // Paths are relative to the root, whose own path is empty. The extra 1 skips the
        // separator: below "World/Bob", which has 9 characters, "World/Bob/Hips" is cut at 10 to
        // "Hips".
        const std::string path = bone == &root ? "" : bone->Path().substr(rootPathLength + 1);
        const Vec3 position = bone->LocalPosition(), scale = bone->LocalScale();
        const Quat turn = bone->LocalRotation();
        // The values must stay in the order of `kProperties`, since they are matched by index.
        const std::array values{position.x, position.y, position.z, turn.x,  turn.y,
                                turn.z,     turn.w,     scale.x,    scale.y, scale.z};
        for (std::size_t i = 0; i < values.size(); ++i) AddPoseKey(*clip, path, kProperties[i], values[i]);
    }
    return clip;
}

void AddPoseKey(anim::Clip& clip, std::string_view pathTo, std::string_view propertyName, float val) {
    const auto* const property = std::ranges::find(kProperties, propertyName);
    if (property == kProperties.end()) throw std::invalid_argument("A pose has no " + std::string(propertyName));
    // The name's position in the table serves as the channel number. Two equal keys hold the value
    // constant over one second.
    clip.SetCurve(pathTo, static_cast<anim::Channel>(property - kProperties.begin()),
                  anim::Curve({{0, val}, {1, val}}));
}

}  // namespace wb::game::AnimationHelpers
