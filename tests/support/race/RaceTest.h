#pragma once

#include <string>
#include <string_view>

#include "engine/physics/Body.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/support/platform/PlatformTest.h"
#include "tests/support/race/SteeringBot.h"

namespace wb::test {

/// Loads the race scene for a player who has seen its tutorials and is offered no save-me, and starts it.
void EnterRace(Simulation& simulation, game::GameMode mode);

/// A test in the race scene.
class RaceTest : public PlatformTest {
protected:
    static constexpr float kRideHeight = -2.13f;
    static constexpr float kMiddleLaneX = -21;  ///< of a straight canal, which runs along -z

    void LoadRace(game::GameMode mode = game::GameMode::kGameModeEndless) { EnterRace(*this, mode); }

    /// Runs until the countdown and the start shot are over.
    void AwaitControl();

    /// The same two steps on a straight canal without obstacles, coins or the helicopter.
    void StartOnOpenWater(game::GameMode mode = game::GameMode::kGameModeEndless);

    /// As the server would send it.
    static void ReceiveConfig(const std::string& name, std::string_view json);

    /// One of Prefabs/Track/Obstacles, that far down a straight canal from the jet ski and to its right.
    static Object& PlaceAhead(std::string_view obstacle, float metres, float right = 0);

    /// Sets the jet ski going at its top speed, turned that far to the right of a straight canal.
    static void SendOff(float x, float degrees);

    static game::JetSki& Ski() { return *game::JetSki::instance(); }
    static Vec3 Position() { return Ski().Trans().Position(); }
    static float Speed() { return Ski().Rigidbody().Speed(); }

    /// Degrees to the right of a straight canal.
    static float Heading() { return DeltaAngle(180, Ski().Trans().Euler().y); }
    static game::ControlSystem& State() { return game::ControlSystem::SharedInstance(); }
    static game::GameController& Race() { return game::GameController::SharedInstance(); }
};

}  // namespace wb::test
