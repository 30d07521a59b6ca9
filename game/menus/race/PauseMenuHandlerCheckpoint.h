#pragma once

#include "game/menus/race/PauseMenu.h"

namespace wb::game {

class CheckPointUIHandler;

/// The pause menu of the check-point race, which also pauses when the app goes to the background.
class PauseMenuHandlerCheckpoint : public PauseMenu {
public:
    explicit PauseMenuHandlerCheckpoint(CheckPointUIHandler& hud);

    // This menu clicks on the way home and on each confirmed action as well.
    void OnHome() override;
    void RestartLevel() override;
    void LoadHomeScene() override;

private:
    void Bind(ui::View& view) override;
    void OnFrame() override;
    void OnBackground() override { PauseGameOnBackButton(); }
    bool IsInCinematicShot() const override;

    Handle<ui::Widget> UIInput;
};

}  // namespace wb::game
