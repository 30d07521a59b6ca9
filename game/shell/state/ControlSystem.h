#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/shell/state/CS_AddOnHandler.h"
#include "game/shell/state/CS_CheckPointHandler.h"
#include "game/shell/state/CS_HealthHandler.h"
#include "game/shell/state/CS_LeveUpMultiplierHandler.h"
#include "game/shell/state/CS_ObjectivesHandler.h"
#include "game/shell/state/CS_PowerupHandler.h"
#include "game/shell/state/CS_ScoreHandler.h"
#include "game/shell/state/CS_StoreHandler.h"
#include "game/shell/state/CS_UpgradeHandler.h"
#include "game/shell/state/PackHandlers.h"

namespace wb::game {

using ControlSystemNotification = Event<ControlSystemNotificationType, const SaveTable&>;

/// The one way to the player's progress. It owns the progression handlers, drives them through a race and carries out
/// every purchase. It is created on first use, lasts for the run of the app, and saves on going to the background, on
/// quitting and after a pack is credited. The handlers' headers say more about what is forwarded to them.
class ControlSystem final : public Component {
public:
    static ControlSystem& SharedInstance();

    /// Score ticks, balance changes and refused purchases; ProgressionTypes.h lists the keys of each.
    ///     ControlSystem::OnControlSystemUpdate.Add(this, &StorePage::OnControlSystemUpdate);
    static inline ControlSystemNotification OnControlSystemUpdate;

    void Configure(Fields& field) override;

    /// Writes every file that holds progress; false when one of them failed, which does not stop the others.
    bool Serialize();

    // The player's choices.

    GameMode Mode() const { return m_gameMode; }
    void SetMode(GameMode mode) { m_gameMode = mode; }

    int JetskiIndex() const { return m_jetskiSelected; }
    void SetJetskiIndex(int index);

    /// The index itself, or the selected one for `kSelectedJetSki`.
    static int ResolveJetSki(int jetskiIndex);

    /// Held within 1 and 2.
    float SteerSensitivity() const { return m_steerSensitivity; }
    void SetSteerSensitivity(float sensitivity);
    float SensitivityMinLimit() const { return m_sensitivityMinLimit; }
    void SetSensitivityMinLimit(float limit) { m_sensitivityMinLimit = limit; }

    // A race, in the order of its calls.

    void OnSessionStart();
    void OnSessionPause() { m_isSessionPaused = true; }
    void OnSessionResume() { m_isSessionPaused = false; }
    void OnSessionFinished();
    void ResetAfterSession();

    bool IsSessionPaused() const { return m_isSessionPaused; }
    void SetIsSessionPaused(bool paused) { m_isSessionPaused = paused; }

    /// The metres covered since the last call.
    void UpdatePlayerDisplacement(float newDisplacement);

    /// The jet ski touched an obstacle, a pick-up or a collectable; its layer and tag say which.
    void OnCollision(const Object& otherObject, bool isArmourOn);
    void OnNearMiss(const Object& /*obstacle*/) { UseAddon(ControlSystemConstants::kNearMiss); }

    // Notifications.

    void Notify(ControlSystemNotificationType type, const SaveTable& userInfo) const;
    void NotifyInsufficientCoin() const;
    void NotifyCoinUpdateInCheckPointMode() const;

    // Balances. They have no lower bound: check before charging.

    int GetTotalCoinsInLifetime() const { return m_scoreHandler->CumulativeScore().TotalCoinsCollected; }
    int GetTotalGemsInLifetime() const { return m_scoreHandler->CumulativeScore().TotalGemsCollected; }
    void SetTotalCoins(int coins);
    void SetTotalGems(int gems);
    /// Every purchase spends through these, after the item is the player's, and the spending is saved at once: a
    /// process that is killed before the next pause or quit must not take back what was paid for.
    void DeductCoins(int coins);
    void DeductGems(int gems);

    /// Whether the coins cover `cost`. When they do not, this and the other checks raise `kCSNInsufficientCoins`.
    bool CheckIfAffordable(int cost) const;

    // The run. Scores and metres are rounded to the nearest integer, halves to even.

    std::int64_t GetSessionScore() const;
    int GetSessionDistanceCovered() const;
    int GetSessionCoins() const { return m_scoreHandler->CurrentSessionScore().CoinsCollected; }
    int GetSessionGems() const { return m_scoreHandler->CurrentSessionScore().GemsCollected; }
    int GetBonusScored() const { return m_scoreHandler->CurrentSessionScore().Bonus; }
    void AddBonusScore(int value) { m_scoreHandler->AddBonusScore(value); }
    void UpdateSessionCoins(int coins) { m_scoreHandler->UpdateCoinValueBy(coins); }

