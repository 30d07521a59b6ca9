#include "game/menus/pages/Alerts.h"
#include "tests/support/app/MenuTest.h"

namespace wb::game {
namespace {

class MenuShots : public test::MenuTest {
protected:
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
    GetWindow().Resize(1024, 768);
    Follow("KSHomeDialog/upgrade");
    Follow("UpgradePage/right");
    Follow("UpgradePage/right");
    ShootAt("UpgradePage-NotEquipped.1024x768", 1024, 768);
}

TEST_F(MenuShots, Shopping) {
    Game().SetTotalCoins(9000);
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
    AwaitSwitch();
    Shoot("UIAlert");
}

}  // namespace
}  // namespace wb::game
