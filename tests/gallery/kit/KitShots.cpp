/*
 * Loads views by name in a chosen theme and photographs them after each step. Show makes a new
 * object for every view, and an earlier view stays in the scene unless a test hides it, so each
 * test builds its pictures up in order.
 */
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using ui::Theme;

class KitShots : public UiTest {
protected:
    static ui::View Show(std::string_view view, Theme theme) {
        return ui::LoadView(Object::Create(std::string(view)), view, theme);
    }
};

TEST_F(KitShots, PlatformControls) {
    Show("KitControls", Theme::Platform).DropDown("state").SetOptions({"Goa", "Kerala", "Punjab"});
    Shoot("Kit-Platform-Controls", Theme::Platform);
    Tap("state");
    Shoot("Kit-Platform-DropDown", Theme::Platform);
}

TEST_F(KitShots, PlatformPage) {
    Show("KitPage", Theme::Platform);
    Shoot("Kit-Platform-Page", Theme::Platform);
    ui::View popup = Show("KitPopup", Theme::Platform);
    Shoot("Kit-Platform-Popup", Theme::Platform);
    Shoot("Kit-Platform-Wide", Theme::Game);
    // The popup was loaded over the page and would otherwise still be there when the sheet is
    // photographed.
    popup.Root().Hide();
    Show("KitSheet", Theme::Platform);
    Shoot("Kit-Platform-Sheet", Theme::Platform);
}

TEST_F(KitShots, PlatformLayouts) {
    const ui::View view = Show("KitLayouts", Theme::Platform);
    // Moves the strip one full canvas width to the left.
    view.Item("strip").SetOffset({-ui::CanvasSize(Theme::Platform).x, 0});
    EXPECT_GT(view.Item("strip").Size().y, 1700);
    view.Item("mover").MoveInto(view.Item("grid"));
    Shoot("Kit-Platform-Layouts", Theme::Platform);
    view.Item("terms").Show();
    Shoot("Kit-Platform-LongPopup", Theme::Platform);
}

TEST_F(KitShots, Game) {
    Show("KitGame", Theme::Game);
    Shoot("Kit-Game-Controls", Theme::Game);
    Show("KitPopup", Theme::Game);
    Shoot("Kit-Game-Popup", Theme::Game);
}

}  // namespace
}  // namespace wb::test
