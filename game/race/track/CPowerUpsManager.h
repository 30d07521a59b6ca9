#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb::game {

class CChunk;

enum class ePowerUpType {
    ePowerUp_CoinMagnet,
    ePowerUp_MegaCoin,
    ePowerUp_ScoreMultiplier,
    ePowerUp_Gem,  ///< the last real one, so that a draw can leave it out
    ePowerUp_UnKnown,
};

class CPowerUp : public Component {
public:
    /// Shows it again after it was collected.
    void Reset() { Owner().SetActive(true); }

    void Configure(Fields& field) override;

    ePowerUpType m_powerUpType = ePowerUpType::ePowerUp_UnKnown;
};

/// Puts a power-up on a new chunk every so often. The gems of one run are capped by the player's level.
class CPowerUpsManager : public Component {
public:
    void Init();

    /// For a new run.
    void Reset();
    void SpawnPowerUp(CChunk& inChunk);

    /// A pooled copy; null for a type without a template.
    CPowerUp* GetPowerUp(ePowerUpType inPowerupType, Vec3 inPosition, Quat inRotation);

    void Configure(Fields& field) override;

private:
    void OnFrame() override;
    void Register(const Template& prefab);
    ePowerUpType DrawType();

    std::vector<Template> m_powerupsPrefabsArray;
    int m_maxPrefabCopies = 0;
    float m_timeDelaySinceLastSpawn = 30;  // s
    float m_powerUpHeightOffset = 0.5f;

    std::map<ePowerUpType, Template> m_powerupsDict;
    float m_initSwapnDelay = 30;  // s before the first one of a run
    float m_triggerTime = 0;      // s until the next one may be placed
    int m_spawnGemCount = 0;
    bool m_isMaxAllowedGemSpawnInCurrentRun = false;
};

}  // namespace wb::game
