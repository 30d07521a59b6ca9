/*
 * Declares the result screen of the check-point race: ShowResultScreen opens it, the public button
 * handlers close it, and the private steps that reset the race or load a menu run later, scheduled
 * by those handlers.
 */
#pragma once

#include <vector>

#include "game/menus/race/RaceScreen.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

/// The success and the failure page of a check-point level.
class CheckPointResultMenuHandler : public RaceScreen {
public:
    /// Null outside the race.
    static CheckPointResultMenuHandler* Instance();

    void ShowResultScreen(CheckPointState sessionStatus);

    void OnReplay();
    void OnPlayNextLevel();
    void OnHome();
    void OnUpgrade();

    // Bind fills in these pointers; being listed does not mean that a page is visible.
    std::vector<ui::Widget*> Pages() const { return {checkPointResultMenuGO, checkPointResultFailedGO}; }

private:
    void Bind(ui::View& view) override;
    void ClosePage();

    void ReplayLevel();
    void PlayNextLevel();
    void LoadHomeScene() { GoToMenu(); }
    void LoadUpgradePage() { LoadMenu(MenuPage::Upgrade); }

    Handle<ui::Widget> checkPointResultMenuGO;
    Handle<ui::Widget> checkPointResultFailedGO;
    bool m_isShowingSuccessPage = false;
};

}  // namespace wb::game
