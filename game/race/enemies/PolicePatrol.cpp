/*
 * Keeps the police boats behind the jet ski in endless mode; in other modes the patrol hides
 * itself and subscribes to no events. After each frame the parent object is placed at a damped
 * distance that depends on speed, nitro and the last stumble, and is then turned with the bike. A
 * stumble brings the patrol close. Once the gap is small enough, one boat or all of them start
 * side moves that take them alongside and, when the stumble is over, home again.
 */
#include "game/race/enemies/PolicePatrol.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/race/enemies/PatrolVehicle.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/race/track/CChunk.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kNitroLead = 2;
constexpr float kHeightAboveSurface = 0.8f;
constexpr float kWidestSideMove = 2;
constexpr float kArrivalDistance = 0.15f;
constexpr int kLeftmostLane = 0;
constexpr int kRightmostLane = 4;

Handle<PolicePatrol> m_instance;

bool IsEndless() {
    return ControlSystem::SharedInstance().Mode() == GameMode::kGameModeEndless;
}

}  // namespace

WB_REGISTER_COMPONENT(PolicePatrol);

void PolicePatrol::Configure(Fields& field) {
    field("m_patrolVehicles", m_patrolVehicles);
    field("m_normalMinDistanceAway", m_normalMinDistanceAway);
    field("m_normalMaxDistanceAway", m_normalMaxDistanceAway);
    field("m_stumblingDistanceAway", m_stumblingDistanceAway);
    field("m_stumbleLastsForSeconds", m_stumbleLastsForSeconds);
    field("m_timeToNormalState", m_timeToNormalState);
    field("m_dampFactor", m_dampFactor);
    field("m_maskLayer", m_maskLayer);
    field("m_randomPatrolOffset", m_randomPatrolOffset);
    field("m_minRandomPatrolSpeed", m_minRandomPatrolSpeed);
    field("m_maxRandomPatrolSpeed", m_maxRandomPatrolSpeed);
    field("m_minRandomPatrolOffsetBy", m_minRandomPatrolOffsetBy);
    field("m_maxRandomPatrolOffsetBy", m_maxRandomPatrolOffsetBy);
    field("m_RandomPatrolHorizontalOffset", m_RandomPatrolHorizontalOffset);
}

PolicePatrol* PolicePatrol::SingleInstance() {
    return IsEndless() ? m_instance.Get() : nullptr;
}

void PolicePatrol::OnCreated() {
    if (!IsEndless()) return HidePolicePatrol(true);
    m_instance = this;
    GameController::OnNewJetskiLoaded.Add(this, &PolicePatrol::OnNewJetskiSelected);
    GameController::OnGameReset.Add(this, &PolicePatrol::ResetComponent);
}

void PolicePatrol::OnNewJetskiSelected(Object& selectedJetski) {
    m_jetski = selectedJetski.Get<JetSki>();
}

void PolicePatrol::OnStumbling() {
    if (!IsEndless()) return;
    m_isAlreadyStumbled = true;
    m_stumbledAtTime = Time::Now();
}

void PolicePatrol::ResetComponent() {
    if (!IsEndless()) return;
    defaultComponentProperties();
    for (Object* boat : m_patrolVehicles) boat->Get<PatrolVehicle>()->ResetComponent();
}

void PolicePatrol::defaultComponentProperties() {
    HidePolicePatrol(false);
    SetEnabled(true);
    ShowAllBoats();
    // The damped distances restart at their normal values, so a chase that ended close does not
    // carry over.
    m_lastFrameMinDistanceUsed = m_normalMinDistanceAway;
    m_lastFrameMaxDistanceUsed = m_normalMaxDistanceAway;
    m_stumbledAtTime = 0;
    m_isAlreadyStumbled = false;
    if (!m_jetski) return;
    // The probe sets the height that the move below writes.
    ProbeHeight();
    // A factor of 1 starts the patrol at the far end, and false leaves the boats shown whatever
    // the lane.
    MovePatrollingParent(1, m_normalMinDistanceAway, m_normalMaxDistanceAway, false);
}

void PolicePatrol::HidePolicePatrol(bool isHidden) {
    Owner().SetActive(!isHidden && IsEndless());
}

