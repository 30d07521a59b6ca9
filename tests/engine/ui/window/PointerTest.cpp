#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include "engine/ui/detail/Surface.h"
#include "tests/support/render/VirtualDisplay.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

using ui::detail::Surface;

/// For a display server that a busy machine keeps from answering.
constexpr std::chrono::seconds kPatience{60};

class TapScreen : public ui::Controller {
public:
    int clicks = 0;

private:
    void Bind(ui::View& view) override {
        view.Button("go").OnClick(this, [this] { ++clicks; });
    }
};

/// The left button goes down and up at that point of the window, as the display server tells it, followed by a
/// message of our own, which comes in only once Qt has read the click off the connection.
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
    xcb_client_message_event_t mark{};
    mark.response_type = XCB_CLIENT_MESSAGE;
    mark.format = 32;
    mark.window = window;
    mark.type = XCB_ATOM_STRING;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
    xcb_flush(connection);
}

/// Takes in our own message as it comes, and nothing else.
class MarkWatch final : public QAbstractNativeEventFilter {
public:
    bool hasCome = false;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) return false;
        if (reinterpret_cast<const xcb_client_message_event_t*>(event)->type != XCB_ATOM_STRING) return false;
        return hasCome = true;
    }
};

/// Draws, which takes in all but input, until the click has come in and waits.
void DrawUntilTheClickIsIn() {
    MarkWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         !watch.hasCome && std::chrono::steady_clock::now() < deadline;) {
        Surface::Current().Draw();
        std::this_thread::yield();
    }
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    EXPECT_TRUE(watch.hasCome) << "the display server did not answer";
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
        DrawUntilTheClickIsIn();
        Frame();
        EXPECT_EQ(screen->clicks, click);
    }
}

}  // namespace
}  // namespace wb::test
