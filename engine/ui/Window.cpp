/*
 * Owns the drawing surface and drives the engine's `Loop` on it. `Run` passes the measured time to
 * one loop frame after another, sleeps off what is left of the display's period, and ends on a
 * quit request or a signal. While minimised it runs no frames and only polls for events. The
 * clipboard, links and the request to keep the screen on go to the desktop through Qt and D-Bus.
 */
#include "engine/ui/Window.h"

#include <csignal>
#include <thread>

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QScreen>

#include "engine/core/Loop.h"
#include "engine/log/Log.h"
#include "engine/ui/detail/Application.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/PictureData.h"
#include "engine/ui/detail/Surface.h"

namespace wb::ui {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::milliseconds kBackgroundPoll{50};
constexpr Seconds kFrameLogPeriod{10};

// A little short of the display's period, so that where drawing waits for the display, that alone sets the pace.
constexpr double kShortestFrameShare = 0.95;

Handle<Window> sCurrent;
// Of a type that a signal handler may write; the handler does nothing else, and `Run` looks at the
// flag between frames.
volatile std::sig_atomic_t sWasSignalled = 0;

/// Turns SIGINT and SIGTERM into a flag for as long as it lives.
class QuitSignals {
public:
    // Clears what an earlier run left behind, or the next `Run` would end at once.
    QuitSignals() { sWasSignalled = 0; }
    ~QuitSignals() {
        std::signal(SIGINT, mOnInterrupt);
        std::signal(SIGTERM, mOnTerminate);
    }

private:
    static void Note(int) { sWasSignalled = 1; }

    // `std::signal` returns the handler that it replaces, so these initialisers install `Note` and
    // also keep what the destructor puts back.
    void (*mOnInterrupt)(int) = std::signal(SIGINT, Note);
    void (*mOnTerminate)(int) = std::signal(SIGTERM, Note);
};

/// Writes, at debug level, how fast frames ran and were drawn over each period.
class FrameLog {
public:
    explicit FrameLog(const detail::Surface& surface) : mSurface(surface), mDrawnAtStart(surface.DrawnFrames()) {}

    void Note(Clock::time_point start, Clock::time_point end) {
        mFrames.push_back(Seconds(end - start).count());
        if (end - mPeriodStart < kFrameLogPeriod) return;
        // The period includes the pauses between frames, while `mFrames` holds their work alone:
        // 600 frames of 4 ms in 10 seconds read as 60 a second with a median of 4 ms.
        const double period = Seconds(end - mPeriodStart).count();
        std::ranges::sort(mFrames);
        const auto at = [&](double share) {
            // Picks from the sorted times by rank: of 601 frames, `at(0.5)` is index 300 and
            // `at(1)` the last, index 600. The list is never empty here, as a frame was just
            // added.
            return 1000 * mFrames[static_cast<std::size_t>(share * (mFrames.size() - 1))];
        };
        // A running total, so the period's own count is the difference from `mDrawnAtStart`, which
        // then moves on to this value.
        const std::int64_t drawn = mSurface.DrawnFrames();
        log::Debug(
            "Frames: {:.1f} a second, {:.1f} drawn; their work {:.1f} ms in the median, {:.1f} ms at the 99th "
            "percentile, {:.1f} ms at most",
            static_cast<double>(mFrames.size()) / period,
            static_cast<double>(drawn - std::exchange(mDrawnAtStart, drawn)) / period, at(0.5), at(0.99), at(1));
        mFrames.clear();
        mPeriodStart = end;
    }

private:
    const detail::Surface& mSurface;
    std::int64_t mDrawnAtStart;
    Clock::time_point mPeriodStart = Clock::now();
    std::vector<double> mFrames;
};

}  // namespace

Window::Window(const WindowOptions& options) {
    // Has to come first, since Qt needs its application object before any window. Drawing on
    // demand overrules the wish for a drawing thread.
    detail::StartApplication(options.headless, options.drawsOnItsOwnThread && !options.drawsOnDemand);
    SetFallbackFonts({"Noto Sans Devanagari"});
    mSurface = std::make_unique<detail::Surface>(options, detail::StartFrameClock());
    sCurrent = this;
}

Window::~Window() {
    // The drawing thread may still be drawing the last frame, whose 3D views read their objects as they are drawn.
    mSurface->StopDrawing();
    // Members are destroyed after this body, so the surface still exists while the loop shuts
    // down.
    if (Loop::Exists()) Loop::Current().Shutdown();
}

