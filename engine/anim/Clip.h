#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace wb::anim {

/// One number of an object's local pose; the rotation's are those of its quaternion.
enum class Channel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    RotationW,
    ScaleX,
    ScaleY,
    ScaleZ,
};

inline constexpr std::size_t kChannelCount = static_cast<std::size_t>(Channel::ScaleZ) + 1;

/// Curves on the local poses of the objects below an animated one.
struct Clip {
    struct Track {
        std::string path;                         // from the animated object; empty for that object
        std::array<Curve, kChannelCount> curves;  // one without keys leaves its channel alone
    };

    void SetCurve(std::string_view path, Channel channel, Curve curve);

    /// For clips written as key poses: adds a key and smooths the curves through it. Add them in time order.
    void AddPosition(std::string_view path, float time, Vec3 position);
    void AddRotation(std::string_view path, float time, Quat rotation);

    /// The time of its last key.
    float Length() const;

    std::string name;
    Wrap wrap = Wrap::Hold;
    std::vector<Track> tracks;
};

}  // namespace wb::anim
