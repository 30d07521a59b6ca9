// The track under a real jet ski.

#include "engine/core/Template.h"
#include "engine/storage/Preferences.h"
#include "game/race/Tags.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/course/Furnisher.h"
#include "game/race/track/LevelSpeedController.h"
#include "game/shell/save/XmlParser.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

using OnTheTrack = test::RaceTest;

TEST_F(OnTheTrack, TheTopSpeedFollowsTheTableThenTheUpgradesLimit) {
    LoadRace();
    for (const auto& [level, speeds] : std::map<int, std::vector<float>>{{4, {80, 80, 90, 100, 110, 120, 130}},
                                                                         {5, {87, 87, 96, 104, 113, 121, 130}},
                                                                         {20, std::vector(7, 130.0f)}}) {
        // The level is set before InitForLevel, which picks the speeds for it.
        State().SetCurrentLevelNumber(level);
        LevelSpeedController::SharedInstance().InitForLevel(Ski());
        std::vector<float> seen;
        // The distances straddle the steps of the table: at level 4, 500 still gives 80 and 501
        // gives 90.
        for (const float distance : {1, 500, 501, 1201, 2001, 3001, 4501}) {
            LevelSpeedController::SharedInstance().UpdateMaxSpeedOnLevelForDistance(distance);
            seen.push_back(Ski().GetTopSpeed());
        }
        EXPECT_EQ(seen, speeds) << level;
    }
}

// The table for a level is the one under the next level key above it; a distance key's speed holds up to that key.
TEST_F(OnTheTrack, AStoredSpeedTablePicksTheNextLevelAndStepsByDistance) {
    const std::string jetSki = std::to_string(storage::prefs::GetInt("JetskiSelected", 0));
    const SaveTable levels{
        {"5", SaveTable{{"100", 10}}}, {"10", SaveTable{{"100", 40}, {"300", 60}}}, {"15", SaveTable{{"100", 20}}}};
    // The table is written before the race loads, under the key of the ski that is selected, so
    // that the race finds it. Level 3 then reads the table under 5, level 5 the one under 10, and
    // level 15 has none above it.
    ASSERT_TRUE(XmlParser::SharedInstance().writeToDisk("LevelwiseSpeed2.txt", SaveTable{{jetSki, levels}}, false));
    LoadRace();
    const float limit = State().GetMaxLimitForJetSkiAtIndex(std::stoi(jetSki), UpgradeType::kUpgradeSpeed);
    constexpr float kUntouched = 1;
    const struct {
        int level;
        std::vector<float> distances;
        std::vector<float> speeds;
    } cases[] = {
        {3, {50, 101}, {10, limit}},
        {5, {0, 50, 150, 301, 302}, {kUntouched, 40, 60, limit, limit}},
        {5, {50, 400, 500}, {40, kUntouched, kUntouched}},  // past the next key in one step: nothing matches again
        {15, {0, 50}, {limit, limit}},
        {20, {0}, {limit}},
    };
    auto& controller = LevelSpeedController::SharedInstance();
    for (const auto& c : cases) {
        State().SetCurrentLevelNumber(c.level);
        controller.InitForLevel(Ski());
        std::vector<float> seen;
        for (const float distance : c.distances) {
            // Reset before each update, so a reading of 1 means that the controller set nothing at
            // that distance, as happens at 0 when a table was found.
            Ski().SetTopSpeed(kUntouched);
            controller.UpdateMaxSpeedOnLevelForDistance(distance);
            seen.push_back(Ski().GetTopSpeed());
        }
        EXPECT_EQ(seen, c.speeds) << "level " << c.level;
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
    // The ramp goes under an object of its own, so the loop at the end meets nothing but coins.
    furnisher.AddRow(layout.rows.at(1), Object::Create("Ramp"));
    furnisher.AddCoins(layout.coins.at(1), coins);

    ASSERT_TRUE(RunUntil([] { return Position().z < -120; }));
    // By z = -120 the ski has jumped the ramp. A coin still active here would lie off the path of
    // the jump, since the ski switches off those it takes.
    for (const Object* coin : coins.Children()) EXPECT_FALSE(coin->IsActive()) << coin->Position().z;
}

TEST_F(OnTheTrack, TheFinishShotSetsOffTheCelebration) {
    LoadRace(GameMode::kGameModeCheckPoint);
    AwaitControl();
    auto& camera = *Object::FindComponent<CBoatFollow>();
    camera.EnableCinematicCameraCheckpoint();
    // The celebration appears a moment after the camera shot begins, so the test waits 1.1 s. By
    // then the camera's flag for showing it must be down again.
    RunFor(1.1);
    const Object* celebration = Object::FindByName("HappyNewYearEndless");
    ASSERT_TRUE(celebration);
    EXPECT_LT(glm::distance(celebration->Position(), Object::FindByTag(Tags::cFinishFlag)->Position()), 5);
    EXPECT_FALSE(camera.m_showParticleanimation);
}

}  // namespace
}  // namespace wb::game
