#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Picture.h"

namespace wb::ui {
namespace detail {
class Surface;
}

/// With the codes that the servers use.
enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

struct WindowOptions {
    std::string title = "Wake Blitz";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;

    /// Needs no display and draws no 3D. A process is headless or not for good, as its first window was.
    bool headless = false;

    /// For tests: frames only lay the views out, and `Screenshot` draws. A headless window always works so.
    bool drawsOnDemand = false;

    /// A frame's picture is drawn on a thread of its own while the next frame runs, which without a graphics card
    /// takes most of the drawing's work off the loop's thread. The process's first window decides for all. Stepped
    /// frames (tests, the gallery) keep everything on one thread.
    bool drawsOnItsOwnThread = false;
};

/// The text is one line for the user.
class NoDisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The window of one run. Make it after the `Loop` and before any view; from then on every frame of the loop takes
/// its input and draws into it. Destroying it shuts the loop down, because views cannot outlive it.
class Window : public Tracked {
public:
    /// Throws `NoDisplayError`.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window& Current();
    static bool Exists();

    /// Runs frames at the display's pace until the window is closed, SIGINT or SIGTERM arrives or the loop is asked
    /// to quit. While the window is minimised the loop is in the background. F11 toggles full screen.
    void Run();

    bool IsHeadless() const;

    /// In the window's own pixels, as pointer positions are.
    Vec2 Size() const;
    void Resize(int width, int height);

    /// The window never turns. In portrait the phone's screen is the centred column that portrait canvases fill.
    Orientation ScreenOrientation() const { return mOrientation; }
    void SetScreenOrientation(Orientation orientation) { mOrientation = orientation; }
    bool IsPortrait() const;
    Vec2 ScreenSize() const;

    /// Keeps what the window shows now, blurred and dimmed, as the field beside portrait columns in a wide window,
    /// where it stays until the next still. Costs one drawing; a dark window keeps the still there was.
    void TakeStill();

    /// Lays out and draws what is there now.
    Picture Screenshot();

    std::string Clipboard() const;
    void SetClipboard(std::string_view text);

    /// Hands a web, mail or store address to the desktop, which a headless window never does.
    /// False when it is any other kind of address or nothing took it.
    bool OpenLink(std::string_view address);

    /// Asks the desktop not to blank or lock the screen for the rest of the run, as a tilted phone is steered without
    /// a touch. Without a desktop session there is nobody to ask.
    void KeepScreenOn();

    /// Takes the desktop's place in `OpenLink`.
    void SetLinkHandler(std::function<void(std::string_view address)> handler) { mLinkHandler = std::move(handler); }

private:
    std::unique_ptr<detail::Surface> mSurface;
    Orientation mOrientation = Orientation::LandscapeLeft;
    std::function<void(std::string_view)> mLinkHandler;
    bool mKeepsScreenOn = false;
};

}  // namespace wb::ui