Window& Window::Current() {
    if (!sCurrent) throw std::logic_error("There is no window");
    return *sCurrent;
}

bool Window::Exists() {
    return sCurrent != nullptr;
}

void Window::Run() {
    const QuitSignals quitSignals;
    Loop& loop = Loop::Current();
    bool wasMinimised = false;
    FrameLog frameLog(*mSurface);
    mSurface->SetLive(true);
    Clock::time_point previous = Clock::now();
    while (!loop.IsQuitRequested() && !sWasSignalled) {
        const Clock::time_point now = Clock::now();
        // Measured from start to start, so it includes the sleep. `previous` also advances while
        // minimised, so the first frame afterwards gets about one poll's time, not the whole
        // pause.
        const Seconds elapsed = now - std::exchange(previous, now);
        if (mSurface->windowStates().testFlag(Qt::WindowMinimized)) {
            loop.SetInBackground(true);
            // No loop frame runs in this branch, so events are handled here; otherwise the
            // window's return would go unnoticed.
            QCoreApplication::processEvents();
            wasMinimised = true;
            std::this_thread::sleep_for(kBackgroundPoll);
            continue;
        }
        if (std::exchange(wasMinimised, false)) loop.SetInBackground(false);
        loop.RunFrame(elapsed.count());
        frameLog.Note(now, Clock::now());
        // The floor of 30 also keeps a screen that reports a rate of 0 from causing a division by
        // zero.
        const double refreshRate = std::max(30.0, mSurface->screen()->refreshRate());
        // Counted from the frame's start: at 60 Hz the deadline is about 15.8 ms after `now`, so 5
        // ms of work leaves a sleep of some 10.8 ms, and 20 ms of work leaves none.
        std::this_thread::sleep_until(now + Seconds(kShortestFrameShare / refreshRate));
    }
    mSurface->SetLive(false);
}

bool Window::IsHeadless() const {
    return mSurface->IsHeadless();
}

Vec2 Window::Size() const {
    return {mSurface->width(), mSurface->height()};
}

void Window::Resize(int width, int height) {
    mSurface->resize(width, height);
    mSurface->NoteLayoutChange();
    // Brings Qt in step with the window system, where a resize may take effect only later.
    QGuiApplication::sync();
}

bool Window::IsPortrait() const {
    // Every other value, `Automatic` included, counts as landscape.
    return mOrientation == Orientation::Portrait || mOrientation == Orientation::PortraitUpsideDown;
}

Vec2 Window::ScreenSize() const {
    if (!IsPortrait()) return Size();
    // Canvas units times the scale for this window's size give the column in window pixels.
    return CanvasSize(Theme::Platform) * static_cast<float>(detail::CanvasScale(Theme::Platform, mSurface->size()));
}

void Window::TakeStill() {
    mSurface->TakeStill();
}

Picture Window::Screenshot() {
    mSurface->Draw();
    return detail::PictureData::FromImage(mSurface->grabWindow());
}

std::string Window::Clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Window::SetClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(detail::ToQt(text));
}

bool Window::OpenLink(std::string_view address) {
    // Addresses come from servers; any other scheme could open a local file or start a program.
    const QUrl url(detail::ToQt(address));
    // `QUrl` puts the scheme in lower case, so "HTTPS:" passes too. An address without a scheme
    // has an empty one and is refused.
    if (!url.isValid() || !QStringList{"http", "https", "mailto", "market"}.contains(url.scheme())) return false;
    // The scheme test comes before this, so a handler sees only those four kinds. With a handler
    // set, even a headless window reports success.
    if (!mLinkHandler) return !IsHeadless() && QDesktopServices::openUrl(url);
    mLinkHandler(address);
    return true;
}

void Window::KeepScreenOn() {
    // Without a session's address the bus library would start a bus of its own.
    if (mKeepsScreenOn || IsHeadless() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    // `Inhibit` takes the application's name and a reason. `send` does not wait for the reply, so
    // true means only that the message was queued; on failure the flag stays false and a later
    // call tries again.
    inhibit << QStringLiteral("wakeblitz") << QStringLiteral("Racing");
    // The desktop lifts it when the process leaves the bus.
    mKeepsScreenOn = bus.send(inhibit);
}

}  // namespace wb::ui
