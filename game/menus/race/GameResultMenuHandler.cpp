/*
 * Switches between the result, save-me, buy-gems and sensitivity screens, and pauses or resumes
 * the race along with them. OnFrame drives whatever is not a direct tap: the developer keys, the
 * countdown of the save-me offer and the deferred step from the sensitivity prompt to the result.
 * An open save-me offer ends in one of three ways: the player pays and is saved, is sent on to the
 * gems offer, or lets the time run out and is killed. Several handlers close their panel first and
 * leave the change of scene to a delayed call. Since closing a panel also resumes the race, a
 * handler that opens another one must do so afterwards.
 */
#include "game/menus/race/GameResultMenuHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/legacy/AdsInterface.h"
#include "game/menus/race/GameResultGetStats.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/hud/BloodDamageEffect.h"
#include "game/race/jetski/CJS_LifeSaver.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float transitionTime = 0.15f;
// UpdateSaveMeTimer scales the bar by 0.5, which is one over this value, so the two must change
// together.
constexpr float kSaveMeSeconds = 2;
constexpr int kSaveMeBarDesignWidth = 440;  // canvas units, when the bar has not been laid out yet
constexpr char kSensitivityShownKey[] = "IsSensitivityControlShown";
constexpr int kRunsBeforeSensitivityPrompt = 3;

Handle<GameResultMenuHandler> instance;

ControlSystem& State() {
    return ControlSystem::SharedInstance();
}

// Needs a jet ski that exists and carries a CJS_LifeSaver, as both pointers are dereferenced at
// once.
CJS_LifeSaver& LifeSaver() {
    return *JetSki::instance()->Owner().Get<CJS_LifeSaver>();
}

bool OwnsSaveMe() {
    return State().GetCountOfAvailableOneTimeUseAddon(ControlSystemConstants::kSaveMe) > 0;
}

bool CanPayForSaveMe() {
    return OwnsSaveMe() || State().GetTotalGemsInLifetime() > 0;
}

/// Shows on the save-me panel what the player has to pay with.
class SavemeGetStats : public ui::Controller {
    // Read again whenever the panel is enabled, since gems and owned save-mes can change between
    // two offers.
    void OnEnabled() override {
        GetView().Label("gems").SetText(std::to_string(State().GetTotalGemsInLifetime()));
        RootWidget().Set("isOwned", OwnsSaveMe());
    }
};

}  // namespace

WB_REGISTER_COMPONENT(GameResultMenuHandler);

GameResultMenuHandler* GameResultMenuHandler::I() {
    // The search covers the time when the handle is empty, such as before OnCreated has set it.
    return instance ? instance.Get() : Object::FindComponent<GameResultMenuHandler>();
}

void GameResultMenuHandler::Bind(ui::View& view) {
    gameResultMenuGO = view.Item("result");
    view.Button("result/restart").OnClick(this, &GameResultMenuHandler::OnRestart);
    view.Button("result/home").OnClick(this, &GameResultMenuHandler::OnHome);
    view.Button("result/upgrade").OnClick(this, &GameResultMenuHandler::OnUpgrade);
    gameResultGetStats = view.Attach<GameResultGetStats>("result");

    saveMeMenuGO = view.Item("saveMe");
    saveMeTimerBar = view.Bar("saveMe/timer");
    view.Button("saveMe/save").OnClick(this, &GameResultMenuHandler::OnSaveMe);
    view.Attach<SavemeGetStats>("saveMe");

    buyGemsMenuGO = view.Item("buyGems");
    view.Button("buyGems/yes").OnClick(this, &GameResultMenuHandler::OnAcceptBuyGems);
    view.Button("buyGems/no").OnClick(this, &GameResultMenuHandler::OnDeclinBuyGems);

    sensivityControlScreenGO = view.Item("sensitivity");
    view.Button("sensitivity/yes").OnClick(this, &GameResultMenuHandler::OnShowSettingsPage);
    view.Button("sensitivity/no").OnClick(this, &GameResultMenuHandler::OnSensitivityControlCancel);
}

void GameResultMenuHandler::OnCreated() {
    instance = this;
}

void GameResultMenuHandler::OnEnabled() {
    // Paired with the Remove in OnDisabled. This event is what lets the restart button act again,
    // by clearing isRestartBtnPressed.
    GameController::OnGameReset.Add(this, &GameResultMenuHandler::OnGameReset);
    m_showResultScreen = false;
    gameResultGetStats->UpdateTimeoutFiller(0);
}

void GameResultMenuHandler::OnDisabled() {
    m_showResultScreen = false;
    GameController::OnGameReset.Remove(this, &GameResultMenuHandler::OnGameReset);
}

