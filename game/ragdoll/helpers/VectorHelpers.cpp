/*
 * Stateless geometry on vectors, planes and matrices. Frames are built either from a forward and
 * an up vector by way of a rotation, or from an up vector alone by cross products. The matrix
 * functions read columns 0 to 2 as the scaled axes and column 3 as the position.
 */
#include "game/ragdoll/helpers/VectorHelpers.h"

#include <cmath>
#include <limits>

namespace wb::game {

AxisTripod AxisTripod::FromForwardAndUpVectors(Vec3 forward, Vec3 up) {
    const Quat look = LookRotation(forward, up);
    return {look * kRight, look * kUp, look * kForward};
}

namespace VectorHelpers {

Vec3 FindNearestCardinalAxis(Vec3 testVector) {
    const Vec3 direction = Normalized(testVector);
    Vec3 best = kForward;
    for (const Vec3& axis : cardinalAxes) {
        // A zero vector beats nothing here, so it ends up as forward.
        if (glm::dot(direction, axis) > glm::dot(direction, best)) best = axis;
    }
    return best;
}

Vec3 MirrorPointAcrossPlane(Vec3 point, Vec3 normal) {
    // Taking the projection away once reaches the plane, and twice the far side: (1, 3, 0) with
    // normal (0, 1, 0) gives (1, -3, 0).
    return point - 2.0f * Project(point, normal);
}

bool GetIntersectionOnPlane(const Ray& ray, const Plane& plane, Vec3& intersectionPoint) {
    // Only a ray that truly runs along the plane misses it; a nearly parallel one meets it far away.
    const float slope = glm::dot(ray.direction, plane.normal);
    // From (0, 5, 0) straight down to the plane y = 0 the slope is -1 and the result 5. An origin
    // that lies on the plane gives 0, which is reported as no hit.
    const float along =
        std::abs(slope) < kApproximatelyZero ? 0 : -(glm::dot(ray.origin, plane.normal) + plane.distance) / slope;
    intersectionPoint = ray.origin + along * ray.direction;
    return along > 0;
}

bool GetIntersectionOnPlane(Vec3 origin, Vec3 direction, const Plane& plane, Vec3& intersectionPoint) {
    return GetIntersectionOnPlane(Ray(origin, direction), plane, intersectionPoint);
}

Vec3 GetProjectionOnPlane(Vec3 point, const Plane& plane) {
    return point - glm::dot(point, plane.normal) * plane.normal + plane.distance * plane.normal;
}

AxisTripod GetAxisTripodFromUpVector(Vec3 up) {
    up = Normalized(up);
    // Right crossed with an up vector along x would vanish, so forward steps in there. Its factor
    // up.x gives both signs of up the same forward axis.
    const Vec3 reference = std::abs(up.x) == 1 ? kForward * up.x : kRight;
    const Vec3 forward = Normalized(glm::cross(reference, up));
    return {glm::cross(up, forward), up, forward};
}

}  // namespace VectorHelpers

namespace MatrixHelpers {

Vec3 GetPosition(const glm::mat4& matrix) {
    return Vec3(matrix[3]);
}

Quat GetRotation(const glm::mat4& matrix) {
    return LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
}

Vec3 GetScale(const glm::mat4& matrix) {
    // A length has no sign, so a mirrored scale of -2 reads as 2.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

}  // namespace MatrixHelpers
}  // namespace wb::game
