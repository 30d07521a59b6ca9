#pragma once

#include "engine/ui/View.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

class UINotification;

/// What the two HUDs share: the coins, the pause button and the add-ons' banners.
class HudView : public ui::Controller {
public:
    explicit HudView(UINotification& banners);

    void SetCoin(int coins);

    /// All that hides while the race is paused or over.
    ui::Widget& HUDItems() const { return *m_hudItems; }
    ui::Button& PauseButton() const { return *mPauseButton; }

protected:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<UINotification> m_uiNotification;
    Handle<ui::Label> m_levelLabel;

private:
    void AddonNotification(AddOn addon, AddOnState state);

    Handle<ui::Widget> m_hudItems;
    Handle<ui::Label> m_coinLabel;
    Handle<ui::Button> mPauseButton;
};

}  // namespace wb::game
