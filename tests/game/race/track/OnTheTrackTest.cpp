// The track under a real jet ski.

#include "engine/core/Template.h"
#include "game/race/Tags.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/course/Furnisher.h"
#include "game/race/track/LevelSpeedController.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

using OnTheTrack = test::RaceTest;

TEST_F(OnTheTrack, TheTopSpeedFollowsTheTableThenTheUpgradesLimit) {
    LoadRace();
    for (const auto& [level, speeds] : std::map<int, std::vector<float>>{{4, {80, 80, 90, 100, 110, 120, 130}},
                                                                         {5, {87, 87, 96, 104, 113, 121, 130}},
                                                                         {20, std::vector(7, 130.0f)}}) {
        State().SetCurrentLevelNumber(level);
        LevelSpeedController::SharedInstance().InitForLevel(Ski());
        std::vector<float> seen;
        for (const float distance : {1, 500, 501, 1201, 2001, 3001, 4501}) {
            LevelSpeedController::SharedInstance().UpdateMaxSpeedOnLevelForDistance(distance);
            seen.push_back(Ski().GetTopSpeed());
        }
        EXPECT_EQ(seen, speeds) << level;
    }
}

TEST_F(OnTheTrack, TheCoinsOverARampLieOnTheJump) {
    StartOnOpenWater();
    Ski().Trans().SetPosition({kMiddleLaneX, kRideHeight, -50});
    SendOff(kMiddleLaneX, 0);
    const Course course(TrackPlans::Shipped().chunks.at("St_Plain"));
    const Layout& layout = TrackPlans::Shipped().layouts.at("E").at(1);
    Object& coins = Object::Create("Coins");
    Furnisher furnisher(course, "Jump");
    furnisher.AddRow(layout.rows.at(1), Object::Create("Ramp"));
    furnisher.AddCoins(layout.coins.at(1), coins);

    ASSERT_TRUE(RunUntil([] { return Position().z < -120; }));
    for (const Object* coin : coins.Children()) EXPECT_FALSE(coin->IsActive()) << coin->Position().z;
}

TEST_F(OnTheTrack, TheFinishShotSetsOffTheCelebration) {
    LoadRace(GameMode::kGameModeCheckPoint);
    AwaitControl();
    auto& camera = *Object::FindComponent<CBoatFollow>();
    camera.EnableCinematicCameraCheckpoint();
    RunFor(1.1);
    const Object* celebration = Object::FindByName("HappyNewYearEndless");
    ASSERT_TRUE(celebration);
    EXPECT_LT(glm::distance(celebration->Position(), Object::FindByTag(Tags::cFinishFlag)->Position()), 5);
    EXPECT_FALSE(camera.m_showParticleanimation);
}

}  // namespace
}  // namespace wb::game
