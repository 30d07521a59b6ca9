/*
 * Shows the gem and coin totals and fades the bar with one reversible tween, starting out
 * transparent. The totals are read once, on creation; later changes reach the labels through
 * ShowNumberGems and ShowNumberCoins.
 */
#include "game/menus/framework/TopBar.h"

#include "engine/core/Fields.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

WB_REGISTER_COMPONENT(TopBar);

void TopBar::Configure(Fields& field) {
    field("m_fadeTime", m_fadeTime);
}

void TopBar::Enable(bool isShown) {
    const float alpha = RootWidget().Alpha();
    // Between 0.1 and 0.9 both directions are open, so a fade can be turned round midway.
    if (isShown && alpha < 0.9f) m_tweenAlpha.PlayForward();
    if (!isShown && alpha > 0.1f) m_tweenAlpha.PlayBackward();
}

void TopBar::Bind(ui::View& view) {
    m_gemslabel = view.Label("gems");
    m_coinslabel = view.Label("coins");
}

void TopBar::OnCreated() {
    RootWidget().SetAlpha(0);
    m_tweenAlpha.Set(m_fadeTime, [this](float alpha) { RootWidget().SetAlpha(alpha); });
    ShowNumberGems(ControlSystem::SharedInstance().GetTotalGemsInLifetime());
    ShowNumberCoins(ControlSystem::SharedInstance().GetTotalCoinsInLifetime());
}

}  // namespace wb::game
