#pragma once

#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// Binds a `StatisticLines` item, and fills in the player's lifetime figures whenever it is shown.
class Statistics final : public ui::Controller {
public:
    /// `distanceUnit` follows the two distances.
    explicit Statistics(std::string distanceUnit) : m_distanceUnit(std::move(distanceUnit)) {}

private:
    void OnEnabled() override;

    std::string m_distanceUnit;
};

class ProfilePage final : public UIPageBase {
    void OnStart() override { Init(MS_PROFILE_PAGE, "Stats"); }
    void RegisterButtons(ui::View& view) override { view.Attach<Statistics>("lines", "m"); }
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }
};

/// The same figures with the player's level and stars.
class States final : public UIPageBase {
public:
    void OnEnter() override;

private:
    void OnStart() override { Init(MS_STATES_PAGE, "States"); }
    void RegisterButtons(ui::View& view) override { view.Attach<Statistics>("lines", ""); }
    void OnBackButtonClick() override;
    void OnBackKey() override {}
};

}  // namespace wb::game
