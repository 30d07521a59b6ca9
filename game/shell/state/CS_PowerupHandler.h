#pragma once

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using PowerupNotification = Event<PowerupType, PowerupState>;

/// The nitro: a tank of boost seconds that refills during the race and grows with the levels bought for a jet ski.
/// A jet-ski index may be `kSelectedJetSki`.
class CS_PowerupHandler final : public CS_ComponentBaseClass {
public:
    /// Started and finished frame the boost; updated comes with every change of the tank.
    static inline PowerupNotification OnPowerup;

    void Init();
    bool Serialize() override;
    void OnSessionStart() override;
    void OnSessionFinished() override { StopAllRoutines(); }
    void Scheduler(float, float deltaTime) override { FillNitro(deltaTime); }

    /// Boosts until the tank is empty. Nothing while the boost runs.
    void UseNitro();
    bool IsNitroActive() const { return m_isNitroActive; }

    /// The seconds left in the tank; slightly below 0 or above full at the ends.
    float PowerupStrength() const { return m_powerupStrengthToUse; }

    int GetNitroLevel() const;
    float GetNitroBoostFactor() const;
    float GetNitroFullStrength() const { return GetNitroFullStrengthForJetSkiAtIndex(kSelectedJetSki); }
    float GetNitroMinDuration() const { return GetNitroMinDurationForJetSkiAtIndex(kSelectedJetSki); }
    float GetNitroMaxDuration() const { return GetNitroMaxDurationForJetSkiAtIndex(kSelectedJetSki); }

    float GetNitroFullStrengthForJetSkiAtIndex(int index) const;
    float GetNitroMinDurationForJetSkiAtIndex(int index) const;
    float GetNitroMaxDurationForJetSkiAtIndex(int index) const;
    float GetNitroLevelForJetSkiAtIndex(int index) const;

    /// At the top level both report the last one.
    int GetNextLevelNitroCost(int jetskiIndex) const;
    bool IsNitroAtTopLevel(int jetskiIndex) const;
    int GetNextLevelNitroBoostInPercent(int jetskiIndex) const;

    /// False at the top level. Charges nothing: ControlSystem does.
    bool UpgradeNitroToNextLevel(int jetskiIndex);

    float GetPowerupParameterValue(std::string_view paramName, int jetskiIndex) const;
    const SaveValue& GetPowerupParameterValueAsObject(std::string_view paramName, int jetskiIndex) const;
    void SetPowerupParameter(std::string_view paramName, float paramValue, int jetskiIndex);

    void NotifyAboutPowerup(PowerupType type, PowerupState state) const { OnPowerup.Raise(type, state); }

private:
    void Validate(const SaveTable& table) const override;

    const SaveTable& Entry(int jetskiIndex) const;
    void FillNitro(float deltaTime);
    Routine Boost();
    void NotifyAboutNitro(PowerupState state) const { NotifyAboutPowerup(PowerupType::kPowerupNitro, state); }

    SaveList m_powerupList;
    bool m_isNitroActive = false;
    float m_powerupStrengthToUse = 0;
};

}  // namespace wb::game
