#pragma once

#include <vector>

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
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnBackground() override { PauseGameOnBackButton(); }
    bool IsInCinematicShot() const override;

    void OnCountdownFinish();
    bool IsAnyMenuShown() const;

    Handle<ui::Widget> UIInput;
    /// The screens during which the pedals are hidden: this panel, the questions, the tutorial and the result pages.
    std::vector<Handle<ui::Widget>> MenusNotRequireUIInputs;
};

}  // namespace wb::game
