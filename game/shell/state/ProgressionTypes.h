#pragma once

namespace wb::game {

enum class GameMode { kGameModeEndless, kGameModeCheckPoint, kGameModeChallenge, kGameModeAIRacing };

/// What ControlSystem::OnControlSystemUpdate reports, with the keys of its table.
enum class ControlSystemNotificationType {
    kCSNReserved,
    kCSNInsufficientCoins,  ///< "ErrorTitle", "ErrorDescription"
    kCSNInsufficientLevel,  ///< "ErrorDescription"
    kCSNObjectiveFinished,  ///< the objective's record
    kCSNScoreUpdate,        ///< "SessionScore", "SessionCoins", "SessionDistance", each also with "LastFrame" appended
    kCSNHighScore,          ///< no keys
    kCSNCoinSpent,          ///< "TotalCoins"; gains are reported too
    kCSNLevelup,
    kCSNGemsSpent,  ///< "TotalGems"; gains are reported too
};

enum class ScoreUpdateType {
    kScoreUpdateTypeNormal,
    kScoreUpdateTypeHighScore,
    kScoreUpdateTypeTotalCoinsChanged,
    kScoreUpdateTypeTotalGemsChanged,
    kScoreUpdateTypeLevelup,
};

enum class PowerupType { kPowerupNitro };
enum class PowerupState { kPowerupStarted, kPowerupAboutToFinish, kPowerupFinished, kPowerupUpdated };

enum class UpgradeType { kUpgradeSpeed, kUpgradeAcceleration, kUpgradeHandling, kUpgradeHealth };

enum class AddOn { Invalid = -1, MegaCoins, NearMiss, CoinMagnet, ScoreMultiplier, Armour, SaveMe };
enum class AddOnState { Invalid = -1, Started, AboutToFinish, Finished, Consumed };
enum class AddOnType { Consumable, TimeBased, DistanceBased };

enum class DamageType { kDamageTypeHigh, kDamageTypeMedium, kDamageTypeLow, kDamageTypeNone, kDamageHeadon };

enum class CheckPointState { kCheckPointInProgress = 1, kCheckPointSuccess, kCheckPointFail };

enum class eStoreItemType { JetSkis, Costumes };

enum class ObjectiveState { kObjectiveStateYetToStart, kObjectiveStateInProgress, kObjectiveStateFinished };

enum class ObjectiveComplexity {
    kObjectiveComplexitySimple = 1,
    kObjectiveComplexityMedium,
    kObjectiveComplexityComplex,
};

enum class ActionType {
    kActionTypeGet,
    kActionTypeCollide,
    kActionTypePerform,
    kActionTypePlay,
    kActionTypeRun,
    kActionTypeUsePowerup,
    kActionTypeNearMiss,
    kActionTypePurchase,
    kActionTypeSpend,
    kActionTypeUseAll,
    kActionTypeDie,
    kActionTypeSurviveBomb,
    kActionTypeSurviveRocket,
};

/// The upgrade, nitro and store tables each hold one entry per jet ski, in the same order.
inline constexpr int kJetSkiCount = 4;

/// In place of a jet-ski index: the jet ski selected now.
inline constexpr int kSelectedJetSki = -1;

}  // namespace wb::game
