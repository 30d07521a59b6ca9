/*
 * Probes for canal walls on both sides at every step, puts the hull back off a wall it finds and
 * turns it parallel to that wall. The results for the two sides are merged into one state, and
 * listeners hear only of its changes. JetSki answers them by starting or stopping the steering
 * handler's deceleration.
 */
#include "game/race/jetski/CJS_SideWallSlider.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

/// Turns one direction toward another by a share of the angle between them, and eases the length alike.
Vec3 SlerpDirection(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A zero vector has no direction to turn and its length cannot be a divisor, so the two are
    // blended in a straight line instead.
    if (fromLength == 0 || toLength == 0) return Lerp(from, to, t);
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    // For nearly parallel directions the sine further down would be a divisor close to zero; a
    // straight blend gives practically the same direction.
    if (angle < 1e-5f) return Normalized(a + (b - a) * t) * length;
    const float sine = std::sin(angle);
    if (sine < 1e-5f) {  // opposite: turn about an axis square to both
        Vec3 axis = glm::cross(a, kUp);
        // When the start direction lies along the up axis, the first cross product vanishes, so
        // the x axis serves instead.
        if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(a, Vec3{1, 0, 0});
        return glm::angleAxis(t * angle, Normalized(axis)) * a * length;
    }
    return (a * std::sin((1 - t) * angle) + b * std::sin(t * angle)) / sine * length;
}

}  // namespace

WB_REGISTER_COMPONENT(CJS_SideWallSlider);

void CJS_SideWallSlider::Configure(Fields& field) {
    field("m_sidewallDistance", m_sidewallDistance);
    field("m_sidewallPushOffset", m_sidewallPushOffset);
    field("m_sidewallTurnSpeed", m_sidewallTurnSpeed);
    field("m_steerThreshhold", m_steerThreshhold);
}

void CJS_SideWallSlider::OnStart() {
    m_jetSki = Owner().Get<JetSki>();
    SetEnabled(ControlSystem::SharedInstance().Mode() != GameMode::kGameModeCheckPoint);
}

void CJS_SideWallSlider::OnStep() {
    // Both sides are probed before the results are combined, so a hit on the left does not skip
    // the correction on the right.
    const bool left = SlideAlongWall(e_sidewallDirection::kSidewallDirectionLeft);
    const bool right = SlideAlongWall(e_sidewallDirection::kSidewallDirectionRight);
    const bool isNearWall = left || right;
    if (std::exchange(m_lastSideWallState, isNearWall) == isNearWall) return;
    OnNearSideWallToggle.Raise(SaveTable{{ControlSystemConstants::kSideWallNotificationKey, isNearWall}});
}

bool CJS_SideWallSlider::SlideAlongWall(e_sidewallDirection side) {
    Object& hull = Owner();
    const float sign = side == e_sidewallDirection::kSidewallDirectionLeft ? -1 : 1;
    const auto hit =
        physics::CastRay(hull.Position(), hull.Right() * sign, m_sidewallDistance, physics::MaskOf(Tags::cChunksLayer));
    if (!hit || hit->collider->Owner().Tag() != Tags::cWall) return false;

    hull.SetPosition(hit->point + hit->normal * (m_sidewallDistance + m_sidewallPushOffset));
    if (std::abs(m_jetSki->Steering().CurrentSteering()) < m_steerThreshhold) {
        // The sign makes both sides point ahead. For a hull facing +z with its right at +x, a left
        // wall's normal +x gives -y cross +x = +z, and a right wall's normal -x gives +y cross -x
        // = +z.
        const Vec3 alongWall = glm::cross(kUp * sign, hit->normal);
        // At the default turn speed of 20, a step of 0.02 s closes 0.4 of the remaining angle;
        // SlerpDirection clamps the share to 1 for long steps.
        hull.SetRotation(LookRotation(SlerpDirection(hull.Forward(), alongWall, Time::Delta() * m_sidewallTurnSpeed)));
    }
    return true;
}

}  // namespace wb::game
