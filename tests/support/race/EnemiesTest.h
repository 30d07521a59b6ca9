#pragma once

#include "engine/core/Template.h"
#include "game/race/enemies/CHeli.h"
#include "game/race/enemies/HelicopterAttack.h"
#include "tests/support/race/RaceTest.h"

namespace wb::test {

/// A test on open water with a helicopter that flies only when it is told to.
class EnemiesTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Prepare();
    }

    /// A race on open water with its helicopter at hand, also after a restart.
    void Prepare() {
        StartOnOpenWater();
        spawner = Template("Prefabs/Enemies/HelicopterAttack").Instantiate().Get<game::HelicopterAttack>();
        heli = spawner->Owner().GetInChildren<game::CHeli>(Search::All);
        for (auto [part, name] : {std::pair(&bomb, "Bomb"), {&rocket, "Rocket"}, {&target, "RocketTarget"}}) {
            *part = heli->Owner().FindDescendant(name);
        }
    }

    void Fly(game::eAttackType type) {
        heli->Owner().SetActive(true);
        heli->Init(type, *spawner);
    }

    void AwaitState(game::eHeliStates state) {
        ASSERT_TRUE(RunUntil([=, this] { return heli->State() == state; }, 10));
    }

    Handle<game::HelicopterAttack> spawner;
    Handle<game::CHeli> heli;
    Handle<Object> bomb;
    Handle<Object> rocket;
    Handle<Object> target;
};

}  // namespace wb::test
