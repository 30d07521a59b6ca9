/*
 * Gates helicopter flights: a trigger outside checkpoint mode waits a second, and only then do the
 * cool-down, a flight in progress and the avoid flag decide whether Init is called with a random
 * attack.
 */
#include "game/race/enemies/HelicopterAttack.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/race/enemies/CHeli.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kTimerUnitsPerSecond = 10;
constexpr float kTriggerDelaySeconds = 1;

}  // namespace

WB_REGISTER_COMPONENT(HelicopterAttack);

void HelicopterAttack::Configure(Fields& field) {
    field("m_spawnTimeDelaySinceLastSpawn", m_spawnTimeDelaySinceLastSpawn);
    field("m_intialspawnTimeDelay", m_intialspawnTimeDelay);
    field("m_helicopter", m_helicopter);
}

void HelicopterAttack::OnCreated() {
    if (!m_helicopter) m_helicopter = Object::FindByName("Helicopter");
    m_helicopter->SetActive(false);
    m_triggerTime = m_intialspawnTimeDelay;
    m_heli = m_helicopter->Get<CHeli>();
}

void HelicopterAttack::OnFrame() {
    if (m_triggerTime > 0) m_triggerTime -= kTimerUnitsPerSecond * Time::Delta();
}

void HelicopterAttack::TriggerHeli() {
    if (ControlSystem::SharedInstance().Mode() == GameMode::kGameModeCheckPoint) return;
    CallLater("TriggerDelay", kTriggerDelaySeconds, [this] { TriggerDelay(); });
}

void HelicopterAttack::TriggerDelay() {
    if (m_triggerTime > 0 || IsLive()) return;
    // Restarted before the avoid check, so a trigger refused there still costs the full wait; the
    // default of 30 lasts 3 seconds.
    m_triggerTime = m_spawnTimeDelaySinceLastSpawn;
    if (m_isInAvoidSpace) return;
    // Shown before Init, which may hide it again through HeliKilled when the chunk is unsuitable.
    m_helicopter->SetActive(true);
    const int type = Random::Shared().Int(0, static_cast<int>(eAttackType::AT_COUNT));
    m_heli->Init(static_cast<eAttackType>(type), *this);
}

void HelicopterAttack::KillHelicopter() {
    // Deinit alone would leave a dropped bomb in the world.
    m_heli->StowWeapons();
    m_heli->Deinit();
    m_isInAvoidSpace = false;
}

}  // namespace wb::game
