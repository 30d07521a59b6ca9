/*
 * Spends and credits the player's coins and gems. For a purchase paid from the balance, the
 * handler that owns the item records it, then the new total goes through SetTotalCoins or
 * SetTotalGems, which also announce it, and Serialize follows. The four jet-ski upgrades differ:
 * they pass straight to the upgrade handler and touch no balance here. Affordability is a separate
 * step that reports its own failure, and some of the buying methods leave it to their caller.
 */
#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

using namespace ControlSystemConstants;

// Takes the new balance, not a change to it. The total is written before the notification goes
// out, so a listener that reads it back sees the new value. Nothing is saved here; DeductCoins and
// UpdateWhenCoinPackIsPurchased call Serialize themselves.
void ControlSystem::SetTotalCoins(int coins) {
    m_scoreHandler->CumulativeScore().TotalCoinsCollected = coins;
    m_scoreHandler->NotifyScoreUpdate(ScoreUpdateType::kScoreUpdateTypeTotalCoinsChanged,
                                      {{kScoreSystemTotalCoinsNotificationKey, coins}});
}

void ControlSystem::SetTotalGems(int gems) {
    m_scoreHandler->CumulativeScore().TotalGemsCollected = gems;
    m_scoreHandler->NotifyScoreUpdate(ScoreUpdateType::kScoreUpdateTypeTotalGemsChanged,
                                      {{kScoreSystemTotalGemsNotificationKey, gems}});
}

void ControlSystem::DeductCoins(int coins) {
    SetTotalCoins(GetTotalCoinsInLifetime() - coins);
    Serialize();
}

void ControlSystem::DeductGems(int gems) {
    SetTotalGems(GetTotalGemsInLifetime() - gems);
    Serialize();
}

bool ControlSystem::CheckIfAffordable(int cost) const {
    // A balance equal to the cost is enough: 200 coins pay for an item at 200, while 199 raise the
    // notification. A failed check is therefore noticed by listeners and is no silent query.
    if (GetTotalCoinsInLifetime() >= cost) return true;
    NotifyInsufficientCoin();
    return false;
}

void ControlSystem::NotifyInsufficientCoin() const {
    Notify(ControlSystemNotificationType::kCSNInsufficientCoins,
           {{kControlSystemErrorMessageDescription, kErrorInsufficientCoinsMsg},
            {kControlSystemErrorMessageTitle, kErrorInsufficientCoinsTitle}});
}

bool ControlSystem::UpgradeTopSpeed(int jetskiIndex) {
    return m_upgradeHandler->UpgradeToNextLevel(UpgradeType::kUpgradeSpeed, jetskiIndex);
}

bool ControlSystem::UpgradeAcceleration(int jetskiIndex) {
    return m_upgradeHandler->UpgradeToNextLevel(UpgradeType::kUpgradeAcceleration, jetskiIndex);
}

bool ControlSystem::UpgradeSteerSensitivityMultiplier(int jetskiIndex) {
    return m_upgradeHandler->UpgradeToNextLevel(UpgradeType::kUpgradeHandling, jetskiIndex);
}

bool ControlSystem::UpgradeHealth(int jetskiIndex) {
    return m_upgradeHandler->UpgradeToNextLevel(UpgradeType::kUpgradeHealth, jetskiIndex);
}

bool ControlSystem::CheckIfNitroCanBeBought(int jetskiIndex) const {
    return CheckIfAffordable(GetNextLevelNitroCost(jetskiIndex));
}

bool ControlSystem::UpgradeNitroToNextLevel(int jetskiIndex) {
    // Read before the upgrade, which changes what the next level is; asked afterwards, this would
    // give the price of the level after the one bought.
    const int cost = GetNextLevelNitroCost(jetskiIndex);
    if (!m_powerupHandler->UpgradeNitroToNextLevel(jetskiIndex)) return false;
    DeductCoins(cost);
    return true;
}

bool ControlSystem::UpgradeNitro(int jetskiIndex) {
    return CheckIfNitroCanBeBought(jetskiIndex) && UpgradeNitroToNextLevel(jetskiIndex);
}

bool ControlSystem::BuyStoreItem(eStoreItemType type, int id) {
    const int cost = GetCostOfItem(type, id);
    const int level = GetLevelToUnlock(type, id);
    // The level is tested before the price, so a player who lacks both gets only the level
    // message. Reaching the required level is enough: with 5 required, level 4 is refused and
    // level 5 passes.
    if (CurrentLevelNumber() < level) {
        Notify(ControlSystemNotificationType::kCSNInsufficientLevel,
               {{kControlSystemErrorMessageDescription, text::Format(kErrorInsufficientLevel, level)}});
        return false;
    }
    if (!CheckIfAffordable(cost)) return false;
    m_storeHandler->SetItemIsPurchased(type, id);
    DeductCoins(cost);
    return true;
}

bool ControlSystem::CheckIfAddonCanBeBought(std::string_view addonName) const {
    return CheckIfAffordable(GetNextLevelCostForAddon(addonName));
}

// The price is not compared with the balance here, so call CheckIfAddonCanBeBought first.
void ControlSystem::BuyAddon(std::string_view addonName, bool useIt) {
    const int price = GetNextLevelCostForAddon(addonName);
    m_addonHandler->BuyAddon(addonName, /*consume*/ false);
    DeductCoins(price);
    if (useIt) UseAddon(addonName);
}

void ControlSystem::BuySaveMeUsingGems(bool useIt) {
    m_addonHandler->BuyAddon(kSaveMe, /*consume*/ false);
    DeductGems(1);
    if (useIt) UseAddon(kSaveMe);
}

void ControlSystem::UpdateWhenCoinPackIsPurchased(std::string_view productId) {
    // An unknown id throws here, before the balance is changed.
    m_buyCoinsHandler->SetPackIsPurchased(productId);
    SetTotalCoins(GetTotalCoinsInLifetime() + m_buyCoinsHandler->GetWorthOfPack(productId));
    Serialize();
}

void ControlSystem::UpdateWhenGemsPackIsPurchased(std::string_view productId) {
    m_buyGemsHandler->SetPackIsPurchased(productId);
    SetTotalGems(GetTotalGemsInLifetime() + m_buyGemsHandler->GetWorthOfPack(productId));
    Serialize();
}

}  // namespace wb::game
