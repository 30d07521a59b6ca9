/*
 * Brings a test into the race scene and sets up the water, the obstacles and the jet ski's motion
 * there. For open water the order counts: the configs arrive before the scene loads, the
 * helicopter goes once it has loaded, and then the countdown runs out. PlaceAhead and SendOff use
 * the live jet ski, so a race must be loaded before them.
 */
#include "tests/support/race/RaceTest.h"

#include "engine/codec/Codec.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/storage/Preferences.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/config/ConfigManager.h"

namespace wb::test {

void EnterRace(Simulation& simulation, game::GameMode mode) {
    for (const char* tutorial :
         {"cIsCheckpointTutorialScreenShown", "cIsCollectItemsScreenShown", "cIsAvoidItemsScreenShown"}) {
        storage::prefs::SetString(tutorial, "True");
    }
    game::ControlSystem::SharedInstance().SetMode(mode);
    Scenes::Load(game::SceneLoader::kRaceScene);
    simulation.Frames(2);
    if (!game::JetSki::instance()) throw std::runtime_error("The race scene did not load.");
    game::GameResultMenuHandler::I()->SetOffersSaveMe(false);
}

void RaceTest::AwaitControl() {
    ASSERT_TRUE(RunUntil([] {
        return game::CommonScreenHandler::I()->IsCountdownFinished() && !game::CBoatFollow::isInCinematicCameraMode();
    }));
}

void RaceTest::StartOnOpenWater(game::GameMode mode) {
    ReceiveConfig("track_sequence", "[0]");
    ReceiveConfig("obstacle_pattern", R"({"pattern": ["none"], "repeat_index": 0})");
    LoadRace(mode);
    Object::FindByName("HelicopterAttack")->DestroyNow();
    AwaitControl();
}

void RaceTest::ReceiveConfig(const std::string& name, std::string_view json) {
    game::ConfigManager::SharedInstance().UpdateConfig(name, "hash", codec::Base64Encode(codec::Gzip(json)));
}

Object& RaceTest::PlaceAhead(std::string_view obstacle, float metres, float right) {
    constexpr float kWaterLine = -2.6f;
    // Riding along -z puts the right-hand side at lower x. From x = -21, z = -100, 30 metres ahead
    // and 6 to the right is x = -27, z = -130.
    const Vec3 place{Position().x - right, kWaterLine, Position().z - metres};
    return Template("Prefabs/Track/Obstacles/" + std::string(obstacle)).Instantiate(place, FromEuler(0, 180, 0));
}

void RaceTest::SendOff(float x, float degrees) {
    // A yaw of 180 looks down the canal, so 10 degrees gives 190, which Heading() reads back as
    // 10.
    Ski().Trans().SetPose({x, kRideHeight, Position().z}, FromEuler(0, 180 + degrees, 0));
    Ski().Rigidbody().Stop();
    Ski().ApplyStartVelocity(Ski().GetTopSpeed() * game::kTopSpeedToMetresPerSecond);
}

}  // namespace wb::test
