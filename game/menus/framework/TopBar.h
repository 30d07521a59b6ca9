#pragma once

#include "engine/tween/Reversible.h"
#include "engine/ui/View.h"

namespace wb::game {

/// The player's coins and gems, above the menu's pages.
class TopBar final : public ui::Controller {
public:
    void Configure(Fields& field) override;

    /// Fades it in unless it is nearly shown already, or out unless it is nearly hidden.
    void Enable(bool isShown);
    void ShowNumberGems(int gems) { m_gemslabel->SetText(std::to_string(gems)); }
    void ShowNumberCoins(int coins) { m_coinslabel->SetText(std::to_string(coins)); }

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;

    float m_fadeTime = 0.5f;  // seconds
    tween::Reversible m_tweenAlpha;
    Handle<ui::Label> m_gemslabel;
    Handle<ui::Label> m_coinslabel;
};

}  // namespace wb::game
