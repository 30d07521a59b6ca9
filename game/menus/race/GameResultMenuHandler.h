#pragma once

#include "game/menus/race/GameResultGetStats.h"
#include "game/menus/race/RaceScreen.h"

namespace wb::game {

/// The screens at the end of an endless race: the result, the one-time sensitivity prompt, and the offer to be saved.
class GameResultMenuHandler : public RaceScreen {
public:
    /// Null outside the race.
    static GameResultMenuHandler* I();

    void ShowResultScreen();
    void ShowSensitivityControlScreen();

    /// The prompt if it has never been shown and the player is past the first few runs; else the result.
    void ShowResultOrSensitivityPrompt();

    /// Opens the save-me panel for a practising player who owns a save-me or a gem; else false.
    bool OfferSaveMe();
    void SetOffersSaveMe(bool offers) { mOffersSaveMe = offers; }
    void SetEnableSaveMeScreen(bool setEnable);
    void SetEnableBuyGemsScreen(bool setEnable);
    void OnSaveMe();
    void OnAcceptBuyGems();
    void OnDeclinBuyGems();

    /// Acts once in a run.
    void OnRestart();
    void OnHome();
    void OnUpgrade();
    void OnShowSettingsPage();
    void OnSensitivityControlCancel();
    void OnPause();
    void OnResume();

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnGameReset() { isRestartBtnPressed = false; }

    void HandleDeveloperKeys();
    void UpdateSaveMeTimer();
    void CloseSensitivityPrompt(const char* answer, float fadeSeconds);
    void GoToResultScreen();
    void RestartLevel();
    void LoadHomeScene();
    void LoadUpgradePage() { LoadMenu(MenuPage::Upgrade); }
    void LoadSettingsPage() {
        PlayButtonSound();
        LoadMenu(MenuPage::Options);
    }

    Handle<ui::Widget> gameResultMenuGO;
    Handle<GameResultGetStats> gameResultGetStats;
    Handle<ui::Widget> saveMeMenuGO;
    Handle<ui::Widget> buyGemsMenuGO;
    Handle<ui::Widget> sensivityControlScreenGO;
    Handle<ui::Bar> saveMeTimerBar;
    int saveMeTimerBarWidth = 1;          // canvas units of the full bar, read once at start
    float remainingSavemeTime = 2;        // seconds left on the offer
    float timeSincePlayerHealthZero = 0;  // real seconds that the save-me panel has been open
    bool mOffersSaveMe = true;
    bool isRestartBtnPressed = false;
    bool m_showResultScreen = false;
};

}  // namespace wb::game
