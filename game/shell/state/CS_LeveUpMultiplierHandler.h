#pragma once

#include <map>

#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

/// The factor by which objectives grow with the player's level. Each key of its table is the highest level that its
/// factor covers; the last key also covers every level above it.
class CS_LeveUpMultiplierHandler final : public CS_ComponentBaseClass {
public:
    void Init(int inCurrentLevel);

    void UpdateMultiplierForLevel(int inCurrentLevel);
    float GetCurrentLevelUpMultiplier() const { return m_currentLevelUpMultiplier; }

private:
    void Validate(const SaveTable& table) const override { LoadLevelNos(table); }

    static std::map<int, float> LoadLevelNos(const SaveTable& table);

    std::map<int, float> m_levelupMultiplierDict;
    float m_currentLevelUpMultiplier = 1;
};

}  // namespace wb::game
