/*
 * Takes pictures of the race's effects: the helicopter's bomb and rocket, the banners, a pick-up,
 * a crash and nitro. Each test sends the rider off, waits for a state or causes an event, and lets
 * ShootAfter draw the time that leads up to the picture. That time also moves the race on, so each
 * wait must be for a state still to come.
 */
#include "game/race/effects/CEffectsManager.h"
#include "game/race/hud/UINotification.h"
#include "tests/support/race/EnemiesTest.h"

namespace wb::game {
namespace {

class EffectShots : public test::EnemiesTest {
protected:
    /// Particles exist only in frames that are drawn, so the seconds before the picture are drawn too.
    void ShootAfter(double seconds, std::string_view name) {
        // Each round runs two frames and draws once, discarding the image; with 60 frames a
        // second, 0.8 seconds would take about 24 rounds.
        for (double time = 0; time < seconds; time += frameSeconds * 2) {
            Frames(2);
            GetWindow().Screenshot();
        }
        Shoot("Effects-" + std::string(name), ui::Theme::Game);
    }
};

TEST_F(EffectShots, Bomb) {
    SendOff(kMiddleLaneX, 0);
    Fly(eAttackType::AT_DROP_BOMB);
    AwaitState(eHeliStates::HS_FOLLOW_BIKE);
    ShootAfter(0.8, "Bomb-Carried");
    AwaitState(eHeliStates::HS_ATTACK);
    ShootAfter(0.6, "Bomb-Afloat");
    // Ends the test if the rider is still alive after three seconds, since Bomb-Hit would then
    // show no hit.
    ASSERT_TRUE(RunUntil([] { return Ski().IsPlayerDead(); }, 3));
    ShootAfter(0.3, "Bomb-Hit");
}

TEST_F(EffectShots, Rocket) {
    SendOff(kMiddleLaneX + 4, 0);
    Fly(eAttackType::AT_ROCKET);
    AwaitState(eHeliStates::HS_ATTACK);
    ShootAfter(0.7, "Rocket-Fired");
    AwaitState(eHeliStates::HS_GO_UP);
    ShootAfter(0.2, "Rocket-Missed");
}

TEST_F(EffectShots, Rider) {
    SendOff(kMiddleLaneX, 0);
    UINotification& banners = *Object::FindComponent<UINotification>();
    banners.DisplayGameEventNotification(GameEventType::Magnet, NotificationDB::c_Notificaton_Magnet, false);
    banners.ShowObjectiveUIPNotifcation("500 m");
    ShootAfter(0.8, "Banners");
    CEffectsManager::SharedInstance()->PlayPowerUpCollectableEffect(Ski().Trans());
    ShootAfter(0.2, "PickUp");
    PlaceAhead("Barrel", 8);
    // The delays add up: Hit is taken 0.4 seconds after the barrel is placed and Police about 1.6
    // seconds after it.
    ShootAfter(0.4, "Hit");
    ShootAfter(1.2, "Police");
    RunFor(4);
    Key(input::Key::Space);
    ShootAfter(1, "Nitro");
}

}  // namespace
}  // namespace wb::game
