#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace wb::game {

/// The points x with dot(normal, x) + distance = 0.
struct Plane {
    Vec3 normal = kUp;
    float distance = 0;
};

struct Ray {
    Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalized(towards)) {}

    Vec3 origin, direction;
};

/// Three axes at right angles.
struct AxisTripod {
    Vec3 right = kRight, up = kUp, forward = kForward;

    static AxisTripod FromForwardAndUpVectors(Vec3 forward, Vec3 up);
    static AxisTripod FromQuaternion(Quat quat) { return FromForwardAndUpVectors(quat * kForward, quat * kUp); }

    Vec3 left() const { return -right; }
    Vec3 down() const { return -up; }
    Vec3 back() const { return -forward; }
    void setLeft(Vec3 value) { right = -value; }
    void setDown(Vec3 value) { up = -value; }
    void setBack(Vec3 value) { forward = -value; }
};

namespace VectorHelpers {

/// Below this a float counts as zero: only a true zero or a denormal crumb.
inline constexpr float kApproximatelyZero = 8 * std::numeric_limits<float>::denorm_min();

inline const std::array<Vec3, 6> cardinalAxes{kRight, kUp, kForward, -kRight, -kUp, -kForward};

/// A tie goes to forward, and otherwise to the earlier of `cardinalAxes`.
Vec3 FindNearestCardinalAxis(Vec3 testVector);

/// Across the plane through the origin with that normal.
Vec3 MirrorPointAcrossPlane(Vec3 point, Vec3 normal);

/// False when the ray runs along the plane, which gives its origin, or away from it, which gives a point behind.
bool GetIntersectionOnPlane(const Ray& ray, const Plane& plane, Vec3& intersectionPoint);
bool GetIntersectionOnPlane(Vec3 origin, Vec3 direction, const Plane& plane, Vec3& intersectionPoint);
/// Takes away the part along the normal, then moves the point by `distance` along it: for a plane through the origin
/// that is the projection onto it, for any other the projection onto the plane mirrored across the origin.
Vec3 GetProjectionOnPlane(Vec3 point, const Plane& plane);
AxisTripod GetAxisTripodFromUpVector(Vec3 up);

template <int Length>
float GetMaxValue(glm::vec<Length, float> vector) {
    return *std::max_element(&vector[0], &vector[0] + Length);
}

template <int Length>
float GetMinValue(glm::vec<Length, float> vector) {
    return -GetMaxValue(-vector);
}

}  // namespace VectorHelpers

namespace MatrixHelpers {

Vec3 GetPosition(const glm::mat4& matrix);
Quat GetRotation(const glm::mat4& matrix);
Vec3 GetScale(const glm::mat4& matrix);

}  // namespace MatrixHelpers
}  // namespace wb::game
