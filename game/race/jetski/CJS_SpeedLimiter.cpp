/*
 * Rewrites the body's velocity at every step in one of three ways: capped at the top speed, set to
 * the boosted speed under nitro, or set to the speed from before the nitro while that is ceasing.
 * The ceasing flag counts only while nitro is on.
 */
#include "game/race/jetski/CJS_SpeedLimiter.h"

#include "engine/physics/Body.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Below this, nitro launches the jet ski along its heading rather than along its drift.
constexpr float kLaunchSpeed = 10;  // m/s

}  // namespace

WB_REGISTER_COMPONENT(CJS_SpeedLimiter);

void CJS_SpeedLimiter::OnCreated() {
    // JetSki::OnCreated gets or adds the same body, so it does not matter which of the two runs
    // first.
    m_rigidbody = Owner().GetOrAdd<physics::Body>();
}

void CJS_SpeedLimiter::SetNitroBoostApplied(bool isApplied) {
    m_startCeasingNitroBoost = false;
    m_applyNitroBoost = isApplied;
    if (!isApplied) return;
    // A factor of 0.5 gives 1.5 times the top speed. A later change of the top speed does not
    // reach a boost that is already running.
    const float boost = ControlSystem::SharedInstance().GetNitroBoostFactor() + 1;
    m_nitroSpeedInMPS = m_topSpeed * kTopSpeedToMetresPerSecond * boost;
    m_nitroRestoreSpeedInMPS = m_rigidbody->Speed();
}

void CJS_SpeedLimiter::ApplyStartVelocity(float startSpeed) {
    m_rigidbody->SetVelocity(Owner().Forward() * startSpeed);
}

void CJS_SpeedLimiter::Reset() {
    SetNitroBoostApplied(false);
}

void CJS_SpeedLimiter::OnStep() {
    const Vec3 velocity = m_rigidbody->Velocity();
    if (!m_applyNitroBoost) {
        m_rigidbody->SetVelocity(ClampLength(velocity, m_topSpeed * kTopSpeedToMetresPerSecond));
    } else if (m_startCeasingNitroBoost) {
        m_rigidbody->SetVelocity(Normalized(velocity) * m_nitroRestoreSpeedInMPS);
    } else {
        // At rest the velocity has no direction to scale, so the heading supplies one.
        const Vec3 direction = m_rigidbody->Speed() < kLaunchSpeed ? Owner().Forward() : Normalized(velocity);
        m_rigidbody->SetVelocity(direction * m_nitroSpeedInMPS);
    }
}

}  // namespace wb::game
