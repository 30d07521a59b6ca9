/*
 * Records where the object has been as a queue of points at water level, each with a sideways
 * direction, a time and a foam strength. Each call to Follow puts a new head at the object, then
 * drops points that have outlived their use.
 */
#include "engine/render/WakeTrail.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace wb::render {
namespace {

constexpr float kSecondsBetweenPoints = 0.05f;
constexpr float kFastestObject = 150;  // metres a second; anything faster was put in another place
constexpr float kEaseRate = 14;        // per second, at which the foam follows the speed

}  // namespace

WB_REGISTER_COMPONENT(WakeTrail);

void WakeTrail::Configure(Fields& field) {
    field("width", width);
    field("widening", widening);
    field("lifetime", lifetime);
    field("fullSpeed", fullSpeed);
    field("reach", reach);
}

void WakeTrail::OnEnabled() {
    Listed::OnEnabled();
    mPoints.clear();
}

void WakeTrail::Follow(float waterLevel) {
    const Vec3 position = Owner().Position();
    Point head{{position.x, waterLevel, position.z}, Normalized(glm::cross(kUp, Owner().Forward())), Time::Now()};
    if (!mPoints.empty()) {
        const Point last = mPoints.back();
        const auto elapsed = static_cast<float>(head.time - last.time);
        if (elapsed <= 0) return;
        const float speed = glm::distance(head.position, last.position) / elapsed;
        const float strength = position.y - waterLevel < reach ? Clamp01(speed / fullSpeed) : 0;
        // Eased from the previous head, so foam builds up and fades over several frames instead of
        // flickering with the speed.
        head.strength = Lerp(last.strength, strength, elapsed * kEaseRate);
        if (speed > kFastestObject) {
            // The queue lets go of the old place, or the ribbon would stretch across the jump.
            mPoints.clear();
        } else if (mPoints.size() > 1 && last.time - mPoints[mPoints.size() - 2].time < kSecondsBetweenPoints) {
            // The head is replaced until it is 0.05 s from the point before it: after a point at
            // 0, heads at 0.02 and 0.04 give way, but one at 0.06 stays.
            mPoints.pop_back();
        }
    }
    // The oldest point goes only when its successor has expired too, so the segment that crosses
    // the age limit keeps both ends.
    mPoints.push_back(head);
    while (mPoints.size() > 1 && head.time - mPoints[1].time > lifetime) mPoints.pop_front();
}

}  // namespace wb::render
