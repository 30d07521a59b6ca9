#pragma once

#include <array>

#include "engine/ui/Rows.h"
#include "game/menus/framework/UIPageBase.h"
#include "game/menus/objectives/ObjectiveCell.h"

namespace wb::game {

/// The player's current objectives.
class ObjectivePage final : public UIPageBase {
public:
    void OnEnter() override;
    void UpdateObjectiveCellViews();
    void SkipObjective(int index);

private:
    void OnStart() override { Init(MS_OBJECTIVE_PAGE, "Objectives"); }
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }
    void OnClickAchievement();
    void OnClickStats();

    ui::Rows<ObjectiveCell> m_objectiveCells;
    bool m_areCellsMade = false;
};

/// A page of sample objectives that a scene may use in place of `ObjectivePage`. A tap changes one for another.
class objectiveTest final : public UIPageBase {
public:
    void Configure(Fields& field) override;
    void OnEnter() override;

private:
    void OnStart() override { Init(MS_OBJECTIVE_PAGE, "Objective"); }
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { GoTo(MS_MAIN_MENU); }

    void OnClickObjective(std::size_t slot);
    void ShowText(std::size_t slot, int text);
    bool HasHardObjective() const { return m_level == 3; }
    bool AreDistinct() const;

    int m_level = 1;
    int m_counteasylevel = 2;
    std::array<int, 3> m_shownTexts{};
};

}  // namespace wb::game
