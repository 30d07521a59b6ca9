#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using FinishedObjectiveNotification = Event<const SaveTable&>;

/// The objectives of the endless mode: tasks that are held three at a time, each a table with the `kObjective...` keys.
///
/// The feature is switched off in this game. No catalogue is loaded and no progress is followed, so the lists stay
/// empty and no objective ever finishes; the screens still ask for them.
class CS_ObjectivesHandler final : public CS_ComponentBaseClass {
public:
    using ActionTable = std::map<std::string, bool, std::less<>>;

    static inline FinishedObjectiveNotification OnFinishingObjective;

    static constexpr char kObjectiveSubjectCoin[] = "Coins";
    static constexpr char kObjectiveSubjectScore[] = "Score";
    static constexpr char kObjectiveSubjectDistance[] = "Distance";
    static constexpr char kObjectiveSubjectGame[] = "Game";
    static constexpr char kObjectiveSubjectJetSki[] = "JetSki";
    static constexpr char kObjectiveSubjectObstacle[] = "Obstacle";
    static constexpr char kObjectiveSubjectLowDamageObstacle[] = "LowDamage";
    static constexpr char kObjectiveSubjectNitro[] = "Nitro";
    static constexpr char kObjectiveSubjectMagnetCoin[] = "MagnetCoins";
    static constexpr char kObjectiveSubjectSaveMe[] = "SaveMe";
    static constexpr char kObjectiveSubjectJump[] = "Jump";
    static constexpr char kObjectiveSubjectHeliAttack[] = "HeliAttack";
    static constexpr char kObjectiveSubjectLife[] = "Life";

    // Switched off: these do nothing, and neither do saving and the start and end of a run.

    void Init() {}
    void UpdateObjectives() {}
    void LoadNewObjectives(int /*inLevelNumber*/) {}
    void AddNextObjectives(int /*inLevelNumber*/) {}
    void UpdateObjectiveListOnSkip(int /*inSkipObjIndex*/) {}
    void ResetAllObjectives() {}
    void ResetObjectiveProgressAtIndex(int /*index*/) {}
    template <class Amount, class Duration>
    void CheckIfObjectiveIsCompleted(ActionType, std::string_view /*subject*/, Amount, Duration) {}
    void checkIfUseAllPowerupsObjectiveIsCompleted(std::string_view /*powerupConsumed*/) {}
    void OnFinishingAnObjective(const SaveTable& /*objectiveFinished*/) {}
    void OnScoreSystemContentChanged(ScoreUpdateType, const SaveTable& /*userInfo*/) {}
    void CheckGPGSAchievement_PointsCollected(int /*points*/) {}
    void CheckGPGSAchievement_DistanceCovered(int /*distance*/) {}
    void CheckGPGSAchievement_CoinsCollected(int /*coins*/) {}
    void CheckGPGSAchievement_MagnetsCollected(int /*magnets*/) {}
    void CheckGPGSAchievement_SaveMeCollected(int /*saveMe*/) {}
    void CheckGPGSAchievement_MegaCoinsCollected(int /*megaCoins*/) {}
    void CheckGPGSAchievement_NitroCollected(int /*nitro*/) {}
    void CheckGPGSAchievement_NearMiss(int /*nearMiss*/) {}

    // The lists.

    SaveList& AllObjectivesList() { return m_allObjectivesList; }
    SaveList& CurrentObjectivesList() { return m_currentObjectivesList; }
    SaveList& FinishedObjectivesList() { return m_finishedObjectivesList; }
    SaveList& RepeatableObjectivesList() { return m_repeatableObjectivesList; }

    void ResetAfterSession() override { m_finishedObjectivesList.clear(); }

    /// True when there are none.
    bool HasFinishedAllCurrentObjectives() const;
    int CurrentNoOfFinishedObjectives() const;
    bool HasFinishedAnyObjectiveInThisSession() const;

    /// The finished ones of the whole catalogue.
    SaveList GetCompletedObjectives() const;

    /// Fresh copies of the repeatable ones.
    static SaveList GetRepeatableObjectives(const SaveList& allObjectives);

    /// By complexity, the simplest first.
    void SortCurrentObjectiveList();
    void SortAllObjectiveList();

    /// The file holds the ids of the current objectives. Loading gives true when three were restored.
    bool SaveCurrentObjectives();
    bool LoadCurrentObjectives();

    // Choosing.

    /// Marks one of that complexity, not chosen before, and gives its place in the catalogue.
    std::optional<int> GetObjectiveForComplexity(ObjectiveComplexity inChoosenComplexity);
    void ResetObjectivesSkipFlag(ObjectiveComplexity inComplexity);

    /// Sets how many objectives of each complexity a level calls for; -1 is the player's level.
    void UpdateComplexityBasedObjectivesSelectors(int inLevelNumber);
    int NoOfObjectivesFor(ObjectiveComplexity complexity) const;

    // Actions.

    static std::string_view GetStringForActionType(ActionType type);

    /// For each action's name, whether a current objective uses it.
    ActionTable& ActionExistsInCurrentObjectiveList() { return m_actionExistsInCurrentObjectiveList; }
    bool CheckIfActionExistsInCurrentObjectiveList(std::string_view action) const;
    void ResetCurrentAvailableObjectiveActions();
    void UpdateActionObjectiveList();

    void AddonNotification(AddOn addon, AddOnState state);

    /// Set when the jet ski takes damage from an obstacle; the check reads and clears it.
    bool m_nonOneShotCollisionResetCondition = false;
    bool CheckIfNonOneShotConditionViolated() { return std::exchange(m_nonOneShotCollisionResetCondition, false); }

    // Arithmetic on targets, which are held as int or as floating point.

    static bool IsNumExistInRegion(int num, int lowerLimit, int upperLimit) {
        return lowerLimit <= num && num < upperLimit;
    }

    /// To an integer it rounds to the nearest, halves to even.
    template <class T>
    static T getTypeConvertedValue(double input) {
        return static_cast<T>(std::is_integral_v<T> ? std::nearbyint(input) : input);
    }

    template <class T>
    static T sum(T x, T y) {
        return getTypeConvertedValue<T>(static_cast<double>(x) + static_cast<double>(y));
    }

    template <class T, class U>
    static T multiply(T x, U y) {
        return getTypeConvertedValue<T>(static_cast<double>(x) * static_cast<double>(y));
    }

    template <class T>
    static bool greaterThanEqualTo(T x, T y) {
        return x >= y;
    }

private:
    void Validate(const SaveTable& table) const override;

    SaveList m_allObjectivesList;
    SaveList m_currentObjectivesList;
    SaveList m_finishedObjectivesList;  // in the last run
    SaveList m_repeatableObjectivesList;
    ActionTable m_actionExistsInCurrentObjectiveList;
    int m_completedObjectivesOnSessionStart = 0;
    bool m_checkMagnetCoinObjective = false;
    int m_noOfEasyObjectives = 0;
    int m_noOfMediumObjectives = 0;
    int m_noOfComplexObjectives = 0;
};

}  // namespace wb::game
