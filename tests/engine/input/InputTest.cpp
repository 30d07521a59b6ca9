#include "engine/input/Input.h"

#include "tests/support/headless/HeadlessTest.h"

namespace wb::input {
namespace {

using Input = test::HeadlessTest;

TEST_F(Input, AClickBetweenTwoFramesStillBeginsAndEnds) {
    feed::PointerDown({10, 20}, false);
    feed::PointerUp({50, 20});
    Frame();
    ASSERT_TRUE(Pointer());
    EXPECT_EQ(Pointer()->phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Pointer()->phase, TouchPhase::Ended);
    EXPECT_EQ(Pointer()->delta, Vec2(40, 0));
    Frame();
    EXPECT_FALSE(Pointer());
}

TEST_F(Input, ATakenPressKeepsItsReleaseFromOthers) {
    feed::SetKey(Key::Back, true);
    Frame();
    EXPECT_TRUE(TakePress(Key::Back));
    EXPECT_FALSE(WasPressed(Key::Back));
    feed::SetKey(Key::Back, false);
    Frame();
    EXPECT_FALSE(WasReleased(Key::Back));

    feed::SetKey(Key::Back, true);  // and one that nobody takes
    Frame();
    feed::SetKey(Key::Back, false);
    Frame();
    EXPECT_TRUE(WasReleased(Key::Back));
}

TEST_F(Input, ASteeringKeyTiltsSmoothlyAndTouchesItsSideUntilTheFocusIsLost) {
    feed::SetKey(Key::Left, true);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_LT(Touches()[0].position.x, ScreenSize().x / 2);
    EXPECT_THAT(SteeringAxis(), testing::AllOf(testing::Lt(0), testing::Gt(-0.2f)));
    RunFor(1);
    EXPECT_FLOAT_EQ(SteeringAxis(), -1);

    feed::ReleaseAll();
    RunFor(0.3);
    EXPECT_EQ(Tilt().x, 0);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(Input, TheMouseTiltsOnlyAwayFromControls) {
    for (const bool isOnControl : {true, false}) {
        feed::PointerDown({1200, 300}, isOnControl);
        RunFor(0.2);
        EXPECT_EQ(Tilt().x > 0, !isOnControl);
        feed::PointerUp({1200, 300});
        Frame();
    }
}

}  // namespace
}  // namespace wb::input
