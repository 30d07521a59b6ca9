#pragma once

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using healthNotification = Event<const SaveTable&>;

/// The jet ski's health during a race.
class CS_HealthHandler final : public CS_ComponentBaseClass {
public:
    /// After every hit and every restore, changed or not. The table holds "CurrentHealth".
    static inline healthNotification OnHealthUpdate;

    static constexpr char kHeadonDamage[] = "HeadonDamage";

    static std::string_view GetStringForDamageType(DamageType type);

    void Init();
    bool Serialize() override { return Store(FilePath(), m_healthSystemConfig); }
    void OnSessionStart() override { RestoreFullHealth(); }

    /// To the selected jet ski's health upgrade.
    void RestoreFullHealth();

    /// By an obstacle's tag. Nothing does damage in check-point mode; an unknown tag is logged and does none.
    void TakeDamage(std::string_view damageString);
    void TakeDamage(DamageType type) { TakeDamage(GetStringForDamageType(type)); }
    void OnHeadonCollision() { TakeDamage(kHeadonDamage); }

    int GetMaxHealth() const;
    int GetCurrentHealth() const;

    int GetHealthSystemParameterValue(std::string_view paramName) const;
    void SetHealthSystemParameter(std::string_view paramName, SaveValue paramValue);

    void NotifyHealthUpdate(const SaveTable& userInfo) const { OnHealthUpdate.Raise(userInfo); }

private:
    void Validate(const SaveTable& table) const override;

    void SetHealth(int health);

    SaveTable m_healthSystemConfig;
};

}  // namespace wb::game
