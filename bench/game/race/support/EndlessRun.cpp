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
    if (jetski->IsPlayerDead()) {
        const game::ControlSystem& state = game::ControlSystem::SharedInstance();
        throw std::runtime_error(fmt::format("The rider crashed after {} m with {} health.",
                                             state.GetSessionDistanceCovered(), state.GetCurrentHealth()));
    }
    if (!jetski->IsInvinsible()) jetski->Trans().SetLayer(game::Tags::cInvincibleLayer);
}

}  // namespace wb::bench
