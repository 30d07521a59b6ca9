/*
 * Moves a boat by putting forces on a rigid body. A held trigger contact notes the water surface,
 * and OnStep turns it into lift, thrust, drag and engine sound, then forgets it. A boat that
 * touches no water therefore gets none of these until a trigger reports a surface again. OnStart
 * has to come first, because the step uses the body and the audio source that it sets up. A
 * second, independent component spins a boat on the spot.
 */
#include "game/race/obstacles/BoatController.h"

#include "engine/audio/Source.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/effects/Waves.h"

namespace wb::game {
namespace {

constexpr float kAirDrag = 0.1f;
constexpr float kLinearDragFactor = 500;
constexpr float kIdle = 0.3f;     // the engine's volume and pitch without throttle
constexpr float kRevRate = 0.4f;  // shares of the way a second
constexpr float kSpinSpeed = 20;  // degrees a second

// Holding both keys gives 1 - 1 = 0, the same as holding neither.
float ThrottleAxis() {
    return static_cast<float>(input::IsHeld(input::Key::Up)) - static_cast<float>(input::IsHeld(input::Key::Down));
}

}  // namespace

WB_REGISTER_COMPONENT(BoatController);
WB_REGISTER_COMPONENT(BoatRotation);

void BoatController::Configure(Fields& field) {
    field("canControl", canControl);
    audio::ClipField(field, "engineSound", engineSound);
    field("engineSpume", engineSpume);
    field("mass", mass);
    field("angularDrag", angularDrag);
    field("cogY", cogY);
    field("motorForce", motorForce);
    field("rudderSensivity", rudderSensivity);
    field("m_boatTurnSensitivity", m_boatTurnSensitivity);
    field("volume", volume);
    field("size", size);
    field("drag", drag);
    field("startPos", startPos);
}

void BoatController::OnStart() {
    mBody = Owner().GetOrAdd<physics::Body>();
    mBody->SetMass(mass);
    mBody->SetDrag(kAirDrag);
    mBody->SetAngularDrag(angularDrag);
    mBody->SetCenterOfMass({0, cogY, 0});
    mEngine = Owner().GetOrAdd<audio::Source>();
    mEngine->SetClip(engineSound);
    mEngine->SetLooping(true);
    mEngine->Play();
}

// Only the position is taken from startPos; the boat's rotation is left as it is.
void BoatController::OnTriggerEntered(physics::Collider& other) {
    if (other.Owner().Tag() == "EndTrigger" && startPos) Owner().SetPosition(startPos->Position());
}

void BoatController::OnTriggerHeld(physics::Collider& other) {
    // Triggers without a WaterSurface must not clear the surface that another one has noted in the
    // same step.
    if (auto* water = other.Owner().Get<WaterSurface>()) waterSurface = water;
}

void BoatController::OnStep() {
    if (!waterSurface) return;
    // A boat without control still floats, brakes and idles; just its inputs are zero.
    const float throttle = canControl ? ThrottleAxis() : 0;
    const float rudder = canControl ? input::SteeringAxis() : 0;
    const float waterLevel = waterSurface->Owner().Get<physics::Collider>()->WorldBounds().max.y;
    // The share of the hull's height below the surface. With a height of 3, a centre at water
    // level gives 0.5, one 1.5 above gives 0 and one 1.5 below gives 1.
    const float submerged = Clamp01((size.y / 2 - (Owner().Position().y - waterLevel)) / size.y);
    Float(submerged);
    Drive(throttle, rudder, waterLevel);
    Brake(submerged, waterLevel);
    Rev(std::abs(throttle));
    // Has to be noted afresh before the next step, or a boat that left the water would go on
    // floating.
    waterSurface = nullptr;
}

// The lift acts towards the lower side of a tilted hull, which rights it.
void BoatController::Float(float submerged) {
    const Object& hull = Owner();
    const Vec2 waves = waterSurface->waves.Now();
    const Vec3 point = hull.PointToWorld(-Vec3(hull.Right().y * size.x, 0, hull.Forward().y * size.z) / 2.0f);
    // The negative volume turns gravity into lift. With the default mass of 3000 and volume of
    // 9000, lift equals weight at a submerged share of 1/3. The waves shift the point of attack
    // sideways, which rocks the hull.
    mBody->AddForceAt(physics::kGravity * (static_cast<float>(-volume) * submerged), point + Vec3(waves.x, 0, waves.y));
}

void BoatController::Drive(float throttle, float rudder, float waterLevel) {
    const Object& hull = Owner();
    const float turn = rudder * static_cast<float>(rudderSensivity);
    const Vec3 stern = hull.PointToWorld({0, -size.y / 2, -size.z / 2});
    // The thrust needs the lower edge of the stern under water; the turning torque below does not.
    if (waterLevel > stern.y) {
        // Full rudder gives 45 / 100 = 0.45 degrees by default, so most of the turning comes from
        // the torque.
        const float angle = glm::radians(turn / 100);
        const Vec3 thrust = hull.Forward() * std::cos(angle) - hull.Right() * std::sin(angle);
        mBody->AddForceAt(thrust * motorForce * throttle, stern);
    }
    mBody->AddTorque(hull.Up() * m_boatTurnSensitivity * turn);
}

void BoatController::Brake(float submerged, float waterLevel) {
    const Object& hull = Owner();
    // Drag is applied in the hull's own axes and then turned back to the world. The defaults
    // resist sideways motion 30 times as strongly as forward motion (6 against 0.2), which makes
    // the boat follow its bow.
    const Vec3 resistance = hull.DirectionToWorld(-hull.DirectionToLocal(mBody->Velocity()) * drag);
    Vec3 point = hull.Position();
    // Half the hull's vertical extent below the surface: for a level hull of height 3, 1.5 under
    // the water.
    point.y = waterLevel - (std::abs(hull.Forward().y) * size.z + std::abs(hull.Up().y) * size.y) / 2;
    const float wetness = Lerp(1, static_cast<float>(waterSurface->waterDragFactor), submerged);
    // This part grows with the square of the speed, the next one linearly, so the latter dominates
    // at low speed.
    mBody->AddForceAt(resistance * mBody->Speed() * wetness, point);
    mBody->AddForce(resistance * kLinearDragFactor);
}

void BoatController::Rev(float throttle) {
    // The pitch trails the throttle by a share of the remaining gap, while the volume follows at
    // once.
    rpmPitch = Lerp(rpmPitch, throttle, Time::Delta() * kRevRate);
    mEngine->SetVolume(throttle + kIdle);
    mEngine->SetPitch(Lerp(kIdle, 1, rpmPitch));
}

void BoatRotation::OnFrame() {
    // Multiplying from the left turns the boat about the world's vertical, even if it is tilted. A
    // full turn takes 360 / 20 = 18 seconds.
    Owner().SetRotation(AngleAxis(kSpinSpeed * Time::Delta(), kUp) * Owner().Rotation());
}

}  // namespace wb::game
