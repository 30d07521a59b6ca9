#pragma once

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"

namespace wb::game {

class SaveTable;

/// Reddens the screen's corners for a moment when the rider is hurt. Its view fills the screen.
class BloodDamageEffect : public ui::Controller {
public:
    /// Leaves the corners at the start of their fade, with no fade running.
    void ResetAllAnimations();

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnHealthUpdate(const SaveTable& userInfo);

    Handle<ui::Widget> mCorners;
    tween::Reversible mFade;
};

}  // namespace wb::game
