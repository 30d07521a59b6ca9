/*
 * Turns paths and positions into real Qt input, and reads the screen back from the same items. An
 * action looks up its widget, lays the canvases out, sends the event and then runs a frame of the
 * simulation so that the interface can react. The last pointer position is kept between calls, as
 * a release happens where the press or the last move left it. Positions have y up from the bottom
 * left and are flipped at the border to Qt. Under the gallery the window is a real one and shots
 * are written to disk.
 */
#include "tests/support/ui/ScreenDriver.h"

#include <QtTest/qtest_gui.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QStyleHints>
#include <limits>

#include "engine/ui/detail/Application.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/Surface.h"
#include "tests/support/headless/Simulation.h"
#include "tests/support/ui/Sight.h"

namespace wb::test {
namespace {

using ui::detail::Surface;

constexpr int kDragSteps = 10;
constexpr int kRestMilliseconds = 300;
constexpr int kWheelNotch = 120;
constexpr QSize kPortraitShot{576, 1024};
constexpr QSize kLandscapeShot{1280, 720};
constexpr double kSettleSeconds = 0.3;
/// For the display server, which a busy machine can keep from answering for some seconds.
constexpr int kWindowPatience = 60'000;  // milliseconds

// Empty outside the gallery, which is how the other methods tell the two apart.
QString GalleryFolder() {
    return qEnvironmentVariable("WAKEBLITZ_GALLERY");
}

/// A window on a shared display would lose its focus whenever another test opens one, and that cancels a tap under
/// way, so scripts/gallery gives each test a display of its own through ctest's "displays" resource ("id:81,slots:1").
void UseTheDisplayGiven() {
    const QString given = qEnvironmentVariable("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!given.startsWith("id:")) return;
    // "id:81,slots:1" is cut at the comma to "id:81", then loses its first three characters and
    // becomes ":81".
    qputenv("DISPLAY", (':' + given.section(',', 0, 0).mid(3)).toUtf8());
}

// Brings sizes and positions up to date, without which a widget changed since the last frame would
// be measured where it used to be.
QQuickItem& LaidOutCanvases() {
    QQuickItem& canvases = Surface::Current().Canvases();
    ui::detail::LayOut(canvases);
    return canvases;
}

QPoint ToQtPoint(Vec2 position) {
    // In a window 720 high, y = 100 becomes 620.
    return QPointF(position.x, Surface::Current().height() - position.y).toPoint();
}

Vec2 CenterOf(const QQuickItem& item) {
    const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
    return {center.x(), Surface::Current().height() - center.y()};
}

Qt::Key ToQtKey(input::Key key) {
    // Looked up by the key's number, so the order must match that of input::Key. A key past the
    // end throws.
    constexpr std::array kKeys{Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                               Qt::Key_Return, Qt::Key_I,    Qt::Key_M,     Qt::Key_R,  Qt::Key_S,    Qt::Key_X};
    return kKeys.at(static_cast<std::size_t>(key));
}

void Reveal(const ui::Widget& widget) {
    // Goes from the inside out, so that with nested scroll views the inner one moves first and the
    // outer ones then follow. It starts at the parent, since a scroll view need not reveal itself.
    for (const Object* each = widget.Owner().Parent(); each; each = each->Parent()) {
        if (auto* scroller = each->Get<ui::ScrollView>()) scroller->Reveal(widget);
    }
}

}  // namespace

ScreenDriver::ScreenDriver(Simulation& simulation)
    : mSimulation(simulation), mListener([](log::Level, std::string_view message) {
          // Such messages are only logged by the engine; here they fail the running test.
          const bool isMissingPicture =
              message.starts_with("There is no picture") || message.starts_with("The icon font");
          if (isMissingPicture || message.starts_with(ui::detail::kQmlWarning)) ADD_FAILURE() << message;
      }) {}

void ScreenDriver::OpenWindow() {
    // A copy, so that what the gallery changes does not stick in the caller's options.
    ui::WindowOptions options = windowOptions;
    if (!GalleryFolder().isEmpty()) {
        options.headless = false;
        // Must come before the window is made, because Qt reads DISPLAY when it connects.
        UseTheDisplayGiven();
    }
    mWindow.emplace(options);
    // Qt holds a press back until it knows that it is no press-and-hold, which it judges by the clock on the wall, and
    // a field whose press was held for a long frame on a busy machine never hears of it. Long presses in tests are
    // made by time that the test runs.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(std::numeric_limits<int>::max());
    mWindow->SetLinkHandler([this](std::string_view address) { openedLinks.emplace_back(address); });
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Surface::Current(), kWindowPatience));
}

Object& ScreenDriver::FindObject(std::string_view path) {
    const std::vector<Object*> matches = sight::Matches(path);
    if (matches.empty()) Fail(path, "is not there");
    return *matches.front();
}