    // Lifetime figures.

    std::int64_t GetHighestScoreInLifetime() const;
    int GetLongestRunInLifetime() const;
    int GetTotalDistanceCoveredInLifetime() const;
    int GetHighestCoinsCollectedInSingleRun() const { return m_scoreHandler->CumulativeScore().MaxCoinsInSingleRun; }
    int GetTotalGamesPlayed() const { return m_scoreHandler->CumulativeScore().SessionCount; }
    int GetTotalStars() const { return m_scoreHandler->TotalStars(); }

    int CurrentLevelNumber() const { return m_scoreHandler->CurrentLevelNumber(); }
    int GetCurrentLevel() const { return m_scoreHandler->CurrentLevelNumber(); }
    void SetCurrentLevelNumber(int level) { m_scoreHandler->SetCurrentLevelNumber(level); }
    void UpdateLevel() { m_scoreHandler->UpdateCurrentLevel(); }
    float GetCurrentLevelUpMultiplier() const { return m_leveUpMultiplierHandler->GetCurrentLevelUpMultiplier(); }
    void UpdateLevelMultiplier(int inLevel) { m_leveUpMultiplierHandler->UpdateMultiplierForLevel(inLevel); }

    // The selected jet ski. Its top speed is in km/h; its acceleration divides the thrust, so lower is quicker.

    float GetJetSkiTopSpeed() const { return m_upgradeHandler->GetJetSkiTopSpeed(); }
    float GetJetSkiAcceleration() const { return m_upgradeHandler->GetJetSkiAcceleration(); }
    float GetJetSkiSteerSensitivityMultiplier() const {
        return m_upgradeHandler->GetJetSkiSteerSensitivityMultiplier();
    }
    float GetJetSkiUpgradeMaxLimit(UpgradeType type) const { return m_upgradeHandler->GetJetSkiMaxLimit(type); }
    float GetJetSkiUpgradeMinLimit(UpgradeType type) const { return m_upgradeHandler->GetJetSkiMinLimit(type); }
    float GetJetSkiUpgradeCurrentValue(UpgradeType type) const { return m_upgradeHandler->GetJetSkiCurrentValue(type); }

    // The upgrades of any jet ski.

