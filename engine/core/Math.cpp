/*
 * Supplies the interpolation, angle, vector and rotation arithmetic on top of glm, as free
 * functions without shared state. Interpolations pass `t` through Clamp01, wrapped angles go
 * through Repeat and DeltaAngle, and directions go through Normalized, whose zero result for a
 * vector without direction is what the rotation builders test for. Angles enter and leave in
 * degrees and become radians just around the glm and trigonometric calls.
 */
#include "engine/core/Math.h"

#include <array>
#include <charconv>
#include <cmath>

namespace wb {
namespace {

constexpr float kTiny = 1e-5f;

// The cross product of nearly parallel vectors vanishes, so a `unit` close to vertical is crossed
// with kForward instead of kUp.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    std::array<unsigned, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Parsing has to end exactly at the channel's last digit, so "1g" is refused rather than
        // read as 1.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
        // A short-form digit counts twice: 8 becomes 0x88, which is 136, and f becomes 255.
        if (digits == 1) channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::Contains(Vec3 point) const {
    // Clamping leaves a point unchanged just when it lies inside; points on the faces count as
    // inside.
    return glm::clamp(point, min, max) == point;
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one keeps the blend on the
    // shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // Goes the short way across the wrap and leaves the result unwrapped: halfway from 350 to 10
    // is 360, not 180.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero distance keeps a negative `maxStep` from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Flooring makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches
    // rounding at either end, and a length of zero or less gives 0.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 has passed the far end by 2 and reads as 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn reads as 180.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 from, Vec3 to) {
    // Adding zero turns a negative zero, which would read as a half turn, into a positive one.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // The relative quaternion holds half the angle, hence the doubling; the absolute `w` picks the
    // shorter turn, so the result is at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    // The horizontal length of the forward axis is never negative, so pitch stays within a quarter
    // turn up or down; it nears zero when looking straight up or down.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, heading and bank are one and the same turn.
    const Vec3 radians = level > 1e-4f ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y))
                                       : Vec3(pitch, std::atan2(-right.z, right.x), 0);
    Vec3 degrees = glm::degrees(radians);
    // A rounding error below zero is zero, not a full turn.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Opposite directions have no cross product but still need a half turn, so a perpendicular
    // axis stands in. For equal directions the angle is zero and the axis does not matter.
    return AngleAxis(Angle(from, to), axis != Vec3(0) ? axis : AnyPerpendicular(from));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    // The second column is recomputed from the other two, so `up` need not be perpendicular to
    // `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace wb
