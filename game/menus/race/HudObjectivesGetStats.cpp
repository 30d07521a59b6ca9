/*
 * Lists the current objectives in a strip that can slide up and fade out, with Reset replaying
 * that departure over freshly filled rows.
 */
#include "game/menus/race/HudObjectivesGetStats.h"

#include "game/menus/objectives/ObjectiveCell.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kDepartureSeconds = 2;
constexpr float kDepartureRise = 390;

}  // namespace

void HudObjectivesGetStats::Bind(ui::View& view) {
    m_ObjectiveGO = view.Item("cells");
    m_objectives = ui::Rows<ObjectiveCompleteCell>(*m_ObjectiveGO);
    const auto depart = [this](float t) {
        // At t = 0.5 the offset is 195 and the alpha 0.5.
        m_ObjectiveGO->SetOffset({0, kDepartureRise * t});
        m_ObjectiveGO->SetAlpha(1 - t);
    };
    mDeparture.Set(kDepartureSeconds, depart, tween::Ease::InOutQuad);
}

void HudObjectivesGetStats::Reset() {
    // Rewound first, so a strip that has already left starts again from its place.
    mDeparture.Rewind();
    mDeparture.PlayForward();
    Fill();
}

void HudObjectivesGetStats::Fill() {
    const ControlSystem& state = ControlSystem::SharedInstance();
    m_ObjectiveGO->SetVisible(state.Mode() != GameMode::kGameModeChallenge);
    // All rows are hidden before reuse, so a shorter list leaves no old row showing.
    m_objectives.HideAll();
    for (const SaveValue& objective : state.GetCurrentObjectives()) m_objectives.Next().SetContent(objective.AsTable());
}

}  // namespace wb::game
