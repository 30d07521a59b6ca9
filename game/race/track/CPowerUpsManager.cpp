/*
 * Spaces power-ups out along the track with a countdown. OnFrame runs it down, and SpawnPowerUp
 * does nothing until it has elapsed; then it draws a type, takes a pooled copy and hands it to the
 * chunk. Init has to run before the first spawn, because it fills the table of templates by type
 * that both the draw and the lookup read. Reset restarts the countdown and the gem count for a new
 * run but keeps that table.
 */
#include "game/race/track/CPowerUpsManager.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/race/pools/ObjectPoolManager.h"
#include "game/race/track/CChunk.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr int kLevelsPerExtraGem = 5;

const char* NameOf(ePowerUpType type) {
    // An index past the end, a negative one included, is clamped to the last name.
    constexpr std::array kNames{"ePowerUp_CoinMagnet", "ePowerUp_MegaCoin", "ePowerUp_ScoreMultiplier", "ePowerUp_Gem",
                                "ePowerUp_UnKnown"};
    return kNames[std::min(static_cast<std::size_t>(type), kNames.size() - 1)];
}

}  // namespace

WB_REGISTER_COMPONENT(CPowerUp);
WB_REGISTER_COMPONENT(CPowerUpsManager);

void CPowerUp::Configure(Fields& field) {
    field("m_powerUpType", m_powerUpType, {"coinMagnet", "megaCoin", "scoreMultiplier", "gem", "unknown"});
}

void CPowerUpsManager::Configure(Fields& field) {
    field("m_powerupsPrefabsArray", m_powerupsPrefabsArray);
    field("m_maxPrefabCopies", m_maxPrefabCopies);
    field("m_timeDelaySinceLastSpawn", m_timeDelaySinceLastSpawn);
    field("m_powerUpHeightOffset", m_powerUpHeightOffset);
}

void CPowerUpsManager::Init() {
    m_powerupsDict.clear();
    for (const Template& prefab : m_powerupsPrefabsArray) Register(prefab);
    m_initSwapnDelay = m_timeDelaySinceLastSpawn;
    Reset();
}

// The type is read from a copy of the template's own, unseen, so that its pool holds just the copies it is given.
void CPowerUpsManager::Register(const Template& prefab) {
    Object& holder = Object::Create("CPowerUpSample");
    holder.SetActive(false);
    const CPowerUp* powerUp = prefab.Instantiate(&holder).Get<CPowerUp>();
    // The type is copied before the holder is destroyed; after that the pointer is only tested for
    // null.
    const ePowerUpType type = powerUp ? powerUp->m_powerUpType : ePowerUpType::ePowerUp_UnKnown;
    holder.Destroy();
    if (!powerUp) {
        log::Warning("Powerup prefab :  {} 'CPowerUp' Script not attached", prefab.Name());
    } else if (type == ePowerUpType::ePowerUp_UnKnown) {
        log::Warning("Powerup prefab :  {} Unknown powerupType", prefab.Name());
    } else if (m_powerupsDict.emplace(type, prefab).second) {
        ObjectPoolManager::Prewarm(prefab, m_maxPrefabCopies);
    }
}

void CPowerUpsManager::Reset() {
    m_isMaxAllowedGemSpawnInCurrentRun = false;
    m_spawnGemCount = 0;
    m_triggerTime = m_initSwapnDelay;
}

void CPowerUpsManager::OnFrame() {
    if (m_triggerTime > 0) m_triggerTime -= Time::Delta();
}

void CPowerUpsManager::SpawnPowerUp(CChunk& inChunk) {
    if (m_triggerTime > 0) return;
    const ePowerUpType type = DrawType();
    const Object* marker = inChunk.GetPowerupMarker();
    // Without a marker the countdown stays elapsed, so the next chunk is tried at once.
    if (!marker) return;
    if (CPowerUp* powerUp = GetPowerUp(type, marker->Position() + kUp * m_powerUpHeightOffset, marker->Rotation())) {
        inChunk.AddPowerUp(*powerUp);
    }
    m_triggerTime = m_timeDelaySinceLastSpawn;
}

ePowerUpType CPowerUpsManager::DrawType() {
    const int m_totalPowerUps = static_cast<int>(m_powerupsDict.size());
    const int choices = m_isMaxAllowedGemSpawnInCurrentRun ? m_totalPowerUps - 1 : m_totalPowerUps;
    // The drawn number is itself the type, so the registered types must fill the enum from its
    // start without gaps.
    const auto type = static_cast<ePowerUpType>(Random::Shared().Int(0, choices));
    if (type == ePowerUpType::ePowerUp_Gem) {
        const int extraGems = ControlSystem::SharedInstance().GetCurrentLevel() / kLevelsPerExtraGem;
        // Whole division: at level 12 there are 2 extra gems, so the third gem gives 3 > 2 and
        // sets the flag, which shortens the range by one until Reset. Below level 5 the first gem
        // does so.
        m_isMaxAllowedGemSpawnInCurrentRun = ++m_spawnGemCount > extraGems;
    }
    return type;
}

CPowerUp* CPowerUpsManager::GetPowerUp(ePowerUpType inPowerupType, Vec3 inPosition, Quat inRotation) {
    const auto prefab = m_powerupsDict.find(inPowerupType);
    if (prefab == m_powerupsDict.end()) {
        log::Error("GetPowerUp Error! Could not find powerup type {}", NameOf(inPowerupType));
        return nullptr;
    }
    auto* powerUp = ObjectPoolManager::CreatePooled(prefab->second, inPosition, inRotation).Get<CPowerUp>();
    if (!powerUp) log::Error("GetPowerUp Error! Could not find CPowerup script for {}", NameOf(inPowerupType));
    return powerUp;
}

}  // namespace wb::game
