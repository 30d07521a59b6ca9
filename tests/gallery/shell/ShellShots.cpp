#include "engine/codec/Json.h"
#include "game/menus/race/CheckPointStatistics.h"
#include "game/shell/DevLog.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/UserInterfaces/ExitDialog.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {
namespace {

using namespace game;
using ShellScreens = AppTest;

TEST_F(ShellScreens, FromLoadingToHome) {
    server.SetConfig("game_settings", R"({"enable_plazoro_promotion": true})");
    ASSERT_TRUE(AwaitScene("LoadingScene"));
    Frames(12);
    Shoot("SceneLoader", ui::Theme::Game);
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(2.6);
    Shoot("KSHomeDialog", ui::Theme::Game);

    server.OfferUpgrade(json::Parse(R"({"upgrade_type": 0, "store_versions": ["2.5"], "next_version": "2.6",
        "upgrade_title": "A new version", "upgrade_desc": "New canals, faster jet skis and bigger contests are waiting.",
        "should_incentivise": 1, "reward_count": 50, "upgrade_reward_desc": "Update now and get {0} tokens"})"));
    KSMainGameController::SharedInstance().CheckForVersionUpgrade();
    RunFor(1);
    Shoot("VersionUpgradePrompt", ui::Theme::Game);
    Tap("prompt/close");

    Spawn<DevLog>().Initialize("1.0.0", "0.989");
    Spawn<ExitDialog>().Initialize(5, {});
    RunFor(0.5);
    Shoot("ExitDialog", ui::Theme::Game);
    Back();
    Spawn<CheckPointStatistics>();
    RunFor(0.5);
    Shoot("CheckPointStatistics", ui::Theme::Game);
}

}  // namespace
}  // namespace wb::test