void GameResultMenuHandler::OnStart() {
    const int laidOut = static_cast<int>(saveMeTimerBar->Size().x);
    // The fallback also keeps the width above zero, which UpdateSaveMeTimer relies on when it
    // divides by it.
    saveMeTimerBarWidth = laidOut > 0 ? laidOut : kSaveMeBarDesignWidth;
}

void GameResultMenuHandler::OnFrame() {
    HandleDeveloperKeys();
    UpdateSaveMeTimer();
    // Reads and clears the flag in one step, so one tap on "no" opens the result once. The flag is
    // set in OnSensitivityControlCancel and acted on here, in the frame update.
    if (std::exchange(m_showResultScreen, false)) GoToResultScreen();
}

void GameResultMenuHandler::HandleDeveloperKeys() {
    const bool save = input::WasPressed(input::Key::R);
    const bool hurt = input::WasPressed(input::Key::X);
    // Neither key does anything in a contest, during a pause or after death. If both are pressed
    // in one frame, the save runs before the damage.
    if ((!save && !hurt) || IsContestRace() || IsRacePaused() || IsPlayerDead()) return;
    if (save) LifeSaver().SavePlayer();
    if (hurt) State().TakeDamage(ControlSystemConstants::kHealthSystemHighDamage);
}

void GameResultMenuHandler::ShowResultScreen() {
    // Only endless mode updates objectives here, and it does so before the panel starts to fade
    // in.
    if (State().Mode() == GameMode::kGameModeEndless) State().UpdateObjectives();
    PauseRace(true);
    EnableGOwithAlphaTransition(*gameResultMenuGO, kQuickFade);
    PlayResultMusic();
}

void GameResultMenuHandler::ShowSensitivityControlScreen() {
    PauseRace(true);
    EnableGOwithAlphaTransition(*sensivityControlScreenGO, kQuickFade);
}

void GameResultMenuHandler::ShowResultOrSensitivityPrompt() {
    // With the limit at 3, a player with 3 games played goes straight to the result, and one with
    // 4 gets the prompt, provided the stored flag is still 0.
    const bool isDue = storage::prefs::GetInt(kSensitivityShownKey) == 0 &&
                       State().GetTotalGamesPlayed() > kRunsBeforeSensitivityPrompt;
    if (!isDue) return ShowResultScreen();
    ShowSensitivityControlScreen();
    // Stored when the prompt is shown, not when it is answered, so leaving without an answer does
    // not bring it back.
    storage::prefs::SetInt(kSensitivityShownKey, 1);
}

void GameResultMenuHandler::OnShowSettingsPage() {
    CloseSensitivityPrompt("YES", transitionTime);
    // Leaving for the options would throw a contest's score away.
    if (IsContestRace()) return ShowResultScreen();
    CallLater("LoadSettingsPage", 0, [this] { LoadSettingsPage(); });
}

void GameResultMenuHandler::OnSensitivityControlCancel() {
    log::Info("OnSensitivityControlCancel 1");
    m_showResultScreen = true;
}

void GameResultMenuHandler::GoToResultScreen() {
    // Closing the prompt resumes the race and ShowResultScreen pauses it again. In the opposite
    // order the race would run on behind the result.
    CloseSensitivityPrompt("NO", kQuickFade);
    ShowResultScreen();
}

void GameResultMenuHandler::CloseSensitivityPrompt(const char* answer, float fadeSeconds) {
    PlayButtonSound();
    DisableGOwithAlphaTransition(*sensivityControlScreenGO, fadeSeconds);
    PauseRace(false);
    // The dictionary is shared state that the next statement reads back, so nothing that sets it
    // may come between the two.
    FlurryInterface::SetFlurryDict({{"Value", answer}});
    FlurryInterface::SharedInstance().LogEventWithParameters("Sensitivity Dialog", FlurryInterface::FlurryDict());
}

void GameResultMenuHandler::OnPause() {
    PlayButtonSound();
    EnableGOwithAlphaTransition(*gameResultMenuGO, transitionTime);
    PauseRace(true);
}

void GameResultMenuHandler::OnResume() {
    PlayButtonSound();
    DisableGOwithAlphaTransition(*gameResultMenuGO, transitionTime);
    PauseRace(false);
}

void GameResultMenuHandler::OnRestart() {
    // The first tap finds false, leaves true behind and goes on. Further taps return here until
    // OnGameReset clears the flag, so a double tap cannot queue two restarts.
    if (std::exchange(isRestartBtnPressed, true)) return;
    OnResume();
    AdsInterface::SharedInstance().LoadInterstitial();
    // The delay equals the fade time in OnResume, so the panel has its fade before the race is
    // reset.
    CallLater("RestartLevel", transitionTime, [this] { RestartLevel(); });
}

void GameResultMenuHandler::RestartLevel() {
    // Takes away the black background that GameResultGetStats::SubmitScore put up. The controller
    // may be absent, hence the check.
    if (KSMainGameController* game = KSMainGameController::Existing()) game->ShowBlackBackground(false);
    PlayButtonSound();
    GameController::SharedInstance().ResetGame();
    LogTap("Endless: Tap Restart");
}

