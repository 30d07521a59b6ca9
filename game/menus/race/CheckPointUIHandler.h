#pragma once

#include <vector>

#include "game/menus/race/HudView.h"

namespace wb::game {

class RepeatButton;

/// The HUD of the check-point race. Its read-outs and pedals come when the start countdown ends.
class CheckPointUIHandler : public HudView {
public:
    using HudView::HudView;

    void SetRemainingTime(int timeInSec);
    void SetLevel(int level) { m_levelLabel->SetText(std::to_string(level)); }
    void SetStars(int starCount);

    /// Lets go of the pedals.
    void Reset();

    /// The read-outs; they show when the start countdown ends.
    void ShowHUDItems() { HUDItems().Show(); }
    void HideHUDItems() { HUDItems().Hide(); }

    /// The pedals and steering buttons.
    ui::Widget& UIInput() const { return *mInputs; }

    Handle<RepeatButton> m_accelerationButton;
    Handle<RepeatButton> m_brakeButton;

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    Handle<ui::Label> m_timeLabel;
    Handle<ui::Widget> mInputs;
    std::vector<Handle<ui::Widget>> m_stars;
};

}  // namespace wb::game