ui::Widget& ScreenDriver::FindShown(std::string_view path) {
    ui::Widget& widget = Find(path);
    if (!sight::IsShown(widget.Owner())) Fail(path, "is not shown");
    LaidOutCanvases();
    return widget;
}

void ScreenDriver::Fail(std::string_view path, const std::string& problem) {
    // Reads the whole screen with an empty path, which skips FindShown; with a path it could fail
    // again and never end.
    throw std::runtime_error(fmt::format("\"{}\" {}. The screen reads:\n{}", path, problem, VisibleText()));
}

bool ScreenDriver::IsShown(std::string_view path) {
    return Count(path) > 0;
}

int ScreenDriver::Count(std::string_view path) {
    return static_cast<int>(
        std::ranges::count_if(sight::Matches(path), [](const Object* each) { return sight::IsShown(*each); }));
}

std::string ScreenDriver::TextOf(std::string_view path) {
    return sight::TextOf(FindShown(path).Node().Item());
}

std::string ScreenDriver::PropertyOf(std::string_view path, const char* name) {
    // A name that the item does not have gives an empty string and no failure.
    return FindShown(path).Node().Item().property(name).toString().toStdString();
}

std::string ScreenDriver::VisibleText(std::string_view path) {
    std::string lines;
    for (const QQuickItem* item : sight::Texts(path.empty() ? LaidOutCanvases() : FindShown(path).Node().Item())) {
        lines += sight::TextOf(*item) + '\n';
    }
    return lines;
}

std::vector<std::string> ScreenDriver::ClippedTexts() {
    std::vector<std::string> texts;
    for (const QQuickItem* item : sight::Texts(LaidOutCanvases())) {
        // An item without that property counts as not truncated.
        if (item->property("truncated").toBool()) texts.push_back(sight::TextOf(*item));
    }
    return texts;
}

bool ScreenDriver::CanTap(std::string_view path) {
    if (!IsShown(path)) return false;
    const ui::Widget& widget = FindShown(path);
    // Asking has a side effect: the scroll views around the widget move to show it.
    Reveal(widget);
    return sight::IsReachable(widget.Node().Item());
}

std::vector<ScreenDriver::Control> ScreenDriver::Controls() {
    std::vector<Control> controls;
    for (const QQuickItem* control : sight::Controls(LaidOutCanvases())) {
        // Climbs to the nearest item with a name. If there is none up to the root, the name stays
        // empty.
        const QQuickItem* named = control;
        while (named->objectName().isEmpty() && named->parentItem()) named = named->parentItem();
        controls.push_back({CenterOf(*control), named->objectName().toStdString()});
    }
    return controls;
}

void ScreenDriver::Tap(std::string_view path) {
    Press(path);
    Release();
}

void ScreenDriver::TapText(std::string_view text) {
    for (const QQuickItem* item : sight::Texts(LaidOutCanvases())) {
        // Texts that match but cannot be reached are passed over, so a covered copy does not hide
        // one that can be tapped.
        if (sight::TextOf(*item) == text && sight::IsReachable(*item)) return TapAt(CenterOf(*item));
    }
    Fail(text, "is no text that can be tapped");
}

void ScreenDriver::TapAt(Vec2 position) {
    PressAt(position);
    Release();
}

void ScreenDriver::Press(std::string_view path) {
    const ui::Widget& widget = FindShown(path);
    if (!widget.IsInteractable()) Fail(path, "is disabled");
    // CanTap may scroll, so the centre is worked out after it and not before.
    if (!CanTap(path)) Fail(path, "is covered or off the screen");
    PressAt(CenterOf(widget.Node().Item()));
}

void ScreenDriver::PressAt(Vec2 position) {
    LaidOutCanvases();
    // Release takes no position and relies on this.
    mPointer = position;
    QTest::mousePress(&Surface::Current(), Qt::LeftButton, {}, ToQtPoint(position));
    mSimulation.Frame();
}

void ScreenDriver::MoveTo(Vec2 position) {
    mPointer = position;
    // The delay moves Qt's mouse time on by one simulated frame, so that a speed judged from the
    // events fits the time the test runs.
    QTest::mouseMove(&Surface::Current(), ToQtPoint(position), static_cast<int>(mSimulation.frameSeconds * 1000));
    mSimulation.Frame();
}

void ScreenDriver::Release() {
    QTest::mouseRelease(&Surface::Current(), Qt::LeftButton, {}, ToQtPoint(mPointer));
    mSimulation.Frame();
}