void GameResultMenuHandler::OnHome() {
    PlayButtonSound();
    DisableGOwithAlphaTransition(*gameResultMenuGO, transitionTime);
    LogTap("Endless: Tap Home");
    CallLater("LoadHomeScene", 0, [this] { LoadHomeScene(); });
}

// The race stays paused until the switch to the menu is under way.
void GameResultMenuHandler::LoadHomeScene() {
    PlayButtonSound();
    GoToMenu();
    PauseRace(false);
}

void GameResultMenuHandler::OnUpgrade() {
    OnResume();
    LogTap("Endless: Tap Upgade");
    CallLater("LoadUpgradePage", 0, [this] { LoadUpgradePage(); });
}

bool GameResultMenuHandler::OfferSaveMe() {
    const bool isPractice = State().Mode() == GameMode::kGameModeEndless && !IsContestRace();
    if (!mOffersSaveMe || !isPractice || !CanPayForSaveMe()) return false;
    SetEnableSaveMeScreen(true);
    return true;
}

// Opening and closing both put the countdown back to its full two seconds and the bar to 1, so an
// offer never starts with time left over from an earlier one. The damage effect is reset only on
// opening, and only if there is one.
void GameResultMenuHandler::SetEnableSaveMeScreen(bool setEnable) {
    auto* vignette = Object::FindComponent<BloodDamageEffect>();
    if (setEnable && vignette) vignette->ResetAllAnimations();
    timeSincePlayerHealthZero = 0;
    remainingSavemeTime = kSaveMeSeconds;
    saveMeTimerBar->SetFill(1);
    saveMeMenuGO->SetVisible(setEnable);
    PauseRace(setEnable);
}

void GameResultMenuHandler::UpdateSaveMeTimer() {
    // While the panel is hidden the countdown is held at its start.
    if (!saveMeMenuGO->IsVisible()) {
        remainingSavemeTime = kSaveMeSeconds;
        timeSincePlayerHealthZero = 0;
        return;
    }
    if (remainingSavemeTime > 0) {
        // Unscaled, so the offer runs out at the same pace whatever the time scale is during the
        // pause.
        timeSincePlayerHealthZero += Time::UnscaledDelta();
        remainingSavemeTime = std::clamp(kSaveMeSeconds - timeSincePlayerHealthZero, 0.0f, kSaveMeSeconds);
        // The bar is drawn in whole units of its full width, cut toward zero.
        const int width = static_cast<int>(remainingSavemeTime * 0.5f * static_cast<float>(saveMeTimerBarWidth));
        // With a bar of 440 units and 0.333 s left, 0.333 * 0.5 * 440 is 73.26, cut to 73, and the
        // fill is 73 / 440, about 0.166. Both sides are cast to float because an integer division
        // would give 0 for a bar that is not full.
        saveMeTimerBar->SetFill(static_cast<float>(width) / static_cast<float>(saveMeTimerBarWidth));
    }
    // Tested again because the block above may just have used up the last of the time. The panel
    // then closes in the same frame, which resumes the race before the player is killed.
    if (remainingSavemeTime > 0) return;
    SetEnableSaveMeScreen(false);
    LifeSaver().KillPlayer();
}

void GameResultMenuHandler::OnSaveMe() {
    CBoatFollow::StopCameraShake();
    PlayButtonSound();
    // Closing comes first because it resumes the race, and SetEnableBuyGemsScreen has to be able
    // to pause it again.
    SetEnableSaveMeScreen(false);
    if (!CanPayForSaveMe()) return SetEnableBuyGemsScreen(true);
    // Gems are spent only if no save-me is owned. The purchase is told not to use the item, and
    // SavePlayer follows in both cases.
    if (!OwnsSaveMe()) State().BuySaveMeUsingGems(/*useIt*/ false);
    LifeSaver().SavePlayer();
}

void GameResultMenuHandler::SetEnableBuyGemsScreen(bool setEnable) {
    buyGemsMenuGO->SetVisible(setEnable);
    PauseRace(setEnable);
}

void GameResultMenuHandler::OnAcceptBuyGems() {
    PlayButtonSound();
    SetEnableBuyGemsScreen(false);
    // The run's coins are banked, and its clock stopped, as when it is left from the pause menu.
    State().OnSessionFinished();
    GoToMenu(MenuPage::Store);
}

void GameResultMenuHandler::OnDeclinBuyGems() {
    PlayButtonSound();
    SetEnableBuyGemsScreen(false);
    // Declining ends like a countdown that ran out: the race is resumed, then the player is
    // killed.
    LifeSaver().KillPlayer();
}

}  // namespace wb::game
