#pragma once

#include "engine/tween/Reversible.h"
#include "engine/ui/Rows.h"

namespace wb::game {

class ObjectiveCompleteCell;

/// The strip of the current objectives at the top of the HUD. Friend challenges have none.
class HudObjectivesGetStats : public ui::Controller {
public:
    /// Null while no strip is shown.
    static HudObjectivesGetStats* I() { return Object::FindComponent<HudObjectivesGetStats>(); }

    /// Fills the strip again, and lets it slide up and fade away.
    void Reset();

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override { Fill(); }
    void Fill();

    Handle<ui::Widget> m_ObjectiveGO;
    ui::Rows<ObjectiveCompleteCell> m_objectives;
    tween::Reversible mDeparture;
};

}  // namespace wb::game