void PolicePatrol::HidePoliceNearWall() {
    const CChunk* chunk = m_jetski ? m_jetski->GetCurrentChunk() : nullptr;
    if (!chunk) return;
    const int lane = chunk->GetNearestLane(m_jetski->Trans().Position());
    // Boat 0 gives way in the leftmost lane and boat 1 in the rightmost, so the list's order
    // matters and it must hold at least two.
    if (lane == kLeftmostLane) m_patrolVehicles.at(0)->SetActive(false);
    if (lane == kRightmostLane) m_patrolVehicles.at(1)->SetActive(false);
}

void PolicePatrol::ShowAllBoats() {
    for (Object* boat : m_patrolVehicles) boat->SetActive(true);
}

void PolicePatrol::ProbeHeight() {
    if (!m_jetski) return;
    const Object& bike = m_jetski->Trans();
    // Without a hit the last height stays in use. A surface at 2 puts the boats at 2.8.
    if (const auto hit = physics::CastRay(bike.Position(), -bike.Up(), physics::kUnlimited, m_maskLayer)) {
        m_aboveGroundBy = hit->point.y + kHeightAboveSurface;
    }
}

void PolicePatrol::OnAfterFrame() {
    if (!m_jetski) return;
    KeepDistance();
    const Object& bike = m_jetski->Trans();
    Owner().SetForward(bike.Forward());
    const Vec3 angles = bike.Euler();
    for (Object* boat : m_patrolVehicles) boat->SetLocalEuler({angles.x, 0, angles.z});
    // Runs last because the side moves' targets are worked out from the parent's pose, which must
    // be this frame's.
    RunSideMoves();
}

void PolicePatrol::KeepDistance() {
    const float topSpeed = m_jetski->GetTopSpeed() * kTopSpeedToMetresPerSecond;
    const float speedFactor = InverseLerp(0, topSpeed, m_jetski->Rigidbody().Speed());
    // Nitro takes precedence over a stumble, but the time since the stumble runs on, so it may be
    // over when the boost ends.
    if (m_jetski->IsApplyingNitroBoost()) {
        return MovePatrollingParent(speedFactor, m_normalMinDistanceAway + kNitroLead,
                                    m_normalMaxDistanceAway + kNitroLead, true);
    }

    const auto sinceHit = static_cast<float>(Time::Now() - m_stumbledAtTime);
    if (sinceHit > m_stumbleLastsForSeconds) m_isAlreadyStumbled = false;
    if (!m_isAlreadyStumbled) {
        return MovePatrollingParent(speedFactor, m_normalMinDistanceAway, m_normalMaxDistanceAway, true);
    }

    // With 5 seconds of stumble and 2 to return, the drop back starts at 3; at 4 the factor is
    // 0.5, halfway from the stumbling distance to the normal minimum.
    const float droppingBackFor = sinceHit - (m_stumbleLastsForSeconds - m_timeToNormalState);
    if (droppingBackFor > 0) {
        return MovePatrollingParent(droppingBackFor / m_timeToNormalState, m_stumblingDistanceAway,
                                    m_normalMinDistanceAway, true);
    }

    MovePatrollingParent(0, m_stumblingDistanceAway, m_stumblingDistanceAway, true);
    const float gap = glm::distance(Owner().Position(), m_jetski->Trans().Position());
    // Damping needs some frames to bring the patrol close, so the moves wait for the actual gap.
    // The check for an empty list keeps a second set from starting on top of the first.
    if (gap < m_stumblingDistanceAway + m_randomPatrolOffset && m_randomPatrolAnims.empty()) StartRandomPatrol();
}

