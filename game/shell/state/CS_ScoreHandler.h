#pragma once

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"
#include "game/shell/state/ScoreRecords.h"

namespace wb::game {

using ScoreSystemNotification = Event<ScoreUpdateType, const SaveTable&>;

/// The score of the race in progress, and the lifetime totals with the coin and gem balances.
class CS_ScoreHandler final : public CS_ComponentBaseClass {
public:
    /// For ControlSystem, which raises it again for everyone else.
    static inline ScoreSystemNotification OnScoreSystemUpdate;

    void Init();
    bool Serialize() override;
    void ResetAfterSession() override;
    void OnSessionFinished() override;
    void Scheduler(float displacedAmount, float deltaTime) override;

    /// Keeps its values after the finish, for the result screens, until the next reset.
    SessionScore& CurrentSessionScore() { return m_currentSessionScore; }
    game::CumulativeScore& CumulativeScore() { return m_cumulativeScore; }

    int CurrentLevelNumber() const { return m_currentLevelNumber; }
    void SetCurrentLevelNumber(int level) { m_currentLevelNumber = level; }
    int TotalStars() const { return m_totalStars; }
    void SetTotalStars(int stars) { m_totalStars = stars; }

    /// Raises the level by one when no current objective is unfinished.
    void UpdateCurrentLevel();

    void AddBonusScore(int value) { m_currentSessionScore.Bonus += value; }
    void OnCollectingCoin() { UpdateCoinValueBy(1); }
    void UpdateCoinValueBy(int quantity) { m_currentSessionScore.CoinsCollected += quantity * m_coinMultiplier; }
    void OnCollectingGems() { UpdateGemsValueBy(1); }
    void UpdateGemsValueBy(int quantity) { m_currentSessionScore.GemsCollected += quantity; }

    void NotifyScoreUpdate(ScoreUpdateType type, const SaveTable& userInfo) const;

    /// The table as it was last read or written, not the live totals.
    int GetScoreSystemParameterValueAsInt(std::string_view paramName) const;
    float GetScoreSystemParameterValueAsFloat(std::string_view paramName) const;
    void SetScoreSystemParameter(std::string_view paramName, SaveValue paramValue);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Validate(const SaveTable& table) const override;

    void AddonNotification(AddOn type, AddOnState state);
    void CalculateScore();
    void CheckAndNotifyHighScore();
    void SaveHighScoreSession() const;

    SaveTable m_scoreHistory;
    game::CumulativeScore m_cumulativeScore;
    SessionScore m_currentSessionScore;
    SessionScore m_scoreAtLastTick;
    int m_currentLevelNumber = 1;
    int m_totalStars = 0;
    int m_coinMultiplier = 1;
    bool m_isHighScoreNotifiedInThisSession = false;
};

}  // namespace wb::game
