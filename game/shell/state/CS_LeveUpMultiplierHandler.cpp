/*
 * Turns the table's text keys into numbers, so that the map orders them by value, and picks the
 * factor for a level from it.
 */
#include "game/shell/state/CS_LeveUpMultiplierHandler.h"

namespace wb::game {

void CS_LeveUpMultiplierHandler::Init(int inCurrentLevel) {
    m_levelupMultiplierDict = LoadLevelNos(LoadOwnFile("LevelupMultiplier2.txt"));
    UpdateMultiplierForLevel(inCurrentLevel);
}

std::map<int, float> CS_LeveUpMultiplierHandler::LoadLevelNos(const SaveTable& table) {
    std::map<int, float> byLevel;
    for (const auto& [level, multiplier] : table.Entries()) {
        byLevel[SaveValue::Parse(level).AsInt()] = multiplier.ToFloat();
    }
    return byLevel;
}

// With keys 5 and 10, level 5 takes the first factor and level 7 the second. Level 11 and negative
// levels take the last.
void CS_LeveUpMultiplierHandler::UpdateMultiplierForLevel(int inCurrentLevel) {
    if (m_levelupMultiplierDict.empty()) return;
    const auto covering = m_levelupMultiplierDict.lower_bound(inCurrentLevel);
    const bool isCovered = inCurrentLevel >= 0 && covering != m_levelupMultiplierDict.end();
    m_currentLevelUpMultiplier = isCovered ? covering->second : m_levelupMultiplierDict.rbegin()->second;
}

}  // namespace wb::game