    float GetMaxLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetMaxLimitForJetSkiAtIndex(jetskiIndex, type);
    }
    float GetMinLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetMinLimitForJetSkiAtIndex(jetskiIndex, type);
    }
    float GetCurrentValueForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetCurrentValueForJetSkiAtIndex(jetskiIndex, type);
    }
    float GetCurrentLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetCurrentLevelForJetSkiAtIndex(jetskiIndex, type);
    }
    int GetNextLevelCostForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetNextLevelCostForJetSkiAtIndex(jetskiIndex, type);
    }
    bool IsAtTopLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->IsAtTopLevelForJetSkiAtIndex(jetskiIndex, type);
    }
    int GetNextLevelBoostInPercentForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const {
        return m_upgradeHandler->GetNextLevelBoostInPercentForJetSkiAtIndex(jetskiIndex, type);
    }

    /// These four check and charge the coins.
    bool UpgradeTopSpeed(int jetskiIndex);
    bool UpgradeAcceleration(int jetskiIndex);
    bool UpgradeSteerSensitivityMultiplier(int jetskiIndex);
    bool UpgradeHealth(int jetskiIndex);

    // Nitro. Strengths and durations are seconds of boost.

    void UseNitro() { m_powerupHandler->UseNitro(); }
    bool IsNitroActive() const { return m_powerupHandler->IsNitroActive(); }
    float GetNitroBoostFactor() const { return m_powerupHandler->GetNitroBoostFactor(); }
    float GetCurrentNitroStrength() const { return m_powerupHandler->PowerupStrength(); }
    float GetFullNitroStrength() const { return m_powerupHandler->GetNitroFullStrength(); }
    float GetNitroMinDuration() const { return m_powerupHandler->GetNitroMinDuration(); }
    float GetNitroMaxDuration() const { return m_powerupHandler->GetNitroMaxDuration(); }

    float GetNitroFullStrengthForJetSkiAtIndex(int index) const {
        return m_powerupHandler->GetNitroFullStrengthForJetSkiAtIndex(index);
    }
    float GetNitroMinDurationForJetSkiAtIndex(int index) const {
        return m_powerupHandler->GetNitroMinDurationForJetSkiAtIndex(index);
    }
    float GetNitroMaxDurationForJetSkiAtIndex(int index) const {
        return m_powerupHandler->GetNitroMaxDurationForJetSkiAtIndex(index);
    }
    float GetNitroLevelForJetSkiAtIndex(int index) const {
        return m_powerupHandler->GetNitroLevelForJetSkiAtIndex(index);
    }
    int GetNextLevelNitroCost(int jetskiIndex) const { return m_powerupHandler->GetNextLevelNitroCost(jetskiIndex); }
    bool IsNitroAtTopLevel(int jetskiIndex) const { return m_powerupHandler->IsNitroAtTopLevel(jetskiIndex); }
    int GetNextLevelNitroBoostInPercent(int jetskiIndex) const {
        return m_powerupHandler->GetNextLevelNitroBoostInPercent(jetskiIndex);
    }

    bool CheckIfNitroCanBeBought(int jetskiIndex) const;

    /// Charges without a check; `UpgradeNitro` does both.
    bool UpgradeNitroToNextLevel(int jetskiIndex);
    bool UpgradeNitro(int jetskiIndex);

    // Health.

    int GetCurrentHealth() const { return m_healthHandler->GetCurrentHealth(); }
    int GetMaxHealth() const { return m_healthHandler->GetMaxHealth(); }
    void RestoreFullHealth() { m_healthHandler->RestoreFullHealth(); }
    void OnHeadonCollision() { m_healthHandler->OnHeadonCollision(); }
    void TakeDamage(std::string_view tag) { m_healthHandler->TakeDamage(tag); }

    // Add-ons, by the names in ControlSystemConstants (`kCoinMagnet`, `kSaveMe`, ...).

    /// Armour is left to the jet ski. An unknown name is logged.
    void UseAddon(std::string_view addonName);

    bool CheckIfAddonCanBeBought(std::string_view addonName) const;

    /// These two charge without a check: the next level or one piece for coins, and one save-me for a gem.
    void BuyAddon(std::string_view addonName, bool useIt);
    void BuySaveMeUsingGems(bool useIt);

    SaveList GetStoreAddonItems() const { return m_addonHandler->GetStoreAddonItems(); }
    std::string GetDescriptionFormat(std::string_view addonName) const {
        return m_addonHandler->GetDescriptionFormat(addonName);
    }
    int GetCountOfAvailableOneTimeUseAddon(std::string_view addonName) const {
        return m_addonHandler->GetOneTimeUseAddonItemAvailableCount(addonName);
    }
    int GetAddonCurrentLevel(std::string_view addonName) const {
        return m_addonHandler->GetAddonCurrentLevel(addonName);
    }
    int GetNextLevelCostForAddon(std::string_view addonName) const {
        return m_addonHandler->GetNextAddonLevelCoinValue(addonName);
    }
    int GetNextLevelBoostForAddon(std::string_view addonName) const {
        return m_addonHandler->GetNextLevelAddonBoostValue(addonName);
    }

    // The store.

    /// Checks the level and the coins, and charges them.
    bool BuyStoreItem(eStoreItemType type, int id);

    const SaveList& GetJetSkisAvailableInStore() const { return m_storeHandler->StoreJetSkisList(); }
    const SaveTable& GetStoreItemProperties(eStoreItemType type, int id) const {
        return m_storeHandler->GetItemProperties(type, id);
    }
    int GetCostOfItem(eStoreItemType type, int id) const { return m_storeHandler->GetCostOfItem(type, id); }
    int GetLevelToUnlock(eStoreItemType type, int id) const { return m_storeHandler->GetLevelToUnlock(type, id); }
    bool GetIsPurchasedForStoreItem(eStoreItemType type, int id) const {
        return m_storeHandler->GetItemIsPurchased(type, id);
    }

    const SaveList& GetCoinPacksList() const { return m_buyCoinsHandler->CoinPacksList(); }
    const SaveList& GetGemsPacksList() const { return m_buyGemsHandler->GemsPacksList(); }
    int GetWorthOfPack(std::string_view productID) const { return m_buyCoinsHandler->GetWorthOfPack(productID); }
    std::string GetCostOfPack(std::string_view productID) const { return m_buyCoinsHandler->GetCostOfPack(productID); }

    /// Credit a pack that was paid for ("coinpack1" to "coinpack5", "gempack1" to "gempack5"), and save at once.
    void UpdateWhenCoinPackIsPurchased(std::string_view productId);
    void UpdateWhenGemsPackIsPurchased(std::string_view productId);

    // Check-point levels.

    const SaveList& GetAllCheckpointChallenges() const { return m_checkPointHandler->CheckPointChallenges(); }
    int GetUnlockedLevel() const { return m_checkPointHandler->GetUnlockedLevel(); }
    int GetCheckPointLevel() const { return m_checkPointHandler->GetCheckPointLevel(); }
    void SetCheckPointLevel(int levelIndex) { m_checkPointHandler->SetCheckPointLevel(levelIndex); }
    float GetCurrentCheckPointMaxTime() const { return m_checkPointHandler->GetCurrentCheckPointMaxTime(); }
    float GetCurrentCheckPointTargetDistance() const {
        return m_checkPointHandler->GetCurrentCheckPointTargetDistance();
    }
    float GetCurrentCheckPointTime() const { return m_checkPointHandler->GetCurrentCheckPointTime(); }
    int GetCurrentCheckPointStarsEarned() const { return m_checkPointHandler->GetCurrentCheckPointStarsEarned(); }
    CheckPointState GetCurrentCheckpointStatus() const { return m_checkPointHandler->GetCurrentCheckpointStatus(); }

    // Objectives, which are switched off in this game: every list is empty.

    CS_ObjectivesHandler& GetObjectiveHandler() const { return *m_objectivesHandler; }
    const SaveList& GetAllObjectives() const { return m_objectivesHandler->AllObjectivesList(); }
    const SaveList& GetCurrentObjectives() const { return m_objectivesHandler->CurrentObjectivesList(); }
    const SaveList& GetRepeatableObjectives() const { return m_objectivesHandler->RepeatableObjectivesList(); }
    const SaveList& GetObjectivesFinishedInLastSession() const { return m_objectivesHandler->FinishedObjectivesList(); }
    SaveList GetCompletedObjectives() const { return m_objectivesHandler->GetCompletedObjectives(); }
    bool HasFinishedAllCurrentObjectives() const { return m_objectivesHandler->HasFinishedAllCurrentObjectives(); }
    bool HasFinishedAnyObjectiveInThisSession() const {
        return m_objectivesHandler->HasFinishedAnyObjectiveInThisSession();
    }
    int CurrentNoOfFinishedObjectives() const { return m_objectivesHandler->CurrentNoOfFinishedObjectives(); }
    void AddNextObjectives() { m_objectivesHandler->AddNextObjectives(-1); }
    void UpdateObjectives() { m_objectivesHandler->UpdateObjectives(); }
    void UpdateObjectiveListOnSkip(int inSkipObjIndex) {
        m_objectivesHandler->UpdateObjectiveListOnSkip(inSkipObjIndex);
    }

    /// The race's report of progress towards an objective. It does nothing.
    void CheckObjectiveWithIntTarget(ActionType /*actionType*/, std::string_view /*subject*/,
                                     int /*numericValueToBeAdded*/, int /*timeValueToBeAdded*/) {}

