#pragma once

#include "engine/core/Component.h"
#include "game/shell/SceneLoadManager.h"

namespace wb::game {

class BlackBGHolder;
class VersionUpgradePrompt;

/// How the race was launched.
enum class eGameMode { ePractice, eContest };

enum class KestruneScene { eHome, eGamePlay };

/// The game's top controller, for the whole run. It turns the platform's hand-overs into scene switches and restarts,
/// shows the home dialog, and owns the black cover and the version-upgrade prompt.
class KSMainGameController : public Component, public ISceneLoadListener {
public:
    /// Creating it launches the game, which needs the menu scene.
    static KSMainGameController& SharedInstance();

    /// Null before the launch.
    static KSMainGameController* Existing();

    /// Turns the screen back to landscape unless the platform is showing.
    static void KeepLandscape();

    /// Listens to the platform and shows the home dialog. May run any number of times.
    void OnLaunch();
    void ShowBlackBackground(bool show);

    eGameMode GetGameMode() const { return mGameMode; }
    void SetGameMode(eGameMode mode) { mGameMode = mode; }

    bool IsVersionUpgradeInView() const;
    void CheckForVersionUpgrade();

    void LoadScene(KestruneScene scene);
    void SwitchScene(KestruneScene scene) { mScene = scene; }
    void OnSceneLoadCompleted(const std::string&) override {}
    void OnSceneLoading(std::shared_ptr<SceneLoad> operation) override;

private:
    void OnCreated() override;
    void OnFrame() override { KeepLandscape(); }
    void OnForeground() override;

    void LoadHomeDialog();
    void OnStartGame(int patternId);
    void OnSDKClose();
    Routine CheckVersionInTheMenu();

    Handle<BlackBGHolder> m_blackBGHolder;
    Handle<VersionUpgradePrompt> mVersionUpgrade;
    std::shared_ptr<SceneLoad> mSceneLoad;
    KestruneScene mScene = KestruneScene::eHome;
    eGameMode mGameMode = eGameMode::ePractice;
    int mShowVersionUpgrade = 0;  // re-checks started in this run
    bool mStartGame = false;      // the platform's next close belongs to a start
};

}  // namespace wb::game
