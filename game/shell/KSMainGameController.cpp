/*
 * Steers the game from its launch on. Creating the component builds the cover and the upgrade
 * prompt, subscribes to the platform and opens the home dialog. After that the platform's start
 * and close events drive the scene changes, linked by `mStartGame`: a start sets it and the next
 * close uses it up. Each return to the foreground, up to a limit, starts a routine that repeats
 * the version check once a dialog other than the pause one is up.
 */
#include "game/shell/KSMainGameController.h"

#include "engine/core/Time.h"
#include "engine/ui/Window.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/track/TrackConfigs.h"
#include "game/shell/BlackBGHolder.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/UserInterfaces/KSDialogManager.h"
#include "game/shell/UserInterfaces/KSHomeDialog.h"
#include "game/shell/VersionUpgradePrompt.h"
#include "game/shell/config/ConfigUpdateManager.h"
#include "game/shell/state/ControlSystem.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {
namespace {

// The check in `OnCreated` is not counted, so with 2 the class itself checks at most three times.
constexpr int kMaxVersionRechecks = 2;

Handle<KSMainGameController> sGlobalRef;

}  // namespace

WB_REGISTER_COMPONENT(KSMainGameController);

KSMainGameController& KSMainGameController::SharedInstance() {
    return FindOrCreate(sGlobalRef, "KSMainGameController");
}

KSMainGameController* KSMainGameController::Existing() {
    return sGlobalRef;
}

void KSMainGameController::KeepLandscape() {
    ui::Window& window = ui::Window::Current();
    // `OnFrame` comes here each frame, so the orientation is set only when the window really is
    // portrait.
    if (window.IsPortrait() && !platform::Host().IsSDKUIVisible()) {
        window.SetScreenOrientation(ui::Orientation::LandscapeLeft);
    }
}

void KSMainGameController::OnCreated() {
    // A duplicate must leave before `OnLaunch`, or each platform event would be handled twice.
    if (sGlobalRef && sGlobalRef != this) return Owner().Destroy();
    sGlobalRef = this;
    Owner().KeepAcrossScenes();
    // Both children come before the calls below: `OnLaunch` looks the cover up by type, and
    // `CheckForVersionUpgrade` uses the prompt without a null test.
    Object::Create("BlackBGHolder", &Owner()).Add<BlackBGHolder>();
    mVersionUpgrade = Object::Create("VersionUpgradePrompt", &Owner()).Add<VersionUpgradePrompt>();

    OnLaunch();
    ui::Window::Current().KeepScreenOn();
    CheckForVersionUpgrade();
    KSTrackSequenceInfoManager::SharedInstance();
    KSObstaclePatternInfoManager::SharedInstance();
    ConfigUpdateManager::SharedInstance().CheckForConfigs();
}

void KSMainGameController::OnLaunch() {
    platform::Host().OnSDKOverlayClosed.Add(this, &KSMainGameController::OnSDKClose);
    platform::Host().OnStartGameEvent.Add(this, &KSMainGameController::OnStartGame);
    m_blackBGHolder = Object::FindComponent<BlackBGHolder>();
    LoadHomeDialog();
}

void KSMainGameController::LoadHomeDialog() {
    KSDialogManager::SharedInstance().ShowDialog<KSHomeDialog>();
    if (KSHomeDialog* home = KSHomeDialog::Current()) home->Owner().MoveToFirst();
}

void KSMainGameController::ShowBlackBackground(bool show) {
    // The handle is empty until `OnLaunch` has found the cover; a call before that does nothing.
    if (m_blackBGHolder) m_blackBGHolder->ShowBackBG(show);
}

void KSMainGameController::OnStartGame(int /*patternId*/) {
    // Set first, so that the close belonging to this start is not taken for the player leaving the
    // race.
    mStartGame = true;
    // A notification can open the platform without the contest button, and that race's score counts too.
    mGameMode = eGameMode::eContest;
    ShowBlackBackground(true);

    ControlSystem& state = ControlSystem::SharedInstance();
    GameResultMenuHandler* result = GameResultMenuHandler::I();
    // An endless race with its result handler present restarts in place, at normal time scale. In
    // any other case the mode is set before the race scene loads.
    if (result && state.Mode() == GameMode::kGameModeEndless) {
        Time::SetScale(1);
        result->OnRestart();
    } else {
        state.SetMode(GameMode::kGameModeEndless);
        SceneLoader::LoadScene(SceneLoader::kRaceScene);
    }
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void KSMainGameController::OnSDKClose() {
    // Reads and clears the flag in one step, so a start swallows one close and the following one
    // acts again.
    if (std::exchange(mStartGame, false)) return;
    if (Scenes::Current() == SceneLoader::kRaceScene) {
        ShowBlackBackground(true);
        // Goes past the loading screen, so the name held by `SceneLoader` stays as it was.
        Scenes::Load(SceneLoader::kMenuScene);
    } else if (Scenes::Current() == SceneLoader::kMenuScene) {
        ShowBlackBackground(false);
    }
}

bool KSMainGameController::IsVersionUpgradeInView() const {
    return mVersionUpgrade->IsInView();
}

void KSMainGameController::CheckForVersionUpgrade() {
    mVersionUpgrade->Check();
}

void KSMainGameController::OnForeground() {
    // Counts routines started, not finished: one still waiting has used up its turn.
    if (mShowVersionUpgrade >= kMaxVersionRechecks) return;
    ++mShowVersionUpgrade;
    StartRoutine(CheckVersionInTheMenu());
}

Routine KSMainGameController::CheckVersionInTheMenu() {
    // No dialog at all also counts as not in the menu, so the routine may wait through a whole
    // race.
    const auto isInTheMenu = [] {
        const Dialog* dialog = KSDialogManager::SharedInstance().CurrentDialog();
        return dialog && dialog->DialogScriptName() != "KSGamePaused";
    };
    while (!isInTheMenu()) co_await NextFrame();
    CheckForVersionUpgrade();
}

void KSMainGameController::LoadScene(KestruneScene scene) {
    SceneLoadManager::SharedInstance().SwitchScene(scene == KestruneScene::eGamePlay ? "GamePlay" : "Home",
                                                   SceneLoadType::eAsyncLoading, LoadSceneMode::Single, this);
}

void KSMainGameController::OnSceneLoading(std::shared_ptr<SceneLoad> operation) {
    // A null operation leaves the one from an earlier load in place.
    if (operation) mSceneLoad = std::move(operation);
}

}  // namespace wb::game
