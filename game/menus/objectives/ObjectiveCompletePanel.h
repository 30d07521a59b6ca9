#pragma once

#include "engine/ui/Rows.h"
#include "game/menus/objectives/ObjectiveCell.h"

namespace wb::game {

/// Lists the objectives after a race, and leads on to the result screen.
class ObjectiveCompletePanel final : public ui::Controller {
public:
    void Configure(Fields& field) override;
    void Exit();

    /// Shown in the result screen's place when every objective is done.
    Handle<Object> m_completeSuccessPanelGORef;

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;

    ui::Rows<ObjectiveCompleteCell> m_objectiveCompleteCells;
    bool m_areRowsMade = false;
};

/// On the panel's button: leaves the panel on the frame after a tap.
class ObjectiveCompleteOK final : public Component {
public:
    explicit ObjectiveCompleteOK(ObjectiveCompletePanel& panel) : m_completePanelRef(panel) {}

private:
    void OnCreated() override;
    void OnFrame() override;

    Handle<ObjectiveCompletePanel> m_completePanelRef;
    bool m_exitThisPanel = false;
};

}  // namespace wb::game
