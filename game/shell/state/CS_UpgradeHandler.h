#pragma once

#include "engine/core/Event.h"
#include "game/shell/state/CS_ComponentBaseClass.h"

namespace wb::game {

using UpgradeNotification = Event<UpgradeType, const SaveTable&>;

/// The four upgradable values of every jet ski, each with its range and its ladder of levels.
/// A jet-ski index may be `kSelectedJetSki`.
class CS_UpgradeHandler final : public CS_ComponentBaseClass {
public:
    /// A level was bought. The table holds the new "CurrentValue".
    static inline UpgradeNotification OnUpgrade;

    void Init();
    bool Serialize() override;

    /// Checks and charges the coins. False at the top level, and, with a notice, when they do not suffice.
    bool UpgradeToNextLevel(UpgradeType type, int jetskiIndex);

    float GetJetSkiTopSpeed() const { return GetJetSkiCurrentValue(UpgradeType::kUpgradeSpeed); }
    float GetJetSkiAcceleration() const { return GetJetSkiCurrentValue(UpgradeType::kUpgradeAcceleration); }
    float GetJetSkiSteerSensitivityMultiplier() const { return GetJetSkiCurrentValue(UpgradeType::kUpgradeHandling); }

    float GetJetSkiMaxLimit(UpgradeType type) const { return GetMaxLimitForJetSkiAtIndex(kSelectedJetSki, type); }
    float GetJetSkiMinLimit(UpgradeType type) const { return GetMinLimitForJetSkiAtIndex(kSelectedJetSki, type); }
    float GetJetSkiCurrentValue(UpgradeType type) const {
        return GetCurrentValueForJetSkiAtIndex(kSelectedJetSki, type);
    }

    /// For a value that falls as it improves, the "max" limit lies below the "min" one.
    float GetMaxLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;
    float GetMinLimitForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;
    float GetCurrentValueForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;
    float GetCurrentLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;

    /// At the top level both report the last one. The gain is the share of the whole range, never negative.
    int GetNextLevelCostForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;
    bool IsAtTopLevelForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;
    int GetNextLevelBoostInPercentForJetSkiAtIndex(int jetskiIndex, UpgradeType type) const;

    float GetJetSkiParameterValue(std::string_view upgradeType, std::string_view paramName, int jetskiIndex) const;
    const SaveValue& GetJetSkiParameter(std::string_view upgradeType, std::string_view paramName,
                                        int jetskiIndex) const;
    void SetJetSkiParameter(std::string_view upgradeType, std::string_view paramName, SaveValue paramValue,
                            int jetskiIndex);

    /// The key of the type's group in the save file.
    static std::string_view GetUpgradeStringFromType(UpgradeType type);

    void NotifyAboutUpgrade(UpgradeType type, const SaveTable& info) const { OnUpgrade.Raise(type, info); }

private:
    void Validate(const SaveTable& table) const override;

    const SaveTable& Group(std::string_view upgradeType, int jetskiIndex) const;

    SaveList m_jetskiList;
};

}  // namespace wb::game
