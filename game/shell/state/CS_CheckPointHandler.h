#pragma once

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using CheckPointSystemNotification = Event<const SaveTable&>;

/// The check-point mode: levels of a distance to cover within a time, for one to three stars.
class CS_CheckPointHandler final : public CS_ComponentBaseClass {
public:
    /// With every tick, also after the level has ended. The table holds "DistanceCovered", "RemainingTime" (whole
    /// seconds) and "CheckPointState" (read it with `AsEnum<CheckPointState>()`).
    static inline CheckPointSystemNotification OnCheckPointSystemUpdate;

    void Init();
    bool Serialize() override { return Store(FilePath(), m_checkPointSystem); }
    void OnSessionStart() override;
    void Scheduler(float displacedAmount, float deltaTime) override;

    /// The levels in order, each with "Title", "Distance", "TimeHigh", "TimeMedium", "TimeLow", "Stars" and
    /// "TimeTaken".
    const SaveList& CheckPointChallenges() const;
    int GetCheckPointsLevelCount() const { return static_cast<int>(CheckPointChallenges().size()); }

    /// The highest index that may be chosen.
    int GetUnlockedLevel() const;
    void UnlockLevel(int level);

    /// A locked level is refused with a logged error.
    void SetCheckPointLevel(int levelIndex);
    int GetCheckPointLevel() const { return m_checkPointLevelIndex; }

    float GetCurrentCheckPointTargetDistance() const;
    float GetCurrentCheckPointMaxTime() const;
    float GetCurrentCheckPointValue(std::string_view paramName) const;
    void SetCurrentCheckPointValue(std::string_view param, SaveValue val);

    float GetCurrentCheckPointTime() const { return m_currentCheckPointTime; }
    int GetCurrentCheckPointStarsEarned() const { return m_currentStarsEarned; }
    CheckPointState GetCurrentCheckpointStatus() const { return m_currentCheckPointState; }

private:
    void Validate(const SaveTable& table) const override;

    void UpdateCurrentCheckPointState();
    void UpdateStarsEarned();
    void UpdateTimeTaken();
    void Notify() const;

    SaveTable m_checkPointSystem;
    int m_checkPointLevelIndex = 0;
    float m_currentCheckPointTime = 0;      // seconds
    float m_currentCheckPointDistance = 0;  // metres
    CheckPointState m_currentCheckPointState = CheckPointState::kCheckPointInProgress;
    int m_currentStarsEarned = 0;
};

}  // namespace wb::game
