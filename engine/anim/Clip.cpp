/*
 * Edits the curves of a clip and measures its length. Edits go through `CurvesOf`, which finds a
 * path's track or adds an empty one, so the first key for a path needs no setup. Key poses then go
 * to `AddSmoothKeys`, one curve per component.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <span>

namespace wb::anim {
namespace {

/// The curves of that path from the given channel on.
std::span<Curve> CurvesOf(Clip& clip, std::string_view path, Channel first) {
    const auto existing = std::ranges::find(clip.tracks, path, &Clip::Track::path);
    Clip::Track& track =
        existing != clip.tracks.end() ? *existing : clip.tracks.emplace_back(Clip::Track{std::string(path), {}});
    // Callers count on from `first`, so X, Y, Z and W must stay consecutive in `Channel`. The span
    // points into `clip.tracks`; adding another track may leave it dangling.
    return std::span(track.curves).subspan(static_cast<std::size_t>(first));
}

template <class Vector>
void AddSmoothKeys(std::span<Curve> curves, float time, Vector value) {
    for (int i = 0; i < Vector::length(); ++i) {
        curves[i].AddKey({time, value[i]});
        // A new key changes its neighbours' slopes, so the whole curve is smoothed again, over any
        // tangents it had.
        curves[i].Smooth();
    }
}

}  // namespace

void Clip::SetCurve(std::string_view path, Channel channel, Curve curve) {
    CurvesOf(*this, path, channel)[0] = std::move(curve);
}

void Clip::AddPosition(std::string_view path, float time, Vec3 position) {
    AddSmoothKeys(CurvesOf(*this, path, Channel::PositionX), time, position);
}

void Clip::AddRotation(std::string_view path, float time, Quat rotation) {
    const std::span<Curve> curves = CurvesOf(*this, path, Channel::RotationX);
    const Vec4 value(rotation.x, rotation.y, rotation.z, rotation.w);
    Vec4 previous;
    // Without keys this is all 0, and the value keeps its sign.
    for (int i = 0; i < 4; ++i) previous[i] = curves[i].Evaluate(time);
    // A quaternion and its negative are one rotation; the nearer of the two takes the short way round.
    AddSmoothKeys(curves, time, glm::dot(previous, value) < 0 ? -value : value);
}

float Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) {
        for (const Curve& curve : track.curves) length = std::max(length, curve.EndTime());
    }
    return length;
}

}  // namespace wb::anim
