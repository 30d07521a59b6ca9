#include <cmath>

#include "engine/physics/Collider.h"
#include "game/race/Tags.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/shell/state/CS_UpgradeHandler.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class ChaseCamera : public test::RaceTest {
protected:
    static Object& Camera() { return Object::FindComponent<CBoatFollow>()->Owner(); }
    static float MetresBehind() { return -Ski().Trans().PointToLocal(Camera().Position()).z; }
};

TEST_F(ChaseCamera, JumpsInFrontOfWhatIsSolidAndBacksOutSlowly) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    Object& hoarding = Object::Create("Hoarding");
    hoarding.SetPosition(Ski().Trans().PointToWorld({0, 3, -3.5f}));
    auto& collider = hoarding.Add<physics::BoxCollider>(Vec3{6, 4, 1});
    collider.SetTrigger(true);
    RunFor(0.5);
    EXPECT_NEAR(MetresBehind(), 6.5, 0.1);

    collider.SetTrigger(false);
    Frames(1);
    EXPECT_NEAR(MetresBehind(), 3, 0.1);

    hoarding.SetActive(false);
    RunFor(0.1);
    EXPECT_NEAR(MetresBehind(), 4.4, 0.3);
    RunFor(1.5);
    EXPECT_NEAR(MetresBehind(), 6.5, 0.1);
}

// On nitro the camera drops back and does not come in for what stands in its way.
// Only a speed upgrade changes the speed at which the camera stands farthest back.
TEST_F(ChaseCamera, OnlyASpeedUpgradeChangesHowFarBackASpeedPutsIt) {
    StartOnOpenWater();
    ASSERT_TRUE(RunUntil([] { return !CBoatFollow::isInCinematicCameraMode(); }));
    RunFor(1);
    const float before = MetresBehind();
    for (const UpgradeType type : {UpgradeType::kUpgradeAcceleration, UpgradeType::kUpgradeHandling}) {
        CS_UpgradeHandler::OnUpgrade.Raise(type, SaveTable{{ControlSystemConstants::kUpgradeSystemNotificationKey, 1}});
    }
    RunFor(1);
    EXPECT_NEAR(MetresBehind(), before, 0.05);
    ASSERT_LT(before, 6.9);

    // A top speed of 1 is 0.28 m/s, which the jet ski now keeps to: the camera stands as far back as at full speed.
    CS_UpgradeHandler::OnUpgrade.Raise(UpgradeType::kUpgradeSpeed,
                                       SaveTable{{ControlSystemConstants::kUpgradeSystemNotificationKey, 1}});
    RunFor(2);
    EXPECT_NEAR(MetresBehind(), 7, 0.05);
}

// A landing aims the camera 1.5 m below the rider for a tenth of a second, quickly; then it rises back slowly.
TEST_F(ChaseCamera, ALandingDipsTheCameraForATenthOfASecond) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    const auto height = [] { return Camera().Position().y - Ski().Trans().Position().y; };
    RunFor(1);
    const float level = height();
    Ski().StartJump();
    RunFor(1.2);
    EXPECT_GT(height(), level + 0.8f) << "a jump lifts it by a metre";
    const float lifted = height() - level;
    Ski().InAirJump();
    RunFor(0.1);
    // Five steps of a fifth of the way from 2 + lifted m to -1.5 m.
    const float dipped = -1.5f + (2 + lifted + 1.5f) * std::pow(0.8f, 5);
    EXPECT_NEAR(height() - level, dipped - 2, 0.1);
    RunFor(3);
    EXPECT_NEAR(height(), level, 0.15);
}

