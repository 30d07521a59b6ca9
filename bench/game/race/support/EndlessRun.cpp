/*
 * Starts an endless race with a bot steering on a set line and, after each frame, restores the
 * rider's health and invincible layer.
 */
#include "bench/game/race/support/EndlessRun.h"

#include "game/race/Tags.h"
#include "tests/support/race/RaceTest.h"

namespace wb::bench {

EndlessRun::EndlessRun(const ui::WindowOptions& windowOptions) : mWindowOptions(windowOptions) {
    Launch();
    test::EnterRace(*this, game::GameMode::kGameModeEndless);
    auto& bot = Object::Create("Bot").Add<test::SteeringBot>();
    bot.avoidsObstacles = false;
    bot.line = 5;
}

void EndlessRun::AfterFrame() {
    game::JetSki* jetski = game::JetSki::instance();
    if (!jetski) return;
    // Throws instead of healing, so a run does not go on with a dead rider.
    if (jetski->IsPlayerDead()) throw std::runtime_error("The rider crashed.");

    // An exploding boat hurts even the invincible.
    game::ControlSystem& state = game::ControlSystem::SharedInstance();
    if (state.GetCurrentHealth() < state.GetMaxHealth()) state.RestoreFullHealth();
    // Set again whenever invincibility is found to have gone.
    if (!jetski->IsInvinsible()) jetski->Trans().SetLayer(game::Tags::cInvincibleLayer);
}

}  // namespace wb::bench
