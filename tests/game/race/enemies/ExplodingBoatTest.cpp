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
    boat.SetActive(false);
    boat.SetPosition(boat.Position() + Vec3(500, 0, 0));
    boat.SetActive(true);
    RunFor(5);
    EXPECT_TRUE(boat.IsActive());
    EXPECT_TRUE(IsWhole(boat));
}

}  // namespace
}  // namespace wb::game
