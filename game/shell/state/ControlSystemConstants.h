/*
 * Gathers the numeric limits and the strings with which the progression code labels its tables,
 * messages and add-ons. A string's text is what links writer and reader, so changing it cuts the
 * code off from data stored under the old text, whereas renaming the C++ constant does not.
 * Several constants share one text because they belong to different tables, and some differ from
 * another only in the case of a letter. The constants are inline, so the many files that include
 * them share one definition. ControlSystem.cpp brings the whole namespace into scope, so a new
 * name here must not clash with those used there.
 */
#pragma once

/// Limits of the progression, and the keys of its save files and notifications.
namespace wb::game::ControlSystemConstants {

// Limits
inline constexpr float kNormalizedTimeToTriggerAboutToFinish = 0.8f;
inline constexpr int kMaxObjectivesConsideredAtATime = 3;
inline constexpr int kLevelUpStarMultiple = 5;
// Fits a 32-bit int, whose top is 2,147,483,647. Twice this value still fits, but three times
// would overflow.
inline constexpr int kMaxLevel = 999999999;
// Add-ons have a ceiling of their own, one above the 4 of kMaxUpgradeLevel, so the two limits are
// not interchangeable.
inline constexpr int kMaxAddonLevel = 5;
inline constexpr int kCheckPointMaxTimeTaken = 100;
inline constexpr int kMaxUpgradeLevel = 4;

// Jet-ski specifications
inline constexpr char kJetSkiSpecifications[] = "JetSkiSpecifications";
// These are character arrays: == between two of them compares addresses, not text. Put a
// std::string or std::string_view on one side, as the tag checks in ControlSystem.cpp do.
inline constexpr char kJetSkiSpeed[] = "Speed";
inline constexpr char kJetSkiAcceleration[] = "Acceleration";
inline constexpr char kJetSkiHandling[] = "Handling";
inline constexpr char kJetSkiHealth[] = "Health";
inline constexpr char kJetSkiMinValue[] = "MinValue";
inline constexpr char kJetSkiMaxValue[] = "MaxValue";
inline constexpr char kJetSkiCurrentValue[] = "CurrentValue";
// Power-ups, the score and the level-up notification use this same text, so two of these values
// cannot share one table: the second would take the place of the first. The add-on key is
// "currentLevel", with a small c, and does not match.
inline constexpr char kJetSkiCurrentLevel[] = "CurrentLevel";

// Power-ups
inline constexpr char kPowerups[] = "Powerups";
inline constexpr char kPowerupName[] = "Name";
inline constexpr char kPowerupDuration[] = "Duration";
inline constexpr char kPowerupBoostFactor[] = "BoostFactor";
inline constexpr char kPowerupCurrentLevel[] = "CurrentLevel";
// Written in lower case unlike its neighbours, and the same text as kObjectiveID.
inline constexpr char kPowerupId[] = "id";
inline constexpr char kPowerupFillTime[] = "FillTime";
inline constexpr char kPowerupMinDuration[] = "MinDuration";
inline constexpr char kPowerupMaxDuration[] = "MaxDuration";

// Health
inline constexpr char kHealthSystemFullHealth[] = "FullHealth";
// The same text as kHealthSystemNotificationKey, so a change to one of them leaves the saved key
// and the notified key different.
inline constexpr char kHealthSystemCurrentHealth[] = "CurrentHealth";
inline constexpr char kHealthSystemHighDamage[] = "HighDamage";
inline constexpr char kHealthSystemMediumDamage[] = "MediumDamage";
inline constexpr char kHealthSystemLowDamage[] = "LowDamage";
inline constexpr char kHealthSystemNoDamage[] = "NoDamage";

// Score
inline constexpr char kScoreSystemTotalDistance[] = "TotalDistance";
// This and the gems key below repeat the texts of the two balance notification keys further down.
// They are separate constants, so editing one does not alter the other.
inline constexpr char kScoreSystemTotalCoins[] = "TotalCoins";
inline constexpr char kScoreSystemTotalGems[] = "TotalGems";
inline constexpr char kScoreSystemMaxCoinsInSingleRun[] = "MaxCoinsInSingleRun";
inline constexpr char kScoreSystemMaxGemsInSingleRun[] = "MaxGemsInSingleRun";
inline constexpr char kScoreSystemMaxDistanceInSingleRun[] = "MaxDistanceInSingleRun";
inline constexpr char kScoreSystemMaxScoreInSingleRun[] = "MaxScoreInSingleRun";
inline constexpr char kScoreSystemSessionCount[] = "SessionCount";
inline constexpr char kScoreSystemCurrentLevel[] = "CurrentLevel";
inline constexpr char kScoreSystemTotalStars[] = "TotalStars";

// Objectives
inline constexpr char kObjectives[] = "Objectives";
// The objective keys inside an entry begin with a small letter, while the list itself is under
// "Objectives".
inline constexpr char kObjectiveActionType[] = "actionType";
inline constexpr char kObjectiveSubject[] = "subject";
inline constexpr char kObjectiveNumericTarget[] = "numericTarget";
inline constexpr char kObjectiveDurationTarget[] = "durationTarget";
inline constexpr char kObjectiveIsSessionBased[] = "isSessionBased";
inline constexpr char kObjectiveIsNumericTarget[] = "isNumericTarget";
inline constexpr char kObjectiveIsOneShotAction[] = "isOneShotAction";
inline constexpr char kObjectiveIsRepeatable[] = "isRepeatable";
inline constexpr char kObjectiveIsSkipped[] = "isSkipped";
inline constexpr char kObjectiveComplexity[] = "complexity";
inline constexpr char kObjectiveCurrentState[] = "curState";
inline constexpr char kObjectiveStars[] = "stars";
inline constexpr char kObjectiveInProgressData[] = "inProgressTargetData";
inline constexpr char kObjectiveResetTempDataToValue[] = "resetTempDataToValue";
inline constexpr char kObjectiveTitle[] = "title";
inline constexpr char kObjectiveID[] = "id";
// The spelling is part of the key and has to match the data letter for letter.
inline constexpr char kObjectiveIsChoosen[] = "isChoosen";

// Store and packs
inline constexpr char kStoreJetSkis[] = "jetskis";
inline constexpr char kStoreIsItemBought[] = "isItemBought";
// The text is "cost", not "value". Coin packs, gem packs and add-on levels use the same text, but
// the general kCost is "Cost" and finds a different entry.
inline constexpr char kStoreItemValue[] = "cost";
inline constexpr char kStoreItemName[] = "name";
inline constexpr char kStoreItemUnlockLevel[] = "unlockLevel";
inline constexpr char kBuyCoinsPackList[] = "CoinsPack";
inline constexpr char kBuyCoinsCoins[] = "coins";
inline constexpr char kBuyCoinsCost[] = "cost";
inline constexpr char kBuyCoinsProductId[] = "productId";
inline constexpr char kBuyCoinsIsPurchased[] = "purchased";
inline constexpr char kBuyGemsPackList[] = "GemsPack";
inline constexpr char kBuyGemsGems[] = "gems";
inline constexpr char kBuyGemsCost[] = "cost";
inline constexpr char kBuyGemsProductId[] = "productId";
inline constexpr char kBuyGemsIsPurchased[] = "purchased";

// Add-ons
inline constexpr char kAddonList[] = "AddonList";
// Small n here and in the store items, but a capital in kPowerupName, so the constants cannot
// stand in for one another.
inline constexpr char kAddonName[] = "name";
inline constexpr char kAddonCoinsValue[] = "coinsValue";
inline constexpr char kAddonDisplayName[] = "displayName";
inline constexpr char kAddonIsCancellable[] = "isCancellable";
inline constexpr char kAddonIsOneTimeUse[] = "isOneTimeUse";
inline constexpr char kAddonCurrentLevel[] = "currentLevel";
inline constexpr char kAddonInitialStrength[] = "initialStrength";
inline constexpr char kAddonStrengthToUse[] = "strengthToUse";
inline constexpr char kAddonType[] = "type";
inline constexpr char kAddonDescription[] = "description";
// Differs from the general kLevels by its first letter alone, as kAddonBoostBy does from kBoostBy.
inline constexpr char kAddonLevels[] = "levels";
inline constexpr char kAddonCost[] = "cost";
inline constexpr char kAddonBoostBy[] = "boostBy";
// The text is just "count", so a search of the data for the constant's name finds nothing.
inline constexpr char kAddonAvailableCount[] = "count";
inline constexpr char kAddonShowInStore[] = "showInStore";
// The text is longer than the constant's name suggests; look for "availableItemCountDescription"
// in the data.
inline constexpr char kAddonAvailableitemDescription[] = "availableItemCountDescription";

// Check-points
inline constexpr char kCheckPoints[] = "CheckPoints";
inline constexpr char kCheckPointUnlockedLevel[] = "UnlockedLevel";
// The same text as the stat name kDistance near the end, though the two serve different purposes.
inline constexpr char kCheckPointDistance[] = "Distance";
inline constexpr char kCheckPointTimeHigh[] = "TimeHigh";
inline constexpr char kCheckPointTimeMedium[] = "TimeMedium";
inline constexpr char kCheckPointTimeLow[] = "TimeLow";
inline constexpr char kCheckPointStars[] = "Stars";
// Capitalised, unlike kObjectiveTitle and the general kTitle, which are both "title".
inline constexpr char kCheckPointTitle[] = "Title";
inline constexpr char kCheckPointTimeTaken[] = "TimeTaken";

// General keys
inline constexpr char kBoostBy[] = "BoostBy";
inline constexpr char kCost[] = "Cost";
inline constexpr char kLevels[] = "Levels";
inline constexpr char kTitle[] = "title";

// Notification keys
inline constexpr char kSideWallNotificationKey[] = "IsNearSideWall";
inline constexpr char kHealthSystemNotificationKey[] = "CurrentHealth";
inline constexpr char kUpgradeSystemNotificationKey[] = "CurrentValue";
// This key and the five below travel together: the check-point coin update fills all six, with
// zeros where it has nothing to tell. A key added to the score update belongs there too.
inline constexpr char kScoreSystemSessionScore[] = "SessionScore";
inline constexpr char kScoreSystemSessionScoreLastFrame[] = "SessionScoreLastFrame";
inline constexpr char kScoreSystemSessionCoins[] = "SessionCoins";
inline constexpr char kScoreSystemSessionCoinsLastFrame[] = "SessionCoinsLastFrame";
inline constexpr char kScoreSystemSessionDistance[] = "SessionDistance";
inline constexpr char kScoreSystemSessionDistanceLastFrame[] = "SessionDistanceLastFrame";
// Sits in the table of a balance change, whereas kScoreSystemSessionCoins counts the coins of the
// current run.
inline constexpr char kScoreSystemTotalCoinsNotificationKey[] = "TotalCoins";
inline constexpr char kScoreSystemTotalGemsNotificationKey[] = "TotalGems";
inline constexpr char kScoreSystemLevelupNotificationKey[] = "CurrentLevel";
inline constexpr char kControlSystemErrorMessageTitle[] = "ErrorTitle";
inline constexpr char kControlSystemErrorMessageDescription[] = "ErrorDescription";
inline constexpr char kCheckPointRemainingTime[] = "RemainingTime";
inline constexpr char kCheckPointDistanceCovered[] = "DistanceCovered";
inline constexpr char kCheckPointState[] = "CheckPointState";

// Messages
inline constexpr char kErrorInsufficientCoinsMsg[] = "Would you like to get\nmore coins?";
inline constexpr char kErrorInsufficientCoinsTitle[] = "Need More coins!";
// The level number takes the place of {0}, so level 7 reads "Will be unlocked after level 7". A
// reworded message must keep the placeholder, or the number is lost.
inline constexpr char kErrorInsufficientLevel[] = "Will be unlocked after level {0}";

// Add-on and stat names
inline constexpr char kMegaCoins[] = "MegaCoins";
// ControlSystem::OnNearMiss passes this to UseAddon as if it were a pick-up, so it has to remain a
// name the add-on handler knows; an unknown one is logged and has no effect.
inline constexpr char kNearMiss[] = "NearMiss";
inline constexpr char kCoinMagnet[] = "CoinMagnet";
inline constexpr char kNitro[] = "Nitro";
inline constexpr char kScoreMultiplier[] = "ScoreMultiplier";
// UseAddon returns without doing anything for armour, because the jet ski deals with it.
inline constexpr char kArmour[] = "Armour";
// Besides the usual purchase with coins, this add-on has one of its own that takes a gem.
inline constexpr char kSaveMe[] = "SaveMe";
inline constexpr char kScore[] = "Score";
inline constexpr char kDistance[] = "Distance";
// Capitalised, unlike kBuyCoinsCoins, which is the "coins" entry of a pack.
inline constexpr char kCoins[] = "Coins";

}  // namespace wb::game::ControlSystemConstants