void PolicePatrol::MovePatrollingParent(float bikesSpeedFactor, float useMinDistance, float useMaxDistance,
                                        bool checkSideWallProximity) {
    const float damping = Time::Delta() * m_dampFactor;
    // Both ends are damped, not only the result, so switching to another pair gives no jump: with
    // a damping of 0.1, going from 6 to 3 yields 5.7 in the first frame.
    m_lastFrameMinDistanceUsed = Lerp(m_lastFrameMinDistanceUsed, useMinDistance, damping);
    m_lastFrameMaxDistanceUsed = Lerp(m_lastFrameMaxDistanceUsed, useMaxDistance, damping);
    const float distance = Lerp(m_lastFrameMinDistanceUsed, m_lastFrameMaxDistanceUsed, bikesSpeedFactor);
    // Only a patrol closer than the normal minimum gives way to a wall; farther back, hidden boats
    // return.
    if (checkSideWallProximity) distance < m_normalMinDistanceAway ? HidePoliceNearWall() : ShowAllBoats();

    const Vec3 behind = m_jetski->Trans().Position() - m_jetski->Trans().Forward() * distance;
    // The height is the probed one, so a jump of the bike does not by itself lift the boats.
    Owner().SetPosition({behind.x, m_aboveGroundBy, behind.z});
}

void PolicePatrol::StartRandomPatrol() {
    Random& random = Random::Shared();
    const auto start = [&](Object& boat) {
        // Recorded while the boat is still in its place, because MoveHome steers back to this
        // local position.
        m_randomPatrolAnims.push_back({
            .m_objTransform = boat,
            .m_speed = random.Float(m_minRandomPatrolSpeed, m_maxRandomPatrolSpeed),
            .m_targetOffset = random.Float(m_minRandomPatrolOffsetBy, m_maxRandomPatrolOffsetBy),
            .m_actualLocalPos = boat.LocalPosition(),
            .m_targetHorizontalOffset = random.Float(-m_RandomPatrolHorizontalOffset, m_RandomPatrolHorizontalOffset),
        });
    };
    if (random.Float() <= 0.5f) return start(*m_patrolVehicles[random.Int(0, std::ssize(m_patrolVehicles))]);
    for (Object* boat : m_patrolVehicles) start(*boat);
}

void PolicePatrol::RunSideMoves() {
    for (auto move = m_randomPatrolAnims.begin(); move != m_randomPatrolAnims.end();) {
        bool isOver = false;
        // A boat that has reached its target holds there until the stumble is over; one still on
        // its way finishes that leg first.
        if (!move->m_reachedTarget) {
            MoveAlongside(*move);
        } else if (!m_isAlreadyStumbled) {
            isOver = MoveHome(*move);
        }
        move = isOver ? m_randomPatrolAnims.erase(move) : move + 1;
    }
}

void PolicePatrol::MoveAlongside(PatrolVehicleAnimProperties& move) {
    Object& boat = *move.m_objTransform;
    // The limit is 2 to either side: a local x of 1.5 plus an offset of 1 gives 2, not 2.5.
    const float lateral =
        std::clamp(move.m_actualLocalPos.x + move.m_targetHorizontalOffset, -kWidestSideMove, kWidestSideMove);
    const Vec3 target = Owner().PointToWorld({lateral, 0, move.m_targetOffset});
    const float height = boat.Position().y;
    Vec3 next = MoveTowards(boat.Position(), target, move.m_speed * Time::Delta());
    next.y = height;
    move.setReachedTarget(glm::distance(next, target) < kArrivalDistance);
    boat.SetPosition(move.m_reachedTarget ? Vec3(target.x, height, target.z) : next);
    SetShakingPatrolVehicle(boat, move.m_reachedTarget);
}

bool PolicePatrol::MoveHome(const PatrolVehicleAnimProperties& move) {
    Object& boat = *move.m_objTransform;
    const Vec3 home = Owner().PointToWorld({move.m_actualLocalPos.x, 0, move.m_actualLocalPos.z});
    const Vec3 next = MoveTowards(boat.Position(), home, move.m_speed * Time::Delta());
    const bool isHome = glm::distance(next, home) < kArrivalDistance;
    // The last stretch is snapped, so a leftover of almost 0.15 is not saved as home by the next
    // move.
    boat.SetPosition(isHome ? home : next);
    SetShakingPatrolVehicle(boat, isHome);
    return isHome;
}

// PatrolVehicle writes the local x every frame while it rocks, which would undo the sideways part
// of a step.
void PolicePatrol::SetShakingPatrolVehicle(const Object& patrolVehicle, bool isShaking) {
    if (auto* vehicle = patrolVehicle.Get<PatrolVehicle>()) vehicle->m_isShaking = isShaking;
}

}  // namespace wb::game
