/*
 * Rides the jet ski past explosive boats and judges a blast by one sign: the renderer of the
 * boat's "Explosive" part goes off. The rider heads toward smaller z, so a boat is passed once his
 * z is 6 m below its own.
 */
#include "engine/render/MeshRenderer.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class ExplodingBoat : public test::RaceTest {
protected:
    static bool IsWhole(const Object& boat) { return boat.Find("Explosive")->Get<render::MeshRenderer>()->IsEnabled(); }
};

TEST_F(ExplodingBoat, GoesOffNearTheRiderAndComesBackWholeAtItsNextPlace) {
    StartOnOpenWater();
    SendOff(kMiddleLaneX, 0);
    const int health = State().GetCurrentHealth();
    Object& boat = PlaceAhead("ExplosiveBoat", 30);
    ASSERT_TRUE(RunUntil([&] { return !IsWhole(boat); }, 4));
    EXPECT_LT(State().GetCurrentHealth(), health) << "the blast hurts without a touch";

    // Taken for the track again before its wreck was cleared away.
    RunFor(1);
    // Switching the boat off, moving it and switching it on again stands for its reuse; the 5 s
    // that follow give a late clean-up of the old wreck time to show.
    boat.SetActive(false);
    boat.SetPosition(boat.Position() + Vec3(500, 0, 0));
    boat.SetActive(true);
    RunFor(5);
    EXPECT_TRUE(boat.IsActive());
    EXPECT_TRUE(IsWhole(boat));
}

TEST_F(ExplodingBoat, GoesOffWithinFourAndAHalfMetresUnlessTheRiderIsOnNitro) {
    StartOnOpenWater();
    const auto distance = [](const Object& boat) { return glm::distance(Position(), boat.Position()); };
    // The two offsets bracket the 4.5 m reach: at 4.3 m the boat must go off, at 4.7 m it must
    // stay whole.
    for (const float right : {4.3f, 4.7f}) {
        SCOPED_TRACE(right);
        SendOff(kMiddleLaneX, 0);
        Object& boat = PlaceAhead("ExplosiveBoat", 30, right);
        ASSERT_TRUE(RunUntil([&] { return Position().z < boat.Position().z - 6; }, 4));
        EXPECT_EQ(IsWhole(boat), right > 4.5f);
    }

    SendOff(kMiddleLaneX, 0);
    Ski().ApplyNitroBoost();
    Object& passed = PlaceAhead("ExplosiveBoat", 30, 2);
    ASSERT_TRUE(RunUntil([&] { return Position().z < passed.Position().z - 6; }, 4));
    EXPECT_TRUE(IsWhole(passed)) << "nitro carries the rider past it";

    // At 3.5 m the rider is well within reach, so the boost alone holds the blast back until it
    // ceases.
    Object& boat = PlaceAhead("ExplosiveBoat", 30, 2);
    ASSERT_TRUE(RunUntil([&] { return distance(boat) < 3.5f; }, 4));
    EXPECT_TRUE(IsWhole(boat));
    Ski().CeaseNitroBoost();
    Frame();
    EXPECT_FALSE(IsWhole(boat)) << "the boost ended within reach";
}

}  // namespace
}  // namespace wb::game
