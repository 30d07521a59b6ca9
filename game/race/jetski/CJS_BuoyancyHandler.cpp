/*
 * Keeps the hull afloat with forces at its bow and stern. On each update Float measures the water
 * under one end, pushes that end up and returns how deep it lies; ApplyWaterDrag needs both stored
 * levels and the mean depth, so it runs last.
 */
#include "game/race/jetski/CJS_BuoyancyHandler.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/JetSki.h"

namespace wb::game {
namespace {

constexpr float m_waterDepth = 0.95f;   // m from the water's collider up to the water line
constexpr float m_stability = 1;        // how far a roll shifts the float points to the lower side
constexpr float m_waterDragFactor = 8;  // how much stronger the drag is fully under water than in the air
const Vec3 m_drag{6, 8, 0.2f};          // along the hull's own axes
constexpr float kLinearDragFactor = 500;

constexpr float kProbeHeight = 1;
constexpr float kProbeLength = 100;

}  // namespace

void CJS_BuoyancyHandler::FixedUpdate() {
    const Vec3 position = m_parent.Trans().Position();
    const Vec3 toBow = m_parent.Trans().Forward() * m_parent.m_sizeHalf.z;
    const float bow = Float(position + toBow, m_waterLevelFront);
    const float stern = Float(position - toBow, m_waterLevelRear);
    m_percentageUnderWater = (bow + stern) / 2;
    ApplyWaterDrag();
}

float CJS_BuoyancyHandler::Float(Vec3 end, float& surfaceHeight) {
    // Starts above the end, so a surface up to 1 m over it is still found. On a miss the last
    // height stays in use.
    const auto hit =
        physics::CastRay(end + kUp * kProbeHeight, -kUp, kProbeLength, physics::MaskOf(Tags::cChunksLayer));
    if (hit) surfaceHeight = hit->point.y;

    const Vec3 half = m_parent.m_sizeHalf;
    // Gives 0.5 with the end at the water line, 0 from half.y above it and 1 from half.y below:
    // with half.y = 0.5, an end 0.25 below gives 0.75.
    const float submersion = Clamp01((half.y - (end.y - (surfaceHeight + m_waterDepth))) / (2 * half.y));
    const Vec3 lift = physics::kGravity * (submersion * static_cast<float>(-m_parent.m_volume));
    const Vec3 right = m_parent.Trans().Right();
    // A risen right side has a positive right.y, which moves both points to the left, the lower
    // side, so the lift turns the hull upright.
    const Vec3 center = end - right * (right.y * half.x * m_stability);
    m_parent.Rigidbody().AddForceAt(lift, center + right * half.x);
    m_parent.Rigidbody().AddForceAt(lift, center - right * half.x);
    return submersion;
}

void CJS_BuoyancyHandler::ApplyWaterDrag() {
    const Object& hull = m_parent.Trans();
    physics::Body& body = m_parent.Rigidbody();
    const Vec3 half = m_parent.m_sizeHalf;
    const Vec3 drag = hull.DirectionToWorld(-hull.DirectionToLocal(body.Velocity()) * m_drag);

    const float averageWaterLevel = ((m_waterDepth + m_waterLevelFront) + (m_waterDepth + m_waterLevelRear)) / 2;
    Vec3 dragPoint = hull.Position();
    dragPoint.y = averageWaterLevel - (std::abs(hull.Forward().y) * half.z + std::abs(hull.Up().y) * half.y);
    // Grows with the square of the speed; half under water the factor is Lerp(1, 8, 0.5) = 4.5.
    body.AddForceAt(drag * body.Speed() * Lerp(1, m_waterDragFactor, m_percentageUnderWater), dragPoint);
    body.AddForce(drag * kLinearDragFactor);
}

}  // namespace wb::game
