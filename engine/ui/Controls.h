#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

/// The widgets that show or take a value. Setting a value from code raises its `Changed` event at once, and only when
/// the value really changes.
namespace wb::ui {

/// Anything with one text: the kit's labels, and also its buttons, toggles, tags, badges, amounts and stats.
class Label : public Widget {
public:
    using Widget::Widget;

    /// Literal, unless the item is a `RichLabel` (see RichText.h). It replaces the item's `key`.
    std::string Text() const;
    void SetText(std::string_view text);

    /// Of the text, also on a button.
    void SetTextColor(Color color);

    /// A `<link>` of a rich label was tapped.
    Event<const std::string&> LinkClicked;

protected:
    void OnBuild() override;
};

/// An image or a progress bar: something that can be partly filled.
class Bar : public Widget {
public:
    using Widget::Widget;

    /// 0 to 1. An image fills the way its `fillMode` says.
    float Fill() const;
    void SetFill(float fill) { Set("fill", Clamp01(fill)); }
};

/// The kit's Picture, Icon and Avatar.
class Image : public Bar {
public:
    using Bar::Bar;

    Picture GetPicture() const;

    /// An empty picture brings back the one that the view names: an avatar's silhouette, or nothing.
    void SetPicture(const Picture& picture);
};

/// Any of the kit's buttons, `Pressable` and `CardButton` among them.
class Button : public Label {
public:
    using Label::Label;

    /// `handler` is a method of `owner`, or a callable that is dropped with it.
    template <class Owner, class Handler>
    Button& OnClick(Owner* owner, Handler handler) {
        Clicked.Add(owner, std::move(handler));
        return *this;
    }

    /// Runs the click's handlers, whatever state the button is in.
    void Click() { Clicked.Raise(); }

    bool IsPressed() const { return mIsPressed; }

    Event<> Clicked;

    /// True when the pointer or its hot key goes down on it; false when that is let go, wherever, or taken away.
    Event<bool> Pressed;

    /// The pointer left it while held down.
    Event<> Exited;

    /// The mouse came over it, or left it.
    Event<bool> Hovered;

protected:
    void OnBuild() override;
    void OnDisabled() override;

private:
    void SetPressed(bool pressed);

    bool mIsPressed = false;
};

/// The kit's Toggle and Switch.
class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const;
    void SetOn(bool on) { Set("checked", on); }

    Event<bool> Changed;

private:
    void OnBuild() override;
};

class Slider : public Widget {
public:
    using Widget::Widget;

    float Value() const;
    void SetValue(float value) { Set("value", value); }

    Event<float> Changed;

private:
    void OnBuild() override;
};

/// The kit's Field and TextArea.
class Field : public Widget {
public:
    using Widget::Widget;

    std::string Text() const;

    /// A `Changed` handler may call it.
    void SetText(std::string_view text);
    void SetHint(std::string_view hint) { Set("placeholderText", std::string(hint)); }

    /// In UTF-16 units; 0 for none.
    void SetCharacterLimit(int limit);

    /// The lines that its text takes as it wraps; 1 for a single-line field.
    int LineCount() const;

    /// A text area shows so many lines whatever its text, and scrolls the rest.
    void SetShownLines(int lines);

    /// Outlines it in red.
    void SetInvalid(bool invalid) { Set("invalid", invalid); }

    bool HasFocus() const;
    void SetFocus(bool focus);

    Event<const std::string&> Changed;

    /// Enter was pressed.
    Event<> Submitted;

    /// False is the end of an edit.
    Event<bool> FocusChanged;

private:
    void OnBuild() override;
    void OnDisabled() override;
    void OnTextChanged();

    std::string mAnnouncedText;
};

class DropDown : public Button {
public:
    using Button::Button;

    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& options);

    /// -1 while none is chosen; it then shows its `Text`.
    int Index() const;
    void SetIndex(int index) { Set("index", index); }

    bool IsOpen() const;

    Event<int> Changed;
    Event<bool> OpenChanged;

private:
    void OnBuild() override;
};

}  // namespace wb::ui
