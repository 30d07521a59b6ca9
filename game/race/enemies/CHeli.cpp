/*
 * Runs a helicopter flight as a state machine that follows the chunks' way points ahead of the
 * rider. Init stows old weapons, picks the spawn point and enters the drop-down state. After that
 * each frame updates the current state, which may request another. In flight, MaintainDistance
 * applies position, height and facing and also drives the rocket's target. A flight that has to
 * leave early because of its chunk can come down again as long as it has not attacked.
 */
#include "game/race/enemies/CHeli.h"

#include "engine/audio/Source.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Body.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/enemies/Bomb.h"
#include "game/race/enemies/HelicopterAttack.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/ChunkSensor.h"

namespace wb::game {
namespace {

using enum eHeliStates;

// From km/h to m/s and a little more, so that it draws slowly away from the rider.
constexpr float kSpeedFactor = 0.29f;
constexpr float kBombSpeedFactor = 0.2f;
constexpr double kGlowChangesPerSecond = 4;
constexpr float kClimbTurnRate = 5;
constexpr int kAttackFacingLane = 1;

}  // namespace

WB_REGISTER_COMPONENT(CHeli);

float DrawFrom(Vec2 range) {
    return Random::Shared().Float(range.x, range.y);
}

void CHeli::Configure(Fields& field) {
    field("m_attackWaitTimeBomb", m_attackWaitTimeBomb);
    field("m_attackWaitTimeRocket", m_attackWaitTimeRocket);
    field("m_postAttackWaitTime", m_postAttackWaitTime);
    field("m_rockectTargetLaneChangeInterval", m_rockectTargetLaneChangeInterval);
    field("m_heightRange", m_heightRange);
    field("m_dropDownSpeed", m_dropDownSpeed);
    field("m_goUpSpeed", m_goUpSpeed);
    field("m_distanceFromBike", m_distanceFromBike);
    field("m_RocketDistance", m_RocketDistance);
    field("m_rocketSpeed", m_rocketSpeed);
    field("m_rocketExplosionDistance", m_rocketExplosionDistance);
    field("m_topRotarSpeed", m_topRotarSpeed);
    field("m_heliSound", m_heliSound);
    field("m_topRotar", m_topRotar);
    field("m_bomb", m_bomb);
    field("m_bombGlow", m_bombGlow);
    field("m_rocket", m_rocket);
    field("m_rocketTarget", m_rocketTarget);
    field("m_rocketGlow", m_rocketGlow);
    field("m_rocketFire", m_rocketFire);
    field("m_explosion", m_explosion);
}

void CHeli::OnCreated() {
    m_rocketParentTrans = Owner().Find("HelicopterBody");
    // FireRocket hangs the rocket under the target, so its mounted pose is saved here for
    // StowRocket to put back.
    m_rocketInitLocalPos = m_rocket->LocalPosition();
    m_rocketInitLocalRot = m_rocket->LocalRotation();
    m_bombScropt = m_bomb->Get<Bomb>();
    m_explosion->SetActive(false);
}

void CHeli::OnStart() {
    Owner().Get<audio::Source>()->SetVolume(m_heliSound * AudioManager::SFXVolume());
}

void CHeli::Init(eAttackType type, HelicopterAttack& heliAttack) {
    m_helicopterAttack = heliAttack;
    // Needs m_helicopterAttack from the line above, since StowWeapons returns at once without it.
    // Leftovers of the last flight, such as a pending rocket timer, end here.
    StowWeapons();
    m_jetSki = JetSki::instance();
    m_sensor = CChunkManager::SharedInstance()->chunkSensor();
    m_attackType = type;
    m_currentHeight = m_heightRange.y;
    m_currentChunk = m_sensor->currentChunk();
    if (!m_currentChunk) {
        log::Warning("Helicopter: no chunk found, not spawning");
        return Deinit();
    }
    m_chunkType = m_currentChunk->m_chunkType;
    m_rocketFired = false;
    m_attacked = false;
    if (m_currentChunk->avoidHeliOnThis()) return Deinit();

    // Reads m_currentChunk and m_currentHeight, so both must be set before it.
    PlaceAheadOfRider();
    m_bomb->SetActive(type == eAttackType::AT_DROP_BOMB);
    m_rocket->SetActive(type == eAttackType::AT_ROCKET);
    SetState(HS_DROP_DOWN);
}

void CHeli::PlaceAheadOfRider() {
    const Vec3 rider = m_jetSki->Trans().Position();
    m_midWayPointIndex = m_currentChunk->GetMidWayPointLaneNumber();
    m_lanePoints = *m_currentChunk->GetWayPoints(m_midWayPointIndex);
    const int lastPoint = static_cast<int>(m_lanePoints.size()) - 1;

    // Clamped from 1 so that point - 1 exists; the lane needs at least two points for the range to
    // be valid.
    const int point = std::clamp(m_currentChunk->GetLanePoint(rider), 1, lastPoint);
    const Vec3 from = m_lanePoints[point - 1]->Position();
    const Vec3 direction = Normalized(m_lanePoints[point]->Position() - from);
    // The offset starts at the way point, not at the rider: with the rider 4 past it and
    // m_distanceFromBike at 10, the spawn lies 14 along the lane, 10 ahead of a rider on that
    // line.
    const Vec3 spawn = from + direction * (m_distanceFromBike + glm::distance(from, rider));
    Owner().SetPosition({spawn.x, m_currentHeight, spawn.z});
    Owner().LookAt(rider);
    m_currentLanePoint = std::clamp(m_currentChunk->GetLanePoint(Owner().Position()) + 1, 1, lastPoint);
}

// An exploded rocket is inactive, so its target is left to the pending RemoveRocketTarget, which
// still has the result to report.
void CHeli::Deinit() {
    // A mark that no rocket came for would stay on the water.
    if (m_rocketTargetSpawned && m_rocket->IsActiveSelf()) StowRocket();
    if (m_helicopterAttack) m_helicopterAttack->HeliKilled();
}

void CHeli::StowWeapons() {
    if (!m_helicopterAttack) return;  // it has never flown
    m_bombScropt->Stow();
    StowRocket();
    m_explosion->SetActive(false);
}

void CHeli::OnFrame() {
    if (!m_jetSki) return;
    m_speed = m_jetSki->currentSpeed();
    UpdateState();

    const bool glowing = static_cast<std::int64_t>(Time::Now() * kGlowChangesPerSecond) % 2 == 0;
    m_rocketGlow->SetActive(glowing);
    m_bombGlow->SetActive(glowing);
    // The remainder is taken in double, because a float would lose the small angle once the
    // product grows large.
    m_topRotar->SetLocalRotation(AngleAxis(static_cast<float>(std::fmod(Time::Now() * m_topRotarSpeed, 360)), kUp));

    // Requests made during the update are applied here, once it is done; the last one wins.
    if (m_requestedState != m_state) SetState(m_requestedState);
}

void CHeli::SetState(eHeliStates state) {
    m_stateTime = Time::Now();
    m_state = m_requestedState = state;
    switch (state) {
        case HS_NONE: Owner().SetActive(false); break;
        case HS_DROP_DOWN:
        case HS_LOOKAT_PLAYER: m_currentHeight = m_heightRange.y; break;
        case HS_FOLLOW_BIKE:
            m_waitTime =
                DrawFrom(m_attackType == eAttackType::AT_ROCKET ? m_attackWaitTimeRocket : m_attackWaitTimeBomb);
            if (m_attackType == eAttackType::AT_ROCKET) ShowRocketTarget();
            break;
        case HS_ATTACK:
            Attack();
            m_waitTime = DrawFrom(m_postAttackWaitTime);
            break;
        case HS_GO_UP: break;
    }
}

void CHeli::UpdateState() {
    // Matters only to the states for which SetState draws a new m_waitTime.
    const bool hasWaited = Time::Now() - m_stateTime > m_waitTime;
    switch (m_state) {
        case HS_NONE: break;
        case HS_DROP_DOWN:
            m_currentHeight -= m_dropDownSpeed * Time::Delta();
            if (m_currentHeight < m_heightRange.x) {
                m_currentHeight = m_heightRange.x;
                RequestState(HS_FOLLOW_BIKE);
            }
            MaintainDistance();
            break;
        case HS_FOLLOW_BIKE:
            MaintainDistance();
            // Even with the wait over, the attack is held until AdvanceLanePoint reaches a chunk
            // of another type.
            if (hasWaited && m_chunkType != eChunkType::eChunkType_LtCenterUp) RequestState(HS_ATTACK);
            break;
        case HS_ATTACK:
            MaintainDistance();
            // After a rocket shot the target stays active until it is stowed, so the wait alone
            // ends this state only for a bomb; ExplodeRocket asks for the climb itself.
            if (hasWaited && !m_rocketTarget->IsActiveSelf()) RequestState(HS_GO_UP);
            break;
        case HS_LOOKAT_PLAYER:
            m_currentHeight = m_heightRange.y;
            MaintainDistance();
            break;
        case HS_GO_UP:
            Climb();
            MaintainDistance();
            break;
    }
}

void CHeli::Climb() {
    m_currentHeight += m_goUpSpeed * Time::Delta();
    if (m_currentHeight > m_heightRange.y) {
        m_currentHeight = m_heightRange.y;
        RequestState(HS_NONE);
        Deinit();
    }
    // It left only because of the chunk below, and that is behind it now.
    if (!m_attacked && m_currentChunk && !m_currentChunk->avoidHeliOnThis()) RequestState(HS_DROP_DOWN);
}

void CHeli::MaintainDistance() {
    // AdvanceLanePoint leaves the index equal to the size when no chunk follows; this check keeps
    // the lookup below in range.
    if (m_jetSki->IsPlayerDead() || m_currentLanePoint >= std::ssize(m_lanePoints)) return;
    const Vec3 position = Owner().Position();
    const Vec3 toPoint = ProjectOnPlane(m_lanePoints[m_currentLanePoint]->Position() - position, kUp);
    // At 100 km/h this gives 29 m/s against the rider's 27.8, a gain of about 1.2 m each second.
    const float step = m_speed * kSpeedFactor * Time::Delta();
    const Vec3 next = position + Normalized(toPoint) * step;
    Owner().SetPosition({next.x, m_currentHeight, next.z});
    Face();
    // The distance was measured before the move, so a point within this frame's step counts as
    // reached and the helicopter does not turn back for it.
    if (glm::length(toPoint) <= step) AdvanceLanePoint();
    MoveRocketTarget();
}

void CHeli::Face() {
    Object& self = Owner();
    const Vec3 rider = m_jetSki->Trans().Position();
    if (m_state == HS_ATTACK) {
        const Vec3 away = m_currentChunk->GetWayPoints(kAttackFacingLane)->at(m_currentLanePoint)->Position();
        self.SetRotation(Slerp(self.Rotation(), LookRotation(away), Time::Delta()));
    } else if (m_state == HS_GO_UP) {
        Vec3 angles = self.Euler();
        // Only the yaw is turned while climbing; at 60 frames a second about a twelfth of the
        // remaining angle goes each frame.
        angles.y =
            LerpAngle(angles.y, ToEuler(LookRotation(rider - self.Position())).y, kClimbTurnRate * Time::Delta());
        self.SetEuler(angles);
    } else {
        self.LookAt(rider);
    }
}

void CHeli::AdvanceLanePoint() {
    if (++m_currentLanePoint < std::ssize(m_lanePoints)) return;
    m_currentChunk = m_currentChunk->nextChunk();
    if (!m_currentChunk) return RequestState(HS_GO_UP);
    m_chunkType = m_currentChunk->m_chunkType;
    m_lanePoints = *m_currentChunk->GetWayPoints(m_midWayPointIndex);
    m_currentLanePoint = 0;
    // Climb sends it back down once a later chunk allows it, unless the attack has been made.
    if (m_currentChunk->avoidHeliOnThis()) RequestState(HS_GO_UP);
}

void CHeli::Attack() {
    // Keeps Climb from sending the helicopter down for a second attack.
    m_attacked = true;
    if (m_attackType == eAttackType::AT_ROCKET) return FireRocket();
    m_bombScropt->Drop();
    m_bomb->SetParent(nullptr);
    physics::Body& body = *m_bomb->Get<physics::Body>();
    body.SetKinematic(false);
    // The faster the rider, the faster the fall begins: a speed of 100 gives 20 downwards.
    body.SetVelocity(-kUp * m_jetSki->currentSpeed() * kBombSpeedFactor);
}

}  // namespace wb::game
