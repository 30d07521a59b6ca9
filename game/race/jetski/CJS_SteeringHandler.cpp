/*
 * Keeps a steering value and a thrust level, refreshed every frame by Update, and spends them in
 * physics steps through Steer and Accelerate. The variants differ in how ReadSteering turns input
 * into the steering value; the rest is shared. Braking and deceleration both take the place of
 * engine thrust, and braking is checked first.
 */
#include "game/race/jetski/CJS_SteeringHandler.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/jetski/AnimHashIDs.h"
#include "game/race/jetski/JetSki.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kTurnRate = 916.7325f;  // degrees a second, before the sensitivities
constexpr float kRiderLeanFactor = 3;

constexpr float m_accelerationMin = 0;
constexpr float m_accelerationMax = 1;
constexpr float kThrottleOpenRate = 5;  // shares of the way a second
constexpr float kThrottleCloseRate = 10;

constexpr float kCruisingDrag = 0.1f;
constexpr float kBrakingDrag = 1;

}  // namespace

void CJS_SteeringHandler::SetAccelerationRate(float rate) {
    m_accelerationRate = rate;
    // Reads the top speed, so that must be set before this runs. With a mass of 300, a top speed
    // of 150 and a rate of 5 the power is 300 * 150 * 0.5 / 5 = 4500. A rate of zero or less keeps
    // the last power and avoids the division.
    if (rate > 0) m_enginePower = m_parent.m_mass * m_parent.GetTopSpeed() * 0.5f / rate;
}

void CJS_SteeringHandler::ApplyDeceleration(float factor) {
    m_decelerationFactor = factor;
    m_isDecelerating = true;
}

void CJS_SteeringHandler::StopDeceleration() {
    m_decelerationFactor = 0;
    m_isDecelerating = false;
}

void CJS_SteeringHandler::Reset() {
    // Only the state of the ride is cleared; engine power, sensitivity and the choice of automatic
    // thrust survive.
    m_steer = m_acceleration = 0;
    m_isBreaking = false;
    StopDeceleration();
    PoseRider(0, 0, false);
}

void CJS_SteeringHandler::Update() {
    m_steer = ReadSteering(m_steer);
    UpdateThrustLevel();
    // A share of the top speed, which nitro can push above 1; hence the clamp before it reaches
    // the rider's animation.
    const float speed = m_parent.Rigidbody().Speed() / (m_parent.GetTopSpeed() * kTopSpeedToMetresPerSecond);
    PoseRider(TurnShare() * kRiderLeanFactor, Clamp01(speed), m_parent.IsJumping());
}

void CJS_SteeringHandler::UpdateThrustLevel() {
    if (!m_useAutoAcceleration) {
        // Each frame covers a share of the way that is left, so the level eases in: from 0, a
        // frame of 0.02 s opens it to 0.1, the next to 0.19. Closing takes twice that share.
        m_acceleration = m_parent.IsAccelerationPressed()
                             ? Lerp(m_acceleration, m_accelerationMax, Time::Delta() * kThrottleOpenRate)
                             : Lerp(m_acceleration, m_accelerationMin, Time::Delta() * kThrottleCloseRate);
        m_isBreaking = m_parent.IsBrakePressed();
        return;
    }
    // Automatic thrust opens at one share a second, slower than the pressed throttle. In modes
    // other than the two below, the level stays as it is.
    const float opening = Lerp(m_acceleration, m_accelerationMax, Time::Delta());
    const GameMode mode = ControlSystem::SharedInstance().Mode();
    if (mode == GameMode::kGameModeEndless) {
        m_acceleration = CBoatFollow::isInCinematicCameraMode() ? m_accelerationMax : opening;
    } else if (mode == GameMode::kGameModeChallenge) {
        // Thrust is held at zero through the countdown, so the jet ski cannot creep off before the
        // start.
        m_acceleration = CommonScreenHandler::I()->IsCountdownFinished() ? opening : 0;
    }
}

void CJS_SteeringHandler::PoseRider(float direction, float speed, bool isJumping) {
    const AnimHashIDs& parameters = m_parent.AnimHash();
    anim::Poser& rider = m_parent.Animator();
    rider.SetFloat(parameters.directionFloat, direction);
    rider.SetFloat(parameters.speedFloat, speed);
    rider.SetBool(parameters.isJumpingBool, isJumping);
}

void CJS_SteeringHandler::Steer() {
    // A turn share of 0.1 over a step of 0.02 s turns the hull by about 1.8 degrees.
    if (m_steer != 0) m_parent.Trans().Rotate(kUp * (Time::Delta() * kTurnRate * TurnShare()));
}

void CJS_SteeringHandler::Accelerate() {
    const Object& hull = m_parent.Trans();
    physics::Body& body = m_parent.Rigidbody();
    m_parent.m_drag = m_isBreaking ? kBrakingDrag : kCruisingDrag;
    body.SetDrag(m_parent.m_drag);
    if (m_isBreaking) return;
    if (m_isDecelerating) return body.AddForce(hull.DirectionToWorld(-body.Velocity() * m_decelerationFactor));

    const Vec3 forward = hull.Forward();
    const Vec3 bow = hull.Position() + forward * m_parent.m_sizeHalf.z;
    // Dropping the vertical part keeps a raised bow from driving the hull upward. The vector is
    // not brought back to full length, so a bow raised by 60 degrees gets half the thrust.
    body.AddForceAt(Vec3{forward.x, 0, forward.z} * (m_enginePower * m_acceleration), bow);
}

}  // namespace wb::game
