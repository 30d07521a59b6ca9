/*
 * Checks how raw key and pointer events become touches, presses and tilt. The tests push events
 * through feed, which show up once a frame has run, and then read the state as a game would. Tilt
 * builds up and falls back over time, so those tests run for a given number of seconds before they
 * look.
 */
#include "engine/input/Input.h"

#include <optional>
#include <vector>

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
    // Both events arrived before the first frame, yet the end is held back for the second, so that
    // a game sees both phases. The delta is 50 - 10 = 40.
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
    // Once taken, the press is hidden from later queries in the same frame, and so is the release
    // that belongs to it.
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

TEST_F(Input, ASteeringKeyTouchesItsSideUntilTheFocusIsLost) {
    feed::SetKey(Key::Left, true);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_LT(Touches()[0].position.x, ScreenSize().x / 2);
    // After a single frame the axis has moved left but is still well short of its full range.
    EXPECT_THAT(SteeringAxis(), testing::AllOf(testing::Lt(0), testing::Gt(-0.2f)));

    feed::ReleaseAll();
    RunFor(0.3);
    EXPECT_EQ(Tilt().x, 0);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(Input, KeysLeanQuicklyAtFirstThenWithCareAndTheMouseByHowFarOutItIs) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::optional<float> mouseX;  // of 1280
        double seconds;
        float leastTilt, mostTilt;  // g, when the hold ends
    };
    // Equal bounds mark a tilt that has settled. The middle of the screen is 640, so 1280 gives
    // the full 0.7 and 960 half of it, 0.35. Mouse and key add up: 0.7 - 0.4 = 0.3.
    const std::vector<Case> cases{
        {"a tap", {Key::Right}, {}, 0.1, 0.18f, 0.25f},
        {"a short hold", {Key::Right}, {}, 0.3, 0.3f, 0.38f},
        {"a steady hold", {Key::Left}, {}, 2, -0.4f, -0.4f},
        {"both keys", {Key::Left, Key::Right}, {}, 1, 0, 0},
        {"the mouse at the edge", {}, 1280, 1, 0.7f, 0.7f},
        {"the mouse half way out", {}, 960, 1, 0.35f, 0.35f},
        {"the mouse quickly", {}, 1280, 0.2, 0.45f, 0.55f},
        {"the mouse against a key", {Key::Left}, 1280, 2, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Key key : c.keys) feed::SetKey(key, true);
        if (c.mouseX) feed::PointerDown({*c.mouseX, 300}, false);
        RunFor(c.seconds);
        EXPECT_GE(Tilt().x, c.leastTilt - 1e-4f);
        EXPECT_LE(Tilt().x, c.mostTilt + 1e-4f);

        feed::ReleaseAll();
        RunFor(0.2);  // it springs back to level
        // The next case relies on this too, as it has to start from level.
        EXPECT_EQ(Tilt().x, 0);
    }
}

TEST_F(Input, TheMouseTiltsOnlyAwayFromControls) {
    for (const bool isOnControl : {true, false}) {
        feed::PointerDown({1200, 300}, isOnControl);
        RunFor(0.2);
        EXPECT_EQ(Tilt().x > 0, !isOnControl);
        // Ends the press, so that the next round begins a new one with its own isOnControl.
        feed::PointerUp({1200, 300});
        Frame();
    }
}

}  // namespace
}  // namespace wb::input
