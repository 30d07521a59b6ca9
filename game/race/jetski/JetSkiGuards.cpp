// What the jet ski does after every frame: it tilts its hull, keeps itself on the course and looks out for hazards.

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/race/jetski/Contacts.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kBankRate = 3;  // shares of the way a second

// World height, compared with the position's y in CatchFreeFall.
constexpr float kFreeFallHeight = -3;
constexpr float kFreeFallReturn = 2;  // m past the start of the chunk
constexpr float kFreeFallBonusSeconds = 2;

constexpr float kHeadOnReach = 2.1f;
// 180 is a square hit, as the normal then points straight back at the jet ski. A wall met 20
// degrees off square gives 160 and counts; one met 40 degrees off gives 140 and is a glancing
// touch.
constexpr float kHeadOnAngle = 150;  // degrees between the heading and the wall's normal

// The high-damage probe's half length, radius and reach.
constexpr float kProbeSize = 1.1f;

/// 1 when `targetDir` points to the right of `fwd`, -1 to the left, 0 in line with it.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return glm::sign(glm::dot(glm::cross(fwd, targetDir), up));
}

}  // namespace

// Heading and place are put right before the two probes, because those cast from the jet ski's
// position along its forward direction.
void JetSki::OnAfterFrame() {
    TiltHull();
    GuardHeading();
    CatchFreeFall();
    ProbeHeadOn();
    ProbeHighDamage();
}

// Pitch follows the speed at once, while bank eases towards the steering. With the default tuning,
// 8 m/s lifts the nose by 6 degrees, and from about 13.3 m/s on it stays at 10. At 60 frames a
// second the bank closes a twentieth of the remaining gap each frame.
void JetSki::TiltHull() {
    const float pitch = std::min(m_rigidbody->Speed() * m_frontPushUpFactor, m_frontPushUpMax);
    m_transformBody2->SetLocalRotation(AngleAxis(-pitch, kRight));
    const Quat bank = AngleAxis(m_steering->CurrentSteering() * m_rollMax, -kForward);
    m_transformBody1->SetLocalRotation(Lerp(m_transformBody1->LocalRotation(), bank, Time::Delta() * kBankRate));
}

// A jet ski that points back along the track is turned to point straight across it.
void JetSki::GuardHeading() {
    CChunk* chunk = GetCurrentChunk();
    const Vec3 track = chunk ? Normalized(chunk->GetDirectionAt(Owner().Position())) : Vec3{};
    // Without a chunk the track vector is zero, so the product is 0 and the heading is left alone.
    if (glm::dot(track, Owner().Forward()) >= 0) return;
    // The cross product points sideways off the track, and the sign picks the side the jet ski
    // already leans to. A heading 120 degrees to the right is thus cut back to 90 on the right,
    // not swung across.
    FaceAlong(glm::cross(kUp, track) * AngleDir(track, Owner().Forward(), kUp));
}

void JetSki::CatchFreeFall() {
    CChunk* chunk = GetCurrentChunk();
    if (Owner().Position().y >= kFreeFallHeight || !chunk) return;
    log::Info("@!#$ Free Falling JetSki $#!@");
    CeaseNitroBoost();
    // Counted from the start of the track, not of the chunk.
    const float distance = chunk->distanceTillThisChunk() + kFreeFallReturn;
    Owner().SetPosition(chunk->GetChunkPointAtDistance(distance, chunk->GetMidWayPointLaneNumber()).position);
    // Reads the position just set, so it has to come after the move.
    FaceAlong(chunk->GetDirectionAt(Owner().Position()));
    StartRoutine(FreeFallBonus());
}

Routine JetSki::FreeFallBonus() {
    SetInvincibility(true);
    m_armour->SetActive(true);
    co_await WaitSeconds(kFreeFallBonusSeconds);
    m_armour->SetActive(false);
    SetInvincibility(false);
}

void JetSki::ProbeHeadOn() {
    const Vec3 forward = Owner().Forward();
    const auto hit = physics::CastRay(Owner().Position(), forward, kHeadOnReach, physics::MaskOf(Tags::cChunksLayer));
    if (hit && !hit->collider->IsTrigger() && Angle(forward, hit->normal) > kHeadOnAngle) {
        ControlSystem::SharedInstance().OnHeadonCollision();
    }
}

// Runs in the endless and challenge modes only, and not while the jet ski is invincible.
void JetSki::ProbeHighDamage() {
    const GameMode mode = ControlSystem::SharedInstance().Mode();
    if (IsInvinsible() || (mode != GameMode::kGameModeEndless && mode != GameMode::kGameModeChallenge)) return;
    const Vec3 position = Owner().Position();
    const Vec3 forward = Owner().Forward();
    // The capsule reaches 2.2 m from the centre to either end, half length plus radius, and is
    // swept another 1.1 m. It therefore finds obstacles up to 3.3 m ahead.
    const auto hit = physics::CastCapsule(position + forward * kProbeSize, position - forward * kProbeSize, kProbeSize,
                                          forward, kProbeSize, physics::MaskOf(Tags::cObstacleLayer));
    if (!hit || hit->collider->Owner().Tag() != Tags::cHighDamageObstacle) return;
    OnHighDamageCollision(*hit->collider);
    BlinkAndPassThrough(*hit->collider);
}

// The event goes out for every hit passed in, but the police are alerted only when TakeDamageOnce
// returns true.
void JetSki::OnHighDamageCollision(physics::Collider& col) {
    OnCollisionWithObstacle.Raise();
    if (m_collisionHandler->TakeDamageOnce(col.Owner())) AlertPolice();
}

void JetSki::BlinkAndPassThrough(physics::Collider& col) {
    physics::IgnorePair(col, *Owner().Get<physics::Collider>());
    Blink();
}

void JetSki::Blink() {
    // A hit during a blink starts no second routine, as two loops would switch the same renderers
    // against each other.
    if (!m_isBlinking) StartRoutine(kBlinkRoutine, BlinkRoutine());
}

Routine JetSki::BlinkRoutine() {
    ShowRenderers(true);
    m_isBlinking = true;
    for (int count = m_blinkCount; count >= 1; --count) {
        // Checked before each hiding, so a player without health stays visible. A full run with
        // the default tuning lasts 7 x 0.2 = 1.4 s.
        if (ControlSystem::SharedInstance().GetCurrentHealth() <= 0) break;
        ShowRenderers(false);
        co_await WaitSeconds(m_blinkOffTime);
        ShowRenderers(true);
        co_await WaitSeconds(m_blinkOnTime);
    }
    ShowRenderers(true);
    m_isBlinking = false;
}

void JetSki::ShowRenderers(bool show) {
    for (Component* renderer : m_blinkComponents) {
        if (renderer) renderer->SetEnabled(show);
    }
}

}  // namespace wb::game
