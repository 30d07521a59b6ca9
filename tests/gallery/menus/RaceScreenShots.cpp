/*
 * Starts a race, raises two banners at once and photographs them together at several window sizes.
 */
#include "engine/render/Graphics.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/hud/UINotification.h"
#include "tests/support/race/RaceTest.h"

namespace wb::test {
namespace {

using namespace game;

class InRaceBanners : public RaceTest {
protected:
    void OnLaunched() override {
        // The base launch runs first, and the frame length and quality are set afterwards, so the
        // base class can't overwrite them.
        RaceTest::OnLaunched();
        frameSeconds = 0.04;
        render::SetQualityLevel(render::kHighestQuality, true);
    }

    void Take(const std::string& name) {
        // At 0.04 seconds a frame this is about ten frames, enough for the banners to come into
        // view.
        RunFor(0.4);
        ShootAt(name + ".1024x768", 1024, 768);
        ShootAt(name + ".1920x1080", 1920, 1080);
        Shoot(name, ui::Theme::Game);
    }
};

TEST_F(InRaceBanners, Banners) {
    LoadRace();
    AwaitControl();
    InGameUIController::SharedInstance()->DisplayNotification("1000 M");
    Object::FindComponent<UINotification>()->DisplayGameEventNotification(GameEventType::HighScore, "HIGH SCORE",
                                                                          /*playFullAnime*/ false);
    Take("PlayUIHandler.banners");
}

}  // namespace
}  // namespace wb::test
