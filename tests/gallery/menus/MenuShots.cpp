/*
 * Photographs the pages of the game's menu, most of them at two fixed window sizes and once more
 * through the base class. Pages are reached either by following buttons, as a player would, or
 * directly by menu state through ShootPage. Coins, addons and objectives are set before the page
 * that displays them is opened. One test rewrites the menu scene itself to show alternative page
 * classes.
 */
#include "engine/core/Template.h"
#include "engine/storage/Resources.h"
#include "game/menus/pages/Alerts.h"
#include "tests/support/app/MenuTest.h"

namespace wb::game {
namespace {

class MenuShots : public test::MenuTest {
protected:
    // This one-argument version hides the base one, hence the qualified call at the end. One name
    // yields three pictures, two of them with the size as a suffix.
    void Shoot(const std::string& name) {
        ShootAt(name + ".1024x768", 1024, 768);
        ShootAt(name + ".1920x1080", 1920, 1080);
        MenuTest::Shoot(name, ui::Theme::Game);
    }

    void ShootPage(eMenuStates page, const std::string& name) {
        Open(page);
        Shoot(name);
    }
};

TEST_F(MenuShots, HomeAndGarage) {
    Game().SetTotalCoins(12480);
    Shoot("UIMainMenu");
    Follow("KSHomeDialog/upgrade");
    Shoot("UpgradePage");
    GoBack();
    // The window gets its 4:3 shape before the page is opened again, so the page is entered at
    // that size instead of being resized while open.
    GetWindow().Resize(1024, 768);
    Follow("KSHomeDialog/upgrade");
    Follow("UpgradePage/right");
    Follow("UpgradePage/right");
    ShootAt("UpgradePage-NotEquipped.1024x768", 1024, 768);
}

TEST_F(MenuShots, Shopping) {
    Game().SetTotalCoins(9000);
    // The purchases come before the store is opened, so it already has owned addons to show.
    for (int i = 0; i < 5; ++i) Game().BuyAddon("NearMiss", false);
    for (int i = 0; i < 2; ++i) Game().BuyAddon("CoinMagnet", false);
    Follow("coinStore");
    Shoot("StorePage");
    GoBack();
    Follow("gemsStore");
    Follow("mobile");
    Shoot("StorePage-PhoneBill");
    ShootPage(MS_POWERUPS, "PowerUps");
    ShootPage(MS_ENOUGHCOINALERT, "EnoughCoinAlert");
}

TEST_F(MenuShots, OtherPages) {
    ShootPage(MS_CHECKPOINT_PAGE, "CheckPointPage");
    ShootPage(MS_OPTIONS, "Options");
    ShootPage(MS_ABOUT_PAGE, "AboutPage");
    ShootPage(MS_CREDIT_PAGE, "Creditpage");
    ShootPage(MS_PROFILE_PAGE, "ProfilePage");
    ShootPage(MS_STATES_PAGE, "States");
    ShootPage(MS_OBJECTIVE_PAGE, "ObjectivePage");
    ShootPage(MS_EXITGAME, "ExitGameAlart");
    UIAlert::ShowConnectionAlert(MS_MAIN_MENU);
    // The alert is raised by its own call and not through Open, so the test itself has to wait for
    // the page switch.
    AwaitSwitch();
    Shoot("UIAlert");
    ShootPage(MS_AIRACE_PAGE, "AIRacePage");
}

TEST_F(MenuShots, Objectives) {
    Game().SetTotalCoins(3200);
    // Replaces the whole list before the page opens. The two entries with curState 1 carry a
    // progress value, such as 61 of 148, while the one with curState 2 has none.
    Game().GetObjectiveHandler().CurrentObjectivesList() = {
        SaveTable{{"title", "Collect {0} coins in a single ride"},
                  {"numericTarget", 148},
                  {"curState", 1},
                  {"inProgressTargetData", 61},
                  {"complexity", 1}},
        SaveTable{{"title", "Use nitro {0} times"}, {"numericTarget", 5}, {"curState", 2}, {"complexity", 2}},
        SaveTable{{"title", "Ride {0} m without touching anything"},
                  {"numericTarget", 2500},
                  {"curState", 1},
                  {"inProgressTargetData", 880},
                  {"complexity", 3}},
    };
    ShootPage(MS_OBJECTIVE_PAGE, "ObjectivePage-Filled");
}

// The menu scene with the other class of each of the two pages that have two.
TEST_F(MenuShots, TheSimplerPages) {
    std::string scene = *storage::ReadResource("Scenes/UI.json");
    // Replaces the first match only. ASSERT_NE returns from the lambda and not from the test, so
    // after a failed match the later swaps still run.
    const auto swap = [&scene](const std::string& from, const std::string& to) {
        const std::size_t at = scene.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        scene.replace(at, from.size(), to);
    };
    swap(R"("type": "UpgradePage")", R"("type": "UpgradeAnimation")");
    // Cuts out the fields that belong to the replaced class and leaves the brace that closes the
    // object. The raw string includes a line break and its indentation, so it must match the scene
    // file character for character.
    swap(R"(, "m_boats": "/Showroom",
        "m_boatCamera": "/Camera", "zoomInPosition": [-0.95, -1.55, 5.5], "zoomInPositionIPad": [-0.95, -1.35, 7] })",
         " }");
    swap(R"("type": "ObjectivePage")", R"("type": "objectiveTest")");
    // The edited text has to be defined under the Scenes path before the scene can be loaded by
    // its short name.
    Template::Define("Scenes/SimplerPages", scene);
    Scenes::Load("SimplerPages");
    ASSERT_TRUE(AwaitScene("SimplerPages"));
    AwaitSwitch();
    ShootPage(MS_UPGRADE_PAGE, "UpgradeAnimation");
    ShootPage(MS_OBJECTIVE_PAGE, "objectiveTest");
}

}  // namespace
}  // namespace wb::game
