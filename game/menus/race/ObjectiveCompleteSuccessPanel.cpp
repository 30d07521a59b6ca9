/*
 * Shows the level reached and holds the screen until a click or the back key. A click only raises
 * a flag; OnFrame reads it, closes the panel and hands over to GameResultMenuHandler.
 */
#include "game/menus/race/ObjectiveCompleteSuccessPanel.h"

#include "engine/input/Input.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(ObjectiveCompleteSuccessPanel);

void ObjectiveCompleteSuccessPanel::Bind(ui::View& view) {
    m_LevelNoLabel = view.Label("level");
    for (const char* button : {"ok", "anywhere"})
        view.Button(button).OnClick(this, &ObjectiveCompleteSuccessPanel::OnClickObjectiveCompleteOK);
}

void ObjectiveCompleteSuccessPanel::OnEnabled() {
    // Cleared on each showing, or the last click would close a reopened panel at once.
    m_exitThisPanel = false;
    m_LevelNoLabel->SetText(std::to_string(ControlSystem::SharedInstance().CurrentLevelNumber() + 1));
}

void ObjectiveCompleteSuccessPanel::OnFrame() {
    if (m_exitThisPanel || input::WasPressed(input::Key::Back)) ExitPanel();
}

void ObjectiveCompleteSuccessPanel::ExitPanel() {
    Owner().SetActive(false);
    GameResultMenuHandler::I()->ShowResultOrSensitivityPrompt();
}

}  // namespace wb::game
