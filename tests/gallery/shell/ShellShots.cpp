/*
 * Follows the app from its loading scene to the home dialog and photographs the dialogs that can
 * appear over it. Server settings and offers are put in place before the step that reads them. A
 * second test opens the contest from home and photographs the result at one size.
 */
#include "engine/codec/Json.h"
#include "game/menus/race/CheckPointStatistics.h"
#include "game/shell/DevLog.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/UserInterfaces/ExitDialog.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {
namespace {

using namespace game;

class ShellScreens : public AppTest {
protected:
    void Take(const std::string& name) {
        ShootAt(name + ".4x3", 1024, 768);
        ShootAt(name + ".1920x1080", 1920, 1080);
        Shoot(name, ui::Theme::Game);
    }
};

TEST_F(ShellScreens, FromLoadingToHome) {
    server.SetConfig("game_settings", R"({"enable_plazoro_promotion": true})");
    ASSERT_TRUE(AwaitScene("LoadingScene"));
    // Twelve frames let the loading screen draw while the home scene is still to come.
    Frames(12);
    Shoot("SceneLoader", ui::Theme::Game);
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(2.6);
    Take("KSHomeDialog");

    // The offer must be on the server before the check below asks for it.
    server.OfferUpgrade(json::Parse(R"({"upgrade_type": 0, "store_versions": ["2.5"], "next_version": "2.6",
        "upgrade_title": "A new version", "upgrade_desc": "New canals, faster jet skis and bigger contests are waiting.",
        "should_incentivise": 1, "reward_count": 50, "upgrade_reward_desc": "Update now and get {0} tokens"})"));
    KSMainGameController::SharedInstance().CheckForVersionUpgrade();
    RunFor(1);
    Take("VersionUpgradePrompt");
    Tap("prompt/close");

    Spawn<DevLog>().Initialize("1.0.0", "0.989");
    Spawn<ExitDialog>().Initialize(5, {});
    RunFor(0.5);
    Take("ExitDialog");
    // Closes the exit dialog so that it doesn't cover the statistics.
    Back();
    Spawn<CheckPointStatistics>();
    RunFor(0.5);
    Take("CheckPointStatistics");
}

TEST_F(ShellScreens, ThePlatformStandsOverTheStillHome) {
    ASSERT_TRUE(AwaitScene("UI"));
    // The window is resized before the contest opens, so the platform appears at the final size.
    GetWindow().Resize(1920, 1080);
    RunFor(2.6);
    Tap("KSHomeDialog/contest");
    RunFor(2);
    ShootAt("KSHomeDialog.contest.1920x1080", 1920, 1080);
}

}  // namespace
}  // namespace wb::test
