#pragma once

#include "game/menus/framework/UIPageBase.h"
#include "game/shell/save/SaveValue.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

/// One add-on's card.
class PowerUpCell final : public ui::Controller {
public:
    void SetCost(std::string_view cost) { GetView().Label("cost").SetText(cost); }
    void SetIncreaseBy(std::string_view gain) { GetView().Label("gain").SetText(gain); }
    /// The bar moves there, 0 to 1.
    void SetProgress(float progress);

private:
    void Bind(ui::View& view) override { m_progressBar = view.Bar("bar"); }
    void OnFrame() override;

    Handle<ui::Bar> m_progressBar;
    float m_updatedProgressValue = 0;
};

/// Sells the levels of the race's four add-ons for coins.
class PowerUps final : public UIPageBase {
public:
    void OnEnter() override;

private:
    void OnStart() override { Init(MS_POWERUPS, "PowerUps"); }
    void OnEnabled() override;
    void OnDisabled() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }

    void UpgradeMagnet();
    void UpgradeMultiplier();
    void UpgradeMegaCoin();
    void UpgradeNearMiss();
    /// Buys the next level of one add-on and, when it was bought, shows it.
    void Upgrade(const char* name, const char* eventName);

    void OnControlSystemUpdate(ControlSystemNotificationType type, const SaveTable& info);
    void UpdatePowerupCell(const char* name);
    /// Whether a level was bought.
    static bool UpgradeAddon(const char* name, const char* eventName);
};

}  // namespace wb::game
