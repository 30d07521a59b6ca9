#pragma once

#include <array>

#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// A simpler garage that a scene may use in place of `UpgradePage`. Its bars and its choice live in the preferences
/// and change nothing in the race.
class UpgradeAnimation final : public UIPageBase {
    void OnStart() override;
    void OnDisabled() override { m_isFilling = m_isChanging = false; }
    void RegisterButtons(ui::View& view) override;
    void OnBackKey() override {}

    Routine Fill(std::string bar);
    Routine ChangeBoat(int step);
    void ShowBar(const std::string& bar, float length);
    void LoadBars();
    std::string KeyOf(const std::string& bar) const { return bar + "BarLength" + std::to_string(activeboat); }

    int activeboat = 0;
    int m_lengthtobeIncrease = 25;
    int m_barMaxlength = 175;
    float m_increaseBarValue = 0;
    bool m_isFilling = false;
    bool m_isChanging = false;
};

}  // namespace wb::game
