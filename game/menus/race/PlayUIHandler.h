/*
 * Declares the HUD view that shows score, distance, level and nitro as its callers push them in,
 * keeping no copy of the numbers, and that passes the use of nitro on to the game state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/menus/race/HudView.h"

namespace wb::game {

class HealthBar;
enum class GameEventType;

enum class InGameButton { kInGameButtonNitro, kInGameButtonArmour };

/// The HUD of the endless, challenge and contest races.
class PlayUIHandler : public HudView {
public:
    using HudView::HudView;

    void SetScore(std::int64_t score);
    void SetDistance(std::int64_t metres);
    void SetLevel(int level);

    /// 0 to 1.
    void SetNitroLevel(float level) { m_rightNitroSprite->SetFill(level); }
    // Works for nitro alone; the armour value only logs a warning and changes no button.
    void SetButtonState(InGameButton button, bool isEnabled);

    /// Refused in a jump and during the start shot.
    void UseNitro();

    void DisplayNotification(const std::string& text);
    void DisplayGameEventNotification(GameEventType type, const std::string& text, bool playFullAnime);
    void HideNotification();

    // Empty until Bind adds the bar to its widget.
    Handle<HealthBar> m_healthBar;

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGameReset();
    void OnNitroButton(bool isPressed);

    Handle<ui::Label> m_scoreLabel;
    Handle<ui::Label> m_distanceLabel;
    Handle<ui::Image> m_rightNitroSprite;
    Handle<ui::Button> m_rightNitroButton;
};

}  // namespace wb::game
