/*
 * Keeps the nitro tank, counted in seconds of boost, next to the saved nitro entry of each jet
 * ski. A session start fills the tank, the scheduler tops it up through FillNitro, and UseNitro
 * starts the Boost routine that drains it. The active flag keeps the two apart, so the tank does
 * not refill during a boost. Upgrades change the list in memory, and Serialize writes that list
 * out.
 */
#include "game/shell/state/CS_PowerupHandler.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"
#include "game/shell/state/LevelLadder.h"

namespace wb::game {

using namespace ControlSystemConstants;

void CS_PowerupHandler::Init() {
    m_powerupList = LoadOwnFile("PowerupList2.txt")[kPowerups].AsList();
}

void CS_PowerupHandler::Validate(const SaveTable& table) const {
    for (const SaveValue& entry : RequireJetSkiList(table, kPowerups)) {
        RequireFloats(entry.AsTable(), {kPowerupDuration, kPowerupBoostFactor});
        // FillNitro divides by the fill time, so zero must not get through.
        Require(entry[kPowerupFillTime].ToFloat() > 0, "The nitro has no fill time");
        // The distance between the two limits is the divisor in GetNextLevelNitroBoostInPercent.
        Require(entry[kPowerupMinDuration].ToFloat() != entry[kPowerupMaxDuration].ToFloat(), "The nitro has no range");
        LevelLadder(entry.AsTable()).Validate();
    }
}

bool CS_PowerupHandler::Serialize() {
    return Store(FilePath(), {{kPowerups, m_powerupList}});
}

void CS_PowerupHandler::OnSessionStart() {
    // A race that is restarted without having finished may still have its boost running.
    StopAllRoutines();
    // A stopped Boost never reaches its own last line, so the flag is cleared here. Left set, it
    // would block both UseNitro and FillNitro for the whole race.
    m_isNitroActive = false;
    m_powerupStrengthToUse = GetNitroFullStrength();
    NotifyAboutNitro(PowerupState::kPowerupUpdated);
}

void CS_PowerupHandler::FillNitro(float deltaTime) {
    const float full = GetNitroFullStrength();
    // The limit is tested before the step is added, so the last step can end a little above full.
    if (m_isNitroActive || m_powerupStrengthToUse >= full) return;
    // Scaling by the full strength makes an empty tank take the fill time whatever its size. With
    // 6 seconds full, a fill time of 30 and a step of 0.5, each call adds 0.1, and 60 calls fill
    // it.
    m_powerupStrengthToUse += full * (deltaTime / GetPowerupParameterValue(kPowerupFillTime, kSelectedJetSki));
    NotifyAboutNitro(PowerupState::kPowerupUpdated);
}

void CS_PowerupHandler::UseNitro() {
    if (!m_isNitroActive) StartRoutine(Boost());
}

Routine CS_PowerupHandler::Boost() {
    // Reported ahead of the loop, so a boost counts once however long it lasts.
    ControlSystem::SharedInstance().CheckObjectiveWithIntTarget(ActionType::kActionTypeUsePowerup,
                                                                CS_ObjectivesHandler::kObjectiveSubjectNitro, 1, -1);
    m_isNitroActive = true;
    NotifyAboutNitro(PowerupState::kPowerupStarted);
    // The tank loses one unit per second of frame time: 3 seconds at 0.5 per frame last six
    // frames. If it is already empty, the finish follows the start with no update between.
    while (m_powerupStrengthToUse > 0) {
        m_powerupStrengthToUse -= Time::Delta();
        NotifyAboutNitro(PowerupState::kPowerupUpdated);
        // Without this wait the loop would empty the tank within a single frame.
        co_await NextFrame();
    }
    NotifyAboutNitro(PowerupState::kPowerupFinished);
    // Cleared after the notification, so a listener called by it still sees the nitro as active.
    m_isNitroActive = false;
}

int CS_PowerupHandler::GetNitroLevel() const {
    return LevelLadder(Entry(kSelectedJetSki)).Owned();
}

float CS_PowerupHandler::GetNitroBoostFactor() const {
    return GetPowerupParameterValue(kPowerupBoostFactor, kSelectedJetSki);
}

float CS_PowerupHandler::GetNitroFullStrengthForJetSkiAtIndex(int index) const {
    return GetPowerupParameterValue(kPowerupDuration, index);
}

float CS_PowerupHandler::GetNitroMinDurationForJetSkiAtIndex(int index) const {
    return GetPowerupParameterValue(kPowerupMinDuration, index);
}

float CS_PowerupHandler::GetNitroMaxDurationForJetSkiAtIndex(int index) const {
    return GetPowerupParameterValue(kPowerupMaxDuration, index);
}

float CS_PowerupHandler::GetNitroLevelForJetSkiAtIndex(int index) const {
    return GetPowerupParameterValue(kPowerupCurrentLevel, index);
}

int CS_PowerupHandler::GetNextLevelNitroCost(int jetskiIndex) const {
    return LevelLadder(Entry(jetskiIndex)).NextCost();
}

bool CS_PowerupHandler::IsNitroAtTopLevel(int jetskiIndex) const {
    return LevelLadder(Entry(jetskiIndex)).IsAtTop();
}

int CS_PowerupHandler::GetNextLevelNitroBoostInPercent(int jetskiIndex) const {
    const float range =
        GetNitroMaxDurationForJetSkiAtIndex(jetskiIndex) - GetNitroMinDurationForJetSkiAtIndex(jetskiIndex);
    // The gain as a share of the whole range: with limits 4 and 12, a boost of 2 gives 2 / 8, so
    // 25.
    return text::RoundToInt(LevelLadder(Entry(jetskiIndex)).NextBoost() / range * 100);
}

bool CS_PowerupHandler::UpgradeNitroToNextLevel(int jetskiIndex) {
    const LevelLadder ladder(Entry(jetskiIndex));
    if (ladder.IsAtTop()) return false;
    // Worked out before the level is written, so the gain is that of the level being bought. A
    // duration of 5 with a boost of 1.5 becomes 6.5. The tank of a running race is not touched.
    const float duration = GetNitroFullStrengthForJetSkiAtIndex(jetskiIndex) + ladder.NextBoost();
    SetPowerupParameter(kPowerupCurrentLevel, static_cast<float>(ladder.Owned() + 1), jetskiIndex);
    SetPowerupParameter(kPowerupDuration, duration, jetskiIndex);
    return true;
}

float CS_PowerupHandler::GetPowerupParameterValue(std::string_view paramName, int jetskiIndex) const {
    return GetPowerupParameterValueAsObject(paramName, jetskiIndex).ToFloat();
}

const SaveValue& CS_PowerupHandler::GetPowerupParameterValueAsObject(std::string_view paramName,
                                                                     int jetskiIndex) const {
    return Entry(jetskiIndex)[paramName];
}

void CS_PowerupHandler::SetPowerupParameter(std::string_view paramName, float paramValue, int jetskiIndex) {
    TableAt(m_powerupList, ControlSystem::ResolveJetSki(jetskiIndex)).Set(paramName, paramValue);
}

// Resolves the index first, so the getters accept kSelectedJetSki too. The result refers into
// m_powerupList and is not a copy.
const SaveTable& CS_PowerupHandler::Entry(int jetskiIndex) const {
    return TableAt(m_powerupList, ControlSystem::ResolveJetSki(jetskiIndex));
}

}  // namespace wb::game
