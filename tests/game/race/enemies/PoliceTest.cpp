/*
 * Checks how the police patrol keeps its distance behind the rider and when one of its two boats
 * hides. OnStumbling stands in for a hit, so no obstacle is needed. The rider heads toward smaller
 * z, so a positive Gap means the patrol is behind him: about 3 m as a rule, 1 m after hits and 5 m
 * on nitro.
 */
#include "game/race/enemies/PolicePatrol.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class Police : public test::RaceTest {
protected:
    static PolicePatrol& Patrol() { return *PolicePatrol::SingleInstance(); }
    static float Gap() { return Patrol().Owner().Position().z - Position().z; }
    static Object& Boat(int index) { return Patrol().Owner().Child(index); }
    static float Lead() { return std::max(Boat(0).LocalPosition().z, Boat(1).LocalPosition().z); }
};

TEST_F(Police, CloseInAfterAHitAndFallBackWithTimeAndNitro) {
    StartOnOpenWater();
    SendOff(kMiddleLaneX, 0);
    RunFor(2);
    const float usualLead = Lead();
    EXPECT_NEAR(Gap(), 3, 0.2);
    EXPECT_NEAR(Patrol().Owner().Position().y, -2.7, 0.05);

    Patrol().OnStumbling();
    RunFor(1.5);
    Patrol().OnStumbling();
    RunFor(1.9);
    EXPECT_NEAR(Gap(), 1, 0.05);
    EXPECT_GT(Lead(), 0) << "a boat has pulled alongside";

    RunFor(4);
    EXPECT_NEAR(Gap(), 3, 0.2);
    EXPECT_NEAR(Lead(), usualLead, 0.01);

    Patrol().OnStumbling();
    Ski().ApplyNitroBoost();
    // The hit alone would draw them in; the nitro started with it wins and the gap grows to 5 m.
    RunFor(1.5);
    EXPECT_NEAR(Gap(), 5, 0.2);
}

TEST_F(Police, TheBoatOnTheWallsSideHidesWhileTheyAreClose) {
    StartOnOpenWater();
    for (const int side : {0, 1}) {
        // The walls stand 15 m from the middle lane, so 10 m aside leaves 5 m of water. Boat 0 is
        // the one toward larger x.
        SendOff(kMiddleLaneX + (side == 0 ? 10.0f : -10.0f), 0);
        Patrol().OnStumbling();
        RunFor(1.5);
        EXPECT_FALSE(Boat(side).IsActive());
        EXPECT_TRUE(Boat(1 - side).IsActive());
        RunFor(3);
        EXPECT_TRUE(Boat(side).IsActive());
    }
}

TEST_F(Police, BothBoatsRideAtTheUsualDistanceEvenBesideTheWall) {
    StartOnOpenWater();
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        SendOff(kMiddleLaneX + (side == 0 ? 13.8f : -13.8f), 0);
        RunFor(1);
        // Being close means 1 m, so more than 1.5 m rules that state out before the boats are
        // looked at.
        ASSERT_GT(Gap(), 1.5) << "at their usual distance";
        EXPECT_TRUE(Boat(0).IsActive());
        EXPECT_TRUE(Boat(1).IsActive());
    }
}

TEST_F(Police, StayAwayFromTheCheckPointMode) {
    LoadRace(GameMode::kGameModeCheckPoint);
    // There is no instance here, so the fixture's helpers, which dereference it, cannot be used.
    EXPECT_EQ(PolicePatrol::SingleInstance(), nullptr);
    EXPECT_EQ(Object::FindByName("PolicePatrol"), nullptr);
}

}  // namespace
}  // namespace wb::game