private:
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnBackground() override { Serialize(); }
    void OnForeground() override;
    void OnQuit() override;

    template <class Handler, class... Args>
    Handler* AddHandler(Args... args);

    void OnObstacle(std::string_view tag, bool isArmourOn);
    void OnCollectable(std::string_view tag);
    void OnScoringUpdate(ScoreUpdateType type, const SaveTable& userInfo);
    void OnFinishingObjective(const SaveTable& userInfo);

    bool IsEndless() const { return m_gameMode == GameMode::kGameModeEndless; }
    bool IsCheckPoint() const { return m_gameMode == GameMode::kGameModeCheckPoint; }

    static constexpr float m_minSteerSensitivity = 1;
    static constexpr float m_maxSteerSensitivity = 2;

    GameMode m_gameMode = GameMode::kGameModeEndless;
    int m_jetskiSelected = 0;
    float m_steerSensitivity = m_minSteerSensitivity;
    float m_sensitivityMinLimit = 0.25f;

    Handle<CS_UpgradeHandler> m_upgradeHandler;
    Handle<CS_PowerupHandler> m_powerupHandler;
    Handle<CS_HealthHandler> m_healthHandler;
    Handle<CS_ScoreHandler> m_scoreHandler;
    Handle<CS_StoreHandler> m_storeHandler;
    Handle<CS_ObjectivesHandler> m_objectivesHandler;
    Handle<CS_BuyCoinsHandler> m_buyCoinsHandler;
    Handle<CS_BuyGemsHandler> m_buyGemsHandler;
    Handle<CS_AddOnHandler> m_addonHandler;
    Handle<CS_CheckPointHandler> m_checkPointHandler;
    Handle<CS_LeveUpMultiplierHandler> m_leveUpMultiplierHandler;

    float m_schedulerTimeInterval = 0.25f;   // seconds of game time
    float m_lastUpdateAt = 0;                // game time of the last tick
    float m_totalDisplacementInSession = 0;  // metres
    float m_displacementInLastUpdate = 0;    // the total at the last tick
    bool m_isSessionPaused = false;
};

}  // namespace wb::game
