/*
 * Handles the rocket's part of a flight. The target is detached from the helicopter and eased
 * toward a point ahead of the rider. Once fired, the rocket hangs under the target and closes in
 * on it, driven by the same MoveRocketTarget call. The impact may kill the rider, and the target
 * stays active until a timer reports the outcome and stows both.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/enemies/Bomb.h"
#include "game/race/enemies/CHeli.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/ChunkSensor.h"

namespace wb::game {
namespace {

constexpr int kLaneCount = 5;
constexpr float kTargetHeight = -2.6f;
constexpr float kTargetFollowRate = 5;
constexpr float kImpactDistance = 1;

/// Hides its object when something hits it: a solid collider that touches it, or one that enters its trigger.
class RocketTriggerCatcher : public Component, public physics::ContactListener {
    void OnContactBegan(const physics::Contact&) override { Owner().SetActive(false); }
    void OnTriggerEntered(physics::Collider&) override { Owner().SetActive(false); }
};

WB_REGISTER_COMPONENT(RocketTriggerCatcher);

void ShowMark(const Object& target, bool show) {
    target.Find("Mark")->Get<render::MeshRenderer>()->SetEnabled(show);
}

}  // namespace

void CHeli::ShowRocketTarget() {
    m_rocketTargetSpawned = false;
    m_rocketTarget->SetActive(true);
    ShowMark(*m_rocketTarget, true);
    m_rocketTargetLaneChangeWait = DrawFrom(m_rockectTargetLaneChangeInterval);
    m_rocketLane = Random::Shared().Int(0, kLaneCount);
    MoveRocketTarget();
}

std::optional<Vec3> CHeli::AimPoint() const {
    CChunk* chunk = m_sensor->currentChunk();
    const float distance = chunk ? chunk->GetDistanceToPoint(m_jetSki->Trans().Position(), m_rocketLane) : 0;
    // A distance of 0, like a zero vector below, is taken as no answer.
    if (distance == 0) return std::nullopt;
    // The distance is measured along the rocket's lane, but the point comes from the middle one:
    // 35 covered and an m_RocketDistance of 10 ask for 45 along it.
    const Vec3 point = chunk->GetChunkPointAtDistance(distance + m_RocketDistance, m_midWayPointIndex).position;
    return point == Vec3() ? std::nullopt : std::optional(point);
}

void CHeli::MoveRocketTarget() {
    Object& target = *m_rocketTarget;
    if (!target.IsActiveSelf()) return;
    const std::optional<Vec3> aim = AimPoint();
    // With no aim the target carries on by the last gap; a gap of 2 eased at rate 5 moves it about
    // 10 a second.
    const Vec3 point = aim.value_or(target.Position() + m_rocketTragetPreviousDir);

    m_rocketTargetLaneChangeWait -= Time::Delta();
    if (m_rocketTargetLaneChangeWait <= 0) {
        if (!m_rocketFired) m_rocketLane = Random::Shared().Int(0, kLaneCount);
        m_rocketTargetLaneChangeWait = DrawFrom(m_rockectTargetLaneChangeInterval);
    }
    // The first placement jumps straight to the point; otherwise the mark would glide over from
    // the helicopter.
    if (!m_rocketTargetSpawned) {
        target.SetParent(nullptr);
        target.SetPosition(point);
        m_rocketTargetSpawned = true;
    }
    if (aim) m_rocketTragetPreviousDir = point - target.Position();

    const Vec3 next = Lerp(target.Position(), point, kTargetFollowRate * Time::Delta());
    target.SetPose({next.x, kTargetHeight, next.z}, Quat());
    if (m_rocketFired) UpdateRocket();
}

void CHeli::FireRocket() {
    m_rocketFired = true;
    // From here the rocket's local position is its offset from the target, so shrinking that to
    // zero makes it hit even while the target moves.
    m_rocket->SetParent(m_rocketTarget);
    m_rocketFire->SetActive(true);
}

void CHeli::UpdateRocket() {
    if (!m_rocket->IsActiveSelf()) return;
    const Vec3 offset = m_rocket->LocalPosition();
    m_rocket->SetLocalRotation(LookRotation(-offset));
    m_rocket->SetLocalPosition(MoveTowards(offset, Vec3(), m_rocketSpeed * Time::Delta()));
    if (glm::length(m_rocket->LocalPosition()) < kImpactDistance) ExplodeRocket();
}

void CHeli::ExplodeRocket() {
    const Vec3 impact = m_rocketTarget->Position();
    m_rocket->SetActive(false);
    ShowMark(*m_rocketTarget, false);
    m_explosion->SetPosition(impact);
    PlayExplosion(*m_explosion);
    const bool isInReach = glm::distance(m_jetSki->Trans().Position(), impact) < m_rocketExplosionDistance;
    // A rider under nitro goes unharmed, and with the flag left false the rocket counts as
    // survived.
    if (isInReach && !m_jetSki->IsApplyingNitroBoost()) {
        m_hasRocketKilledPlayer = true;
        m_jetSki->Kill();
    }
    // The target is still active after the impact, so the attack state would not end by its wait.
    RequestState(eHeliStates::HS_GO_UP);
    CallLater("RemoveRocketTarget", kWeaponRemovalSeconds, [this] { RemoveRocketTarget(); });
}

void CHeli::RemoveRocketTarget() {
    // Must come before StowRocket, which clears the flag.
    if (!m_hasRocketKilledPlayer) ReportSurvival(ActionType::kActionTypeSurviveRocket);
    StowRocket();
    Owner().SetLocalRotation(Quat());
    Owner().SetPosition(Vec3());
    RequestState(eHeliStates::HS_GO_UP);
}

void CHeli::StowRocket() {
    // A rocket stowed early must not report a survival later.
    CancelCall("RemoveRocketTarget");
    m_rocketTarget->SetActive(false);
    m_rocketTarget->SetParent(&Owner());
    m_rocketTargetSpawned = false;
    m_rocketFire->SetActive(false);
    m_rocket->SetParent(m_rocketParentTrans);
    m_rocket->SetLocalPosition(m_rocketInitLocalPos);
    m_rocket->SetLocalRotation(m_rocketInitLocalRot);
    m_hasRocketKilledPlayer = false;
}

}  // namespace wb::game
