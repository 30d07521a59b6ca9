#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/View.h"
#include "engine/ui/Window.h"

namespace wb::test {

class Simulation;

/// Uses the window as a player does. Every action goes through real input and runs the frames that it takes.
/// What cannot be done, such as tapping a hidden, disabled or covered button, throws and so ends the test.
///
/// A path is a series of names, each somewhere below the last: "NoNetworkSDKUI/retry". A name is an object's or its
/// controller's class. Of several matches the first that shows is meant; "PrizeRow[2]" is the third.
class ScreenDriver {
public:
    /// Whether it is active and drawn: not faded out, and not on a disabled canvas or behind an opaque one.
    bool IsShown(std::string_view path);

    /// How many of that path are shown.
    int Count(std::string_view path);

    /// A widget or any other component there, shown or not.
    template <class T = ui::Widget>
    T& Find(std::string_view path) {
        T* component = FindObject(path).Get<T>();
        if (!component) Fail(path, "has no " + ui::detail::ClassName(typeid(T)));
        return *component;
    }

    /// Of a shown label, button or field; a rich text without its tags.
    std::string TextOf(std::string_view path);

    /// A property that the view declares for its looks, such as "darkHeader": "true".
    std::string PropertyOf(std::string_view path, const char* name);

    /// Every text in sight, or every one within a path, a line each.
    std::string VisibleText(std::string_view path = {});
    bool Shows(std::string_view text) { return VisibleText().find(text) != std::string::npos; }

    /// The texts in sight that are cut short with an ellipsis.
    std::vector<std::string> ClippedTexts();

    bool CanTap(std::string_view path);

    struct Control {
        Vec2 position;
        std::string name;  // its own, or that of the nearest named item around it
    };
    /// Everything that would take a tap now.
    std::vector<Control> Controls();

    /// Scrolls it into view first.
    void Tap(std::string_view path);

    /// The front-most text that reads exactly so: an option of a drop-down, a row of a list.
    void TapText(std::string_view text);

    /// In window pixels from the bottom left.
    void TapAt(Vec2 position);
    void Press(std::string_view path);
    void PressAt(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();

    /// From its centre by that many window pixels, y up. It rests before it lets go, so nothing is flung.
    void Drag(std::string_view path, Vec2 distance);

    /// Turns the wheel over it; positive notches scroll down.
    void Scroll(std::string_view path, int notches);

    /// Into the field that has the focus.
    void Type(std::string_view text);

    /// Taps the field and replaces its text.
    void Type(std::string_view path, std::string_view text);

    /// Puts the text into the focused field in one change, line breaks and all, as a paste does.
    void Paste(std::string_view text);

    /// Presses and releases it.
    void Key(input::Key key);
    void KeyDown(input::Key key);
    void KeyUp(input::Key key);
    void Back() { Key(input::Key::Back); }

    /// Under scripts/gallery, writes "<name>.png" in that theme's proportions; otherwise only lays the screen out.
    void Shoot(std::string_view name, ui::Theme theme);
    /// The same in a window of that size.
    void ShootAt(std::string_view name, int width, int height);

    ui::Window& GetWindow() { return *mWindow; }

    /// Read at every launch. Under scripts/gallery the window is a real one whatever this says.
    ui::WindowOptions windowOptions{.headless = true, .drawsOnDemand = true};

    /// What was handed to `ui::Window::OpenLink`.
    std::vector<std::string> openedLinks;

protected:
    explicit ScreenDriver(Simulation& simulation);
    ~ScreenDriver() = default;

    void OpenWindow();
    void CloseWindow() { mWindow.reset(); }

private:
    Object& FindObject(std::string_view path);
    ui::Widget& FindShown(std::string_view path);
    [[noreturn]] void Fail(std::string_view path, const std::string& problem);
    /// Waits until the window has that size.
    void ResizeWindow(int width, int height);

    Simulation& mSimulation;
    std::optional<ui::Window> mWindow;
    Vec2 mPointer;
    log::Listener mListener;
};

}  // namespace wb::test
