/*
 * Keeps the current health in the same table as the damage amounts and the full health, so saving
 * the table saves all three. A hit arrives as a tag or a damage type, is looked up as a key of
 * that table, and is subtracted. Hits and restores both end in SetHealth, which stores the value
 * and raises the event.
 */
#include "game/shell/state/CS_HealthHandler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

using namespace ControlSystemConstants;

std::string_view CS_HealthHandler::GetStringForDamageType(DamageType type) {
    switch (type) {
        case DamageType::kDamageTypeHigh: return kHealthSystemHighDamage;
        case DamageType::kDamageTypeMedium: return kHealthSystemMediumDamage;
        case DamageType::kDamageTypeLow: return kHealthSystemLowDamage;
        case DamageType::kDamageTypeNone: return kHealthSystemNoDamage;
        case DamageType::kDamageHeadon: return kHeadonDamage;
    }
    // Reached only by a value outside the enumeration.
    return "Invalid";
}

void CS_HealthHandler::Init() {
    m_healthSystemConfig = LoadOwnFile("HealthSystem2.txt");
}

void CS_HealthHandler::Validate(const SaveTable& table) const {
    Require(table[kHealthSystemFullHealth].ToInt() > 0, "The full health is not positive");
    RequireInts(table, {kHealthSystemCurrentHealth});
    // A damage that the file leaves out is no damage: a hit with that tag changes nothing. One that is there must
    // be a number, since it is read in the middle of a race.
    for (const char* damage :
         {kHealthSystemHighDamage, kHealthSystemMediumDamage, kHealthSystemLowDamage, kHealthSystemNoDamage}) {
        if (table.Contains(damage)) RequireInts(table, {damage});
    }
}

void CS_HealthHandler::RestoreFullHealth() {
    // The starting health comes from the upgrade, not from the table's full health, which serves
    // as the upper bound in TakeDamage.
    const float health = ControlSystem::SharedInstance().GetJetSkiUpgradeCurrentValue(UpgradeType::kUpgradeHealth);
    SetHealth(text::RoundToInt(health));
}

void CS_HealthHandler::TakeDamage(std::string_view damageString) {
    if (ControlSystem::SharedInstance().Mode() == GameMode::kGameModeCheckPoint) return;

    // A head-on hit costs the full health, so any health up to the maximum ends at 0: with 80 of
    // 100 left, 80 - 100 = -20 is clamped to 0.
    const std::string_view key = damageString == kHeadonDamage ? kHealthSystemFullHealth : damageString;
    if (!m_healthSystemConfig.Contains(key)) return log::Error("'{}' names no damage", damageString);
    // The clamp needs a maximum that is not below 0, which Validate ensures by demanding a
    // positive full health.
    SetHealth(std::clamp(GetCurrentHealth() - GetHealthSystemParameterValue(key), 0, GetMaxHealth()));
}

void CS_HealthHandler::SetHealth(int health) {
    // The value is stored before the event is raised, so a listener that asks for the current
    // health gets the new one.
    SetHealthSystemParameter(kHealthSystemCurrentHealth, health);
    NotifyHealthUpdate({{kHealthSystemNotificationKey, health}});
}

int CS_HealthHandler::GetMaxHealth() const {
    return GetHealthSystemParameterValue(kHealthSystemFullHealth);
}

int CS_HealthHandler::GetCurrentHealth() const {
    return GetHealthSystemParameterValue(kHealthSystemCurrentHealth);
}

int CS_HealthHandler::GetHealthSystemParameterValue(std::string_view paramName) const {
    return m_healthSystemConfig[paramName].ToInt();
}

void CS_HealthHandler::SetHealthSystemParameter(std::string_view paramName, SaveValue paramValue) {
    m_healthSystemConfig.Set(paramName, std::move(paramValue));
}

}  // namespace wb::game