// An endless race opens on the start shot: 2.6 s watching the rider from the camera's place in the scene, then the
// fly-in, which ends the shot. A check-point race has none.
TEST_F(ChaseCamera, OnlyAnEndlessRaceOpensOnTheStartShot) {
    ReceiveConfig("track_sequence", "[0]");
    ReceiveConfig("obstacle_pattern", R"({"pattern": ["none"], "repeat_index": 0})");
    LoadRace();
    ASSERT_TRUE(RunUntil([] { return CBoatFollow::isInCinematicCameraMode(); }));
    const Vec3 from = Camera().Position();
    RunFor(2.5);
    EXPECT_TRUE(CBoatFollow::isInCinematicCameraMode());
    EXPECT_EQ(Camera().Position(), from);
    ASSERT_TRUE(RunUntil([] { return !CBoatFollow::isInCinematicCameraMode(); }, 5.2));
    EXPECT_NE(Camera().Position(), from);

    LoadRace(GameMode::kGameModeCheckPoint);
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        ASSERT_FALSE(CBoatFollow::isInCinematicCameraMode()) << frame;
    }
}

// A pause holds the camera where it would stand without the shake.
TEST_F(ChaseCamera, APauseLeavesTheShakeOut) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    RunFor(0.5);
    Camera().Get<CBoatFollow>()->ShakeCamera(5);
    RunFor(0.1);
    Race().PauseGame(true);
    Frames(2);
    const Vec3 paused = Camera().Position();
    ASSERT_NE(Object::FindByName("dummyCameraShakeGO")->Position(), Vec3()) << "the shake is on";
    CBoatFollow::StopCameraShake();
    Frames(2);
    EXPECT_LT(glm::distance(Camera().Position(), paused), 1e-4f);
}

TEST_F(ChaseCamera, LooksPastWhatIsSolidWhileOnNitro) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    RunFor(0.5);
    Ski().ApplyNitroBoost();
    Object& hoarding = Object::Create("Hoarding");
    hoarding.SetPosition(Ski().Trans().PointToWorld({0, 3, -3.5f}));
    hoarding.Add<physics::BoxCollider>(Vec3{6, 4, 1});
    Frames(1);
    EXPECT_GT(MetresBehind(), 6.4);

    Ski().CeaseNitroBoost();
    Frames(1);
    EXPECT_LT(MetresBehind(), 4);
}

TEST_F(ChaseCamera, HitsInQuickSuccessionLeaveItCentredAfterwards) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    const Object& shake = *Object::FindByName("dummyCameraShakeGO");
    JetSki::OnCollisionWithObstacle.Raise();
    RunFor(0.2);
    ASSERT_NE(shake.Position(), Vec3{});
    JetSki::OnCollisionWithObstacle.Raise();
    RunFor(0.5);
    EXPECT_EQ(shake.Position(), Vec3{});

    JetSki::OnCollisionWithObstacle.Raise();
    RunFor(0.2);
    CBoatFollow::StopCameraShake();
    EXPECT_EQ(shake.Position(), Vec3{}) << "stopped half way";
}

TEST_F(ChaseCamera, StaysOverTheWaterWhenTheRiderTurnsAwayFromAWall) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    SendOff(kMiddleLaneX, 15);
    RunFor(1);
    SendOff(kMiddleLaneX + 14, 15);  // the quay's edge is 15 m out
    for (int frame = 0; frame < 10; ++frame, Frame()) {
        SCOPED_TRACE(frame);
        ASSERT_LT(Camera().Position().x - kMiddleLaneX, 14.9f);
    }
}

TEST_F(ChaseCamera, WatchesTheFinishFromBeyondTheGateAndFollowsAgainAfterARestart) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    KeyDown(input::Key::Up);
    ASSERT_TRUE(RunUntil(CBoatFollow::isInCheckpointCinematicCameraMode, 60));
    KeyUp(input::Key::Up);
    RunFor(1);
    const Object& flag = *Object::FindByTag(Tags::cFinishFlag);
    EXPECT_LT(glm::distance(flag.PointToLocal(Camera().Position()), Vec3{5, 0, 50}), 0.01);
    EXPECT_LT(Angle(Camera().Forward(), Position() - Camera().Position()), 6);

    ASSERT_TRUE(RunUntil([] { return Race().IsGamePaused(); }));
    Race().ResetGame();
    AwaitControl();
    RunFor(1);
    EXPECT_FALSE(CBoatFollow::isInCheckpointCinematicCameraMode());
    EXPECT_NEAR(MetresBehind(), 6.5, 0.1);
}

}  // namespace
}  // namespace wb::game
