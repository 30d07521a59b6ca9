/*
 * Works out where a chunk's canal runs from the plan's list of stretches, each with a length and a
 * turn. PoseAt walks those stretches to a distance along the centre line, and the point methods
 * step sideways and up from the pose it finds. Widths come from HalfWidth, so lanes and banks draw
 * in together. The plan is held by reference and must outlive the course.
 */
#include "game/race/course/Course.h"

#include <cmath>

namespace wb::game {
namespace {

constexpr float kStartYaw = 180;
constexpr float kLaneShareOfHalfWidth = 1.0f / 3;

Vec3 Ahead(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

}  // namespace

Course::Course(const ChunkPlan& plan) : mPlan(plan) {
    for (const Stretch& stretch : plan.line) mLength += stretch.length;
}

Course::Pose Course::PoseAt(float at) const {
    Pose pose{kStart, kStartYaw};
    for (const Stretch& stretch : mPlan.line) {
        // Takes as much of the stretch as is left to go. Before the start this is 0 throughout,
        // and `at` stays negative for the straight run backwards after the loop.
        const float length = std::clamp(at, 0.0f, stretch.length);
        const float turn = stretch.turn * length / stretch.length;
        const float halfAngle = glm::radians(turn) / 2;
        // The straight line between the ends of the arc, which points along the middle of the
        // turn. An arc of 100 m through 90 degrees has a chord of about 90 m; without a turn the
        // formula would divide by zero.
        const float chord = halfAngle == 0 ? length : length * std::sin(halfAngle) / halfAngle;
        pose.position += Ahead(pose.yaw + turn / 2) * chord;
        pose.yaw += turn;
        at -= length;
    }
    pose.position += Ahead(pose.yaw) * at;
    return pose;
}

float Course::Yaw(float at) const {
    return PoseAt(at).yaw;
}

float Course::HalfWidth(float at) const {
    if (!mPlan.narrows) return kHalfWidth;
    const Narrows& narrows = *mPlan.narrows;
    // The smaller distance to either end drives the ramp, and outside the narrows it is negative
    // and gives 0. With from 100, to 160, ramp 20 and by 4, the half width at 110 is 15 - 4 * 0.5
    // = 13.
    return kHalfWidth - narrows.by * glm::smoothstep(0.0f, narrows.ramp, std::min(at - narrows.from, narrows.to - at));
}

Vec3 Course::Point(float at, float right, float height) const {
    const Pose pose = PoseAt(at);
    return pose.position + Ahead(pose.yaw + 90) * right + kUp * height;
}

Vec3 Course::LanePoint(float at, float lane, float height) const {
    return Point(at, (lane - kMiddleLane) * kLaneShareOfHalfWidth * HalfWidth(at), height);
}

std::vector<float> Course::Stations(float spacing) const {
    // Rounds to whole steps so that both ends are hit exactly: 203 m at a spacing of 50 gives 4
    // steps of 50.75 m.
    const int steps = std::max(1, static_cast<int>(std::lround(mLength / spacing)));
    std::vector<float> stations;
    for (int step = 0; step <= steps; ++step) stations.push_back(mLength * step / steps);
    return stations;
}

}  // namespace wb::game
