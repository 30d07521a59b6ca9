#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <QGuiApplication>

#include "engine/ui/detail/Surface.h"
#include "tests/support/render/VirtualDisplay.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using ui::detail::Surface;

/// Long enough for Qt's thread that reads the display's connection to have taken in what has arrived on it.
constexpr std::chrono::milliseconds kReaderLag{100};

class TapScreen : public ui::Controller {
public:
    int clicks = 0;

private:
    void Bind(ui::View& view) override {
        view.Button("go").OnClick(this, [this] { ++clicks; });
    }
};

/// The left button goes down and up at that point of the window, as the display server tells it, and the events
/// are waiting to be taken in when this returns.
void ClickAsTheDisplayWould(QPoint point) {
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto window = static_cast<xcb_window_t>(Surface::Current().winId());
    const QPoint global = Surface::Current().mapToGlobal(point);
    const std::pair<std::uint8_t, std::uint16_t> steps[] = {{XCB_BUTTON_PRESS, 0},
                                                            {XCB_BUTTON_RELEASE, XCB_BUTTON_MASK_1}};
    for (const auto& [type, state] : steps) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = XCB_BUTTON_INDEX_1;
        event.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        event.event = window;
        event.event_x = static_cast<std::int16_t>(point.x());
        event.event_y = static_cast<std::int16_t>(point.y());
        event.root_x = static_cast<std::int16_t>(global.x());
        event.root_y = static_cast<std::int16_t>(global.y());
        event.state = state;
        event.same_screen = 1;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    // The server answers after it has sent the events; Qt's reader thread then takes them off the connection.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::this_thread::sleep_for(kReaderLag);
}

/// A real window under Xvfb, taking its input from the display server as the game does.
class RealPointer : public UiTest {
protected:
    RealPointer() {
        UseVirtualDisplay();
        windowOptions = {.width = 640, .height = 360};
    }

    void OnLaunched() override {
        UiTest::OnLaunched();
        screen = Spawn<TapScreen>("Tap");
        Frame();
    }

    Handle<TapScreen> screen;
};

// A click that comes while a frame runs, after the frame has taken its input, is there as the frame draws. Drawing
// takes in all but input, and the click must still reach its button in the next frame, not wait for another event.
TEST_F(RealPointer, AClickThatComesAsAFrameDrawsReachesItsButtonInTheNextFrame) {
    const Vec2 place = screen->GetView().Item("go").ScreenRect().Center();
    const QPoint center(static_cast<int>(place.x), Surface::Current().height() - static_cast<int>(place.y));
    for (int click = 1; click <= 3; ++click) {
        SCOPED_TRACE(click);
        ClickAsTheDisplayWould(center);
        Surface::Current().Draw();
        Frame();
        EXPECT_EQ(screen->clicks, click);
    }
}

}  // namespace
}  // namespace wb::test
