/*
 * Holds speed, acceleration, handling and health for each jet ski and sells the next level of
 * each. An UpgradeType is turned into a key, the key and the jet-ski index lead to one group of
 * the list, and a LevelLadder over that group gives the price and gain of the next level. A
 * purchase changes the list in memory, takes the coins and then raises OnUpgrade; Serialize writes
 * the list out.
 */
#include "game/shell/state/CS_UpgradeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"
#include "game/shell/state/LevelLadder.h"

namespace wb::game {

using namespace ControlSystemConstants;

void CS_UpgradeHandler::Init() {
    m_jetskiList = LoadOwnFile("JetSkiSpecifications2.txt")[kJetSkiSpecifications].AsList();
}

void CS_UpgradeHandler::Validate(const SaveTable& table) const {
    for (const SaveValue& jetSki : RequireJetSkiList(table, kJetSkiSpecifications)) {
        // The same four keys that GetUpgradeStringFromType returns; a new upgrade type has to be
        // added in both places.
        for (const char* key : {kJetSkiSpeed, kJetSkiAcceleration, kJetSkiHandling, kJetSkiHealth}) {
            const SaveTable& group = jetSki[key].AsTable();
            RequireFloats(group, {kJetSkiCurrentValue});
            // The range is a divisor in the percentage below. Only equality is refused, since the
            // maximum may lie under the minimum.
            Require(group[kJetSkiMinValue].ToFloat() != group[kJetSkiMaxValue].ToFloat(), "An upgrade has no range");
            LevelLadder(group).Validate();
        }
    }
}

bool CS_UpgradeHandler::Serialize() {
    return Store(FilePath(), {{kJetSkiSpecifications, m_jetskiList}});
}

bool CS_UpgradeHandler::UpgradeToNextLevel(UpgradeType type, int jetskiIndex) {
    const std::string_view name = GetUpgradeStringFromType(type);
    const LevelLadder ladder(Group(name, jetskiIndex));
    // Tested before the price, because at the top the ladder still reports a cost, that of the
    // last level.
    if (ladder.IsAtTop()) return false;

    ControlSystem& controlSystem = ControlSystem::SharedInstance();
    // Read before the level goes up, so the amount checked and the amount deducted are the same.
    // Both refusals return before anything has been changed.
    const int cost = ladder.NextCost();
    if (!controlSystem.CheckIfAffordable(cost)) return false;

    const float from = GetMinLimitForJetSkiAtIndex(jetskiIndex, type);
    const float to = GetMaxLimitForJetSkiAtIndex(jetskiIndex, type);
    const float boosted = GetCurrentValueForJetSkiAtIndex(jetskiIndex, type) + ladder.NextBoost();
    // std::clamp needs its lower bound first, but a value that improves by falling has its limits
    // the other way round. From 5 down to 2, a current 2.5 with a boost of -1 gives 1.5 and is
    // held at 2.
    const float value = std::clamp(boosted, std::min(from, to), std::max(from, to));
    SetJetSkiParameter(name, kJetSkiCurrentValue, value, jetskiIndex);
    SetJetSkiParameter(name, kJetSkiCurrentLevel, ladder.Owned() + 1, jetskiIndex);

    controlSystem.DeductCoins(cost);
    // Raised last, so listeners find the new value, the new level and the reduced coins in place.
    NotifyAboutUpgrade(type, {{kUpgradeSystemNotificationKey, value}});
    return true;
}

float CS_UpgradeHandler::GetMaxLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return GetJetSkiParameterValue(GetUpgradeStringFromType(type), kJetSkiMaxValue, jetskiIndex);
}

float CS_UpgradeHandler::GetMinLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return GetJetSkiParameterValue(GetUpgradeStringFromType(type), kJetSkiMinValue, jetskiIndex);
}

float CS_UpgradeHandler::GetCurrentValueForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return GetJetSkiParameterValue(GetUpgradeStringFromType(type), kJetSkiCurrentValue, jetskiIndex);
}

float CS_UpgradeHandler::GetCurrentLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return GetJetSkiParameterValue(GetUpgradeStringFromType(type), kJetSkiCurrentLevel, jetskiIndex);
}

int CS_UpgradeHandler::GetNextLevelCostForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return LevelLadder(Group(GetUpgradeStringFromType(type), jetskiIndex)).NextCost();
}

bool CS_UpgradeHandler::IsAtTopLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    return LevelLadder(Group(GetUpgradeStringFromType(type), jetskiIndex)).IsAtTop();
}

int CS_UpgradeHandler::GetNextLevelBoostInPercentForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
    const float boost = LevelLadder(Group(GetUpgradeStringFromType(type), jetskiIndex)).NextBoost();
    const float range = GetMaxLimitForJetSkiAtIndex(jetskiIndex, type) - GetMinLimitForJetSkiAtIndex(jetskiIndex, type);
    // For a falling value boost and range are both negative: -0.6 over -3 is 0.2, so 20 percent.
    // The absolute value also covers signs that differ.
    return text::RoundToInt(std::abs(boost / range) * 100);
}

float CS_UpgradeHandler::GetJetSkiParameterValue(std::string_view upgradeType, std::string_view paramName,
                                                 int jetskiIndex) const {
    return GetJetSkiParameter(upgradeType, paramName, jetskiIndex).ToFloat();
}

const SaveValue& CS_UpgradeHandler::GetJetSkiParameter(std::string_view upgradeType, std::string_view paramName,
                                                       int jetskiIndex) const {
    return Group(upgradeType, jetskiIndex)[paramName];
}

void CS_UpgradeHandler::SetJetSkiParameter(std::string_view upgradeType, std::string_view paramName,
                                           SaveValue paramValue, int jetskiIndex) {
    SaveTable& jetSki = TableAt(m_jetskiList, ControlSystem::ResolveJetSki(jetskiIndex));
    // Writes into the stored group itself, with no clamping and no charge; UpgradeToNextLevel does
    // both around this call.
    jetSki.At(upgradeType).AsTable().Set(paramName, std::move(paramValue));
}

std::string_view CS_UpgradeHandler::GetUpgradeStringFromType(UpgradeType type) {
    // With no default case, compilers can warn when a new enumerator is not handled. The lines
    // after the switch are for values outside the enumerators.
    switch (type) {
        case UpgradeType::kUpgradeSpeed: return kJetSkiSpeed;
        case UpgradeType::kUpgradeAcceleration: return kJetSkiAcceleration;
        case UpgradeType::kUpgradeHandling: return kJetSkiHandling;
        case UpgradeType::kUpgradeHealth: return kJetSkiHealth;
    }
    log::Warning("Invalid upgrade type!!");
    return "Invalid";
}

const SaveTable& CS_UpgradeHandler::Group(std::string_view upgradeType, int jetskiIndex) const {
    // Two lookups: the resolved index picks the jet ski, then the key picks its group. The
    // reference points into m_jetskiList, so it shows later changes.
    return TableAt(m_jetskiList, ControlSystem::ResolveJetSki(jetskiIndex))[upgradeType].AsTable();
}

}  // namespace wb::game