void ScreenDriver::Drag(std::string_view path, Vec2 distance) {
    Press(path);
    // Taken after the press, which may have scrolled the widget to another place.
    const Vec2 start = mPointer;
    // A drag of 200 pixels goes 20, 40 and so on up to 200, with a frame after each move. One
    // single jump would not look like a drag to code that follows the pointer.
    for (int step = 1; step <= kDragSteps; ++step) MoveTo(start + distance * (static_cast<float>(step) / kDragSteps));
    // Makes the release look 300 ms later than the last move without waiting for it.
    QTest::lastMouseTimestamp += kRestMilliseconds;
    Release();
}

void ScreenDriver::Scroll(std::string_view path, int notches) {
    const QPointF point = ToQtPoint(CenterOf(FindShown(path).Node().Item()));
    // Qt counts a turn away from the user as positive, hence the minus: 2 notches give -240, which
    // scrolls down.
    QWheelEvent event(point, Surface::Current().mapToGlobal(point), {}, {0, -notches * kWheelNotch}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Surface::Current(), &event);
    mSimulation.Frame();
}

void ScreenDriver::Type(std::string_view text) {
    // Split into whole code points, so that an emoji stored as a surrogate pair is entered as one
    // character.
    for (const char32_t character : ui::detail::ToQt(text).toUcs4()) {
        if (character == '\n') {
            QTest::keyClick(&Surface::Current(), Qt::Key_Return);
        } else if (character < 0x80) {
            QTest::keyClick(&Surface::Current(), static_cast<char>(character));
        } else {
            // QTest can click ASCII characters only, so others arrive as an input method would
            // commit them. A field must have the focus to receive them.
            QInputMethodEvent event;
            event.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(Surface::Current().focusObject(), &event);
        }
    }
    mSimulation.Frame();
}

void ScreenDriver::Type(std::string_view path, std::string_view text) {
    Tap(path);
    QTest::keyClick(&Surface::Current(), Qt::Key_A, Qt::ControlModifier);
    // Deletes the selection itself, so that an empty text still clears the field.
    QTest::keyClick(&Surface::Current(), Qt::Key_Backspace);
    Type(text);
}

void ScreenDriver::Paste(std::string_view text) {
    QInputMethodEvent event;
    event.setCommitString(ui::detail::ToQt(text));
    QCoreApplication::sendEvent(Surface::Current().focusObject(), &event);
    mSimulation.Frame();
}

void ScreenDriver::Key(input::Key key) {
    KeyDown(key);
    KeyUp(key);
}

void ScreenDriver::KeyDown(input::Key key) {
    LaidOutCanvases();
    QTest::keyPress(&Surface::Current(), ToQtKey(key));
    mSimulation.Frame();
}

void ScreenDriver::KeyUp(input::Key key) {
    QTest::keyRelease(&Surface::Current(), ToQtKey(key));
    mSimulation.Frame();
}

void ScreenDriver::Shoot(std::string_view name, ui::Theme theme) {
    // 576 x 1024 for the platform's theme, 1280 x 720 for any other.
    const QSize size = theme == ui::Theme::Platform ? kPortraitShot : kLandscapeShot;
    ShootAt(name, size.width(), size.height());
}

void ScreenDriver::ResizeWindow(int width, int height) {
    const QSize size(width, height);
    mWindow->Resize(width, height);
    // A real window gets its new size from the display server some time later. A timeout records a
    // failure but lets the test go on.
    EXPECT_TRUE(QTest::qWaitFor([size] { return Surface::Current().Canvases().size() == size; }, kWindowPatience))
        << "the window is not " << size.width() << "x" << size.height();
}

void ScreenDriver::ShootAt(std::string_view name, int width, int height) {
    const QSize before = Surface::Current().size();
    ResizeWindow(width, height);
    // Tells the window that the pointer has gone, so that no button is pictured in its hover
    // state.
    QEvent pointerLeaves(QEvent::Leave);
    QCoreApplication::sendEvent(&Surface::Current(), &pointerLeaves);
    // Lets the new layout and short animations come to rest before the picture is taken.
    mSimulation.RunFor(kSettleSeconds);
    const ui::Picture shot = mWindow->Screenshot();

    if (const QString folder = GalleryFolder(); !folder.isEmpty()) {
        // Texts that are cut short or run over are only warned about; a file that cannot be
        // written fails the test.
        for (const std::string& text : ClippedTexts()) log::Warning("{} cuts short: {}", name, text);
        for (const QQuickItem* text : sight::TextsPastTheirEdge(LaidOutCanvases()))
            log::Warning("{} runs past its edge: {}", name, sight::TextOf(*text));
        QFile file(folder + '/' + ui::detail::ToQt(name) + ".png");
        EXPECT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray::fromStdString(shot.EncodePng())) > 0) << name;
    }
    // Until the window is back, a tap would be aimed by one layout and land in another.
    ResizeWindow(before.width(), before.height());
}

}  // namespace wb::test
