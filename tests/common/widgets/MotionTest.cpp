/*
 * Plays widget animations in short stretches of simulated time and checks where the moving widget
 * stands after each. One test covers an item's flight between two widgets, the others a shine that
 * sweeps over a panel. The expected offsets follow from how much of a sweep has passed, so they
 * hold for these durations.
 */
#include "common/widgets/ItemAnimator.h"
#include "common/widgets/Sweeps.h"
#include "tests/support/ui/UiTest.h"

namespace wb {
namespace {

using Motion = test::UiTest;

TEST_F(Motion, AnItemFliesFromOneWidgetToAnotherAndHidesBeforeItReports) {
    const ui::View view = ui::LoadView(Object::Create("Field"), "FlightField");
    auto& item = view.Attach<ItemAnimator>("coin");
    ui::Widget& coin = view.Item("coin");
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        // Stays empty until the callback runs, so the comparison with false also fails if the
        // flight never reports.
        std::optional<bool> wasVisibleOnArrival;
        const Vec3 from = item.PositionOver(view.Item("from"));
        const Vec3 to = item.PositionOver(view.Item("to"));
        coin.Owner().SetPosition(from);
        item.MoveComponent(
            from, to, 0.2f, [&] { wasVisibleOnArrival = coin.IsVisible(); }, 1, false, true, type, 50,
            tween::Ease::Linear);
        RunFor(0.1);
        EXPECT_EQ(coin.Owner().LocalScale(), Vec3(0));
        RunFor(0.12);
        EXPECT_LT(glm::distance(coin.ScreenRect().Center(), view.Item("from").ScreenRect().Center()), 20);
        RunFor(1.1);
        EXPECT_EQ(wasVisibleOnArrival, false);
        // The item hid itself on arrival. It is shown to measure where it landed, then hidden
        // again for the next path type.
        coin.Show();
        EXPECT_LT(glm::distance(coin.ScreenRect().Center(), view.Item("to").ScreenRect().Center()), 1);
        coin.Hide();
    }
}

TEST_F(Motion, AShineWaitsOutsideItsPanelAndStartsOverWhenShownAgain) {
    const ui::View view = ui::LoadView(Object::Create("Field"), "FlightField");
    ui::Widget& shine = view.Item("shine");
    view.Attach<ShineEffect>("panel", shine);
    RunFor(3.8);
    EXPECT_NEAR(shine.Offset().x, 0, 15);
    view.Item("panel").Hide();
    view.Item("panel").Show();
    RunFor(0.5);
    // Showing the panel again restarts the wait, so the shine is back at its resting place.
    EXPECT_FLOAT_EQ(shine.Offset().x, -800);
}

TEST_F(Motion, AShineCrossesItsPanelAtThePanelsWidthOfTheMoment) {
    const ui::View view = ui::LoadView(Object::Create("Field"), "FlightField");
    ui::Widget& shine = view.Item("shine");
    view.Attach<ShineEffect>("panel", shine);
    RunFor(3.8);
    view.Item("panel").SetWidth(800);
    RunFor(0.4);
    // At 4.2 s the sweep is three quarters done, halfway from the centre to its far end: 0.5 x
    // 1.25 x 800 = 500.
    EXPECT_NEAR(shine.Offset().x, 500, 15) << "half of 1.25 widths of 800";
}

TEST_F(Motion, AShineSweepsOnWhenSwitchedOffButALoadingBarStops) {
    const ui::View view = ui::LoadView(Object::Create("Field"), "FlightField");
    ui::Widget& shine = view.Item("shine");
    auto& glint = view.Attach<ShineEffect>("panel", shine);
    RunFor(3.8);  // halfway through its first sweep
    glint.SetEnabled(false);
    RunFor(0.4);
    EXPECT_NEAR(shine.Offset().x, 250, 15) << "a quarter of the way on";
    // Removed first, because it would go on moving the widget that the loading effect is about to
    // move.
    glint.Destroy();

    auto& loading = view.Attach<LoadingEffect>("panel", shine);
    RunFor(1.1);
    const float stoppedAt = shine.Offset().x;
    loading.SetEnabled(false);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(shine.Offset().x, stoppedAt);
}

}  // namespace
}  // namespace wb
