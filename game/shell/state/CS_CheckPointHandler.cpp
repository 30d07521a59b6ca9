/*
 * Times one check-point run and turns the result into stars, a best time and an unlocked level.
 * OnSessionStart clears the run, then each Scheduler tick adds time and distance until the state
 * leaves "in progress", and the event goes out either way. Limits and records live in one table,
 * reached through the chosen level index, so SetCheckPointLevel decides which entry is both judged
 * and updated. Records change in memory and reach the disk with Serialize.
 */
#include "game/shell/state/CS_CheckPointHandler.h"

#include "engine/log/Log.h"

namespace wb::game {

using namespace ControlSystemConstants;

void CS_CheckPointHandler::Init() {
    m_checkPointSystem = LoadOwnFile("CheckPointSystem2.txt");
}

// An empty level list is refused too, since no index can be both at least 0 and below 0. Later
// reads by index rely on this check.
void CS_CheckPointHandler::Validate(const SaveTable& table) const {
    const SaveList& levels = table[kCheckPoints].AsList();
    const int unlocked = table[kCheckPointUnlockedLevel].ToInt();
    Require(unlocked >= 0 && unlocked < std::ssize(levels), "The unlocked level does not exist");
    for (const SaveValue& level : levels) {
        level[kCheckPointTitle].ToText();
        RequireInts(level.AsTable(), {kCheckPointDistance, kCheckPointTimeHigh, kCheckPointTimeMedium,
                                      kCheckPointTimeLow, kCheckPointStars, kCheckPointTimeTaken});
    }
}

void CS_CheckPointHandler::OnSessionStart() {
    m_currentCheckPointTime = 0;
    m_currentCheckPointDistance = 0;
    m_currentCheckPointState = CheckPointState::kCheckPointInProgress;
    m_currentStarsEarned = 0;
}

void CS_CheckPointHandler::Scheduler(float displacedAmount, float deltaTime) {
    if (m_currentCheckPointState == CheckPointState::kCheckPointInProgress) {
        m_currentCheckPointTime += deltaTime;
        m_currentCheckPointDistance += displacedAmount;
        UpdateCurrentCheckPointState();
    }
    Notify();
}

// Time is tested first, so a tick that passes both the limit and the distance is a failure.
// Finishing at exactly the limit still succeeds. After the last level the index passed to
// UnlockLevel does not exist and is ignored there.
void CS_CheckPointHandler::UpdateCurrentCheckPointState() {
    if (m_currentCheckPointTime > GetCurrentCheckPointMaxTime()) {
        m_currentCheckPointState = CheckPointState::kCheckPointFail;
    } else if (m_currentCheckPointDistance >= GetCurrentCheckPointTargetDistance()) {
        m_currentCheckPointState = CheckPointState::kCheckPointSuccess;
        UpdateStarsEarned();
        UpdateTimeTaken();
        UnlockLevel(m_checkPointLevelIndex + 1);
    }
}

// With a low time of 40 and a medium time of 50, a run of 45 seconds earns 2 stars. The stored
// stars are only ever raised, so a worse repeat keeps the old record while the run still reports
// its own stars.
void CS_CheckPointHandler::UpdateStarsEarned() {
    if (m_currentCheckPointTime <= GetCurrentCheckPointValue(kCheckPointTimeLow)) {
        m_currentStarsEarned = 3;
    } else if (m_currentCheckPointTime <= GetCurrentCheckPointValue(kCheckPointTimeMedium)) {
        m_currentStarsEarned = 2;
    } else {
        m_currentStarsEarned = 1;
    }
    if (GetCurrentCheckPointValue(kCheckPointStars) < static_cast<float>(m_currentStarsEarned)) {
        SetCurrentCheckPointValue(kCheckPointStars, m_currentStarsEarned);
    }
}

void CS_CheckPointHandler::UpdateTimeTaken() {
    if (m_currentCheckPointTime < GetCurrentCheckPointValue(kCheckPointTimeTaken)) {
        SetCurrentCheckPointValue(kCheckPointTimeTaken, m_currentCheckPointTime);
    }
}

void CS_CheckPointHandler::Notify() const {
    // Both times are cut to whole seconds before subtracting: with a limit of 60 and 12.7 seconds
    // gone this gives 60 - 12 = 48, not 47.
    const int remaining = static_cast<int>(GetCurrentCheckPointMaxTime()) - static_cast<int>(m_currentCheckPointTime);
    OnCheckPointSystemUpdate.Raise({{kCheckPointDistanceCovered, m_currentCheckPointDistance},
                                    {kCheckPointRemainingTime, remaining},
                                    {kCheckPointState, m_currentCheckPointState}});
}

const SaveList& CS_CheckPointHandler::CheckPointChallenges() const {
    return m_checkPointSystem[kCheckPoints].AsList();
}

int CS_CheckPointHandler::GetUnlockedLevel() const {
    return m_checkPointSystem[kCheckPointUnlockedLevel].ToInt();
}

// Progress only moves forward: replaying level 1 when 4 is unlocked leaves 4 in place.
void CS_CheckPointHandler::UnlockLevel(int level) {
    if (GetUnlockedLevel() < level && level < GetCheckPointsLevelCount()) {
        m_checkPointSystem.Set(kCheckPointUnlockedLevel, level);
    }
}

// A refused index leaves the earlier choice standing. OnSessionStart does not touch the index, so
// a choice holds over several runs.
void CS_CheckPointHandler::SetCheckPointLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex > GetUnlockedLevel()) return log::Error("Invalid Check Point level!");
    m_checkPointLevelIndex = levelIndex;
}

float CS_CheckPointHandler::GetCurrentCheckPointTargetDistance() const {
    return GetCurrentCheckPointValue(kCheckPointDistance);
}

float CS_CheckPointHandler::GetCurrentCheckPointMaxTime() const {
    return GetCurrentCheckPointValue(kCheckPointTimeHigh);
}

float CS_CheckPointHandler::GetCurrentCheckPointValue(std::string_view paramName) const {
    return TableAt(CheckPointChallenges(), m_checkPointLevelIndex)[paramName].ToFloat();
}

void CS_CheckPointHandler::SetCurrentCheckPointValue(std::string_view param, SaveValue val) {
    TableAt(m_checkPointSystem.At(kCheckPoints).AsList(), m_checkPointLevelIndex).Set(param, std::move(val));
}

}  // namespace wb::game
