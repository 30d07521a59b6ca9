#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// Shows the level that finishing every objective has earned, and leads on to the result.
class ObjectiveCompleteSuccessPanel : public ui::Controller {
public:
    void OnClickObjectiveCompleteOK() { m_exitThisPanel = true; }
    void ExitPanel();

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnFrame() override;

    Handle<ui::Label> m_LevelNoLabel;
    bool m_exitThisPanel = false;
};

}  // namespace wb::game
