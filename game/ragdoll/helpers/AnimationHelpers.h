#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"

/// What needs a curve's first or last key throws `std::out_of_range` on a curve without keys, and leaves it alone.
/// A "sampling frequency" is a time step in seconds.
namespace wb::game::AnimationHelpers {

using Keys = std::vector<anim::Keyframe>;

inline constexpr float defaultSamplingFrequency = 0.00001f;

inline bool AreKeyframesEqual(const Keys& k1, const Keys& k2) {
    return k1 == k2;
}
inline bool AreCurvesEqual(const anim::Curve& c1, const anim::Curve& c2) {
    return AreKeyframesEqual(c1.Keys(), c2.Keys());
}
inline Keys ReorderKeyframes(Keys keys) {
    return anim::Curve(std::move(keys)).Keys();
}
float GetTimeAtParameter(const anim::Curve& curve, float t);

/// Stretches its time onto `min`..`max`, backwards if that is how they lie. Without a length on either side, every key
/// goes to `min`.
void TransformCurveDomain(anim::Curve& curve, float min, float max);
inline void NormalizeCurveDomain(anim::Curve& curve) {
    TransformCurveDomain(curve, 0, 1);
}
void ReverseCurve(anim::Curve& curve);

/// Leaves `high` and `low` alone for a curve without keys. It takes a million samples at most.
void GetCurveRange(const anim::Curve& curve, float& high, float& low,
                   float samplingFrequency = defaultSamplingFrequency);

/// Maps the values from `low`..`high`, or from the measured range, onto `min`..`max`. A flat range goes to `min`.
void TransformCurveRange(anim::Curve& curve, float min, float max, float low, float high);
void TransformCurveRange(anim::Curve& curve, float min, float max, float samplingFrequency = defaultSamplingFrequency);
void NormalizeCurveRange(anim::Curve& curve, float samplingFrequency = defaultSamplingFrequency);
void FlipCurve(anim::Curve& curve, float samplingFrequency = defaultSamplingFrequency);

/// Throws `std::out_of_range` on a curve of one key.
void SmoothAnimationCurveTangents(anim::Curve& curve);

/// The part between the two times, shifted to start at 0.
anim::Curve GetTrimmedCurve(const anim::Curve& curve, float startTime, float endTime,
                            float tangentSamplingFrequency = defaultSamplingFrequency);
anim::Curve GetTrimmedCurve(const anim::Curve& curve, int startFrame, int endFrame, float frameRate,
                            float tangentSamplingFrequency = defaultSamplingFrequency);

/// A clip that holds the present local pose of every active object from the player's own down.
std::shared_ptr<anim::Clip> CreatePoseSnapshot(const anim::ClipPlayer& relativeTo);

/// `propertyName` is "localPosition.x", "localRotation.w", "localScale.z" and so on.
void AddPoseKey(anim::Clip& clip, std::string_view pathTo, std::string_view propertyName, float val);

}  // namespace wb::game::AnimationHelpers
