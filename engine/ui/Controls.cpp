/*
 * Ties the widget classes to the properties and signals of their Qt items, reached through Node.
 * Getters read the item each time, so the item holds the values; the widgets themselves remember
 * only whether a button is held and which text a field last announced. Each OnBuild calls its base
 * first and then subscribes, so toggles and drop-downs also get the button's signals. Changes from
 * the user and from code come back through the same subscriptions, which raise the events.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/PictureItem.h"

namespace wb::ui {
namespace {

constexpr int kNoCharacterLimit = 32767;

// A rich item is read and written through its markup, any other through its plain text.
const char* TextProperty(const detail::Node& node) {
    return node.Has("markup") ? "markup" : "text";
}

// The cast is unchecked: an Image must sit on an item that is a PictureItem.
detail::PictureItem& PictureOf(const Image& image) {
    return static_cast<detail::PictureItem&>(image.Node().Item());
}

/// The item that holds the caret: the field itself, or the editor inside a text area.
QQuickItem& EditorOf(const Field& field) {
    // An item without this property gives an invalid variant, which converts to a null pointer.
    auto* editor = field.Node().Item().property("editor").value<QQuickItem*>();
    return editor ? *editor : field.Node().Item();
}

}  // namespace

std::string Label::Text() const {
    return Node().Read(TextProperty(Node())).toString().toStdString();
}

void Label::SetText(std::string_view text) {
    Node().Write(TextProperty(Node()), detail::ToQt(text));
}

void Label::SetTextColor(Color color) {
    // An item with a text colour of its own keeps it apart from the widget's colour; elsewhere the
    // two are the same.
    if (Node().Has("textColor")) return Set("textColor", color);
    SetColor(color);
}

void Label::OnBuild() {
    Widget::OnBuild();
    if (!Node().Has("markup")) return;
    Node().OnSignal("linkActivated(QString)", [this](const QString& link) { LinkClicked.Raise(link.toStdString()); });
}

float Bar::Fill() const {
    // A gauge's picture is read every frame, and its own value costs far less than a look-up through Qt's properties.
    if (const auto* picture = qobject_cast<const detail::PictureItem*>(&Node().Item())) return picture->Fill();
    return Node().Read("fill").toFloat();
}

Picture Image::GetPicture() const {
    return PictureOf(*this).Shown();
}

void Image::SetPicture(const Picture& picture) {
    PictureOf(*this).SetPicture(picture);
}

void Button::OnBuild() {
    Label::OnBuild();
    Node().OnSignal("clicked()", [this] { Click(); });
    Node().OnSignal("pressed()", [this] { SetPressed(true); });
    Node().OnSignal("released()", [this] { SetPressed(false); });
    // Qt sends this in place of `released()` when the press is taken away, so both must let go.
    Node().OnSignal("canceled()", [this] { SetPressed(false); });
    Node().OnChange("hovered", [this] { Hovered.Raise(Node().Read("hovered").toBool()); });
    Node().OnChange("pressed", [this] {
        // The item's `pressed` drops when the pointer leaves and also when the button is let go.
        // Only in the first case is the left mouse button still down, so a release, or a press by
        // key, raises no Exited.
        const bool isStillHeld = mIsPressed && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        if (isStillHeld && !Node().Read("pressed").toBool()) Exited.Raise();
    });
}

void Button::OnDisabled() {
    Label::OnDisabled();
    // A button disabled while held still reports its release, so each Pressed(true) gets its
    // Pressed(false).
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    // The flag changes before the handlers run, and a repeated state is dropped: a cancel followed
    // by OnDisabled raises one event.
    if (std::exchange(mIsPressed, pressed) != pressed) Pressed.Raise(pressed);
}

bool Toggle::IsOn() const {
    return Node().Read("checked").toBool();
}

void Toggle::OnBuild() {
    Button::OnBuild();
    Node().OnChange("checked", [this] { Changed.Raise(IsOn()); });
}

float Slider::Value() const {
    return Node().Read("value").toFloat();
}

void Slider::OnBuild() {
    Widget::OnBuild();
    Node().OnChange("value", [this] { Changed.Raise(Value()); });
}

std::string Field::Text() const {
    return Node().Read("text").toString().toStdString();
}

void Field::SetText(std::string_view text) {
    // Leaves the caret alone when nothing changes, and ends the recursion when a `Changed` handler
    // sets the same text again.
    if (text == Text()) return;
    Node().Write("text", detail::ToQt(text));
    // After the write, so that `length` is that of the new text and the caret lands at its end.
    EditorOf(*this).setProperty("cursorPosition", EditorOf(*this).property("length"));
    // Qt may hold its own signal back while it is still inside an edit.
    OnTextChanged();
}

void Field::SetCharacterLimit(int limit) {
    Set("maximumLength", limit > 0 ? limit : kNoCharacterLimit);
}

int Field::LineCount() const {
    // An editor without this property has a single line.
    const QVariant lines = EditorOf(*this).property("lineCount");
    return lines.isValid() ? lines.toInt() : 1;
}

void Field::SetShownLines(int lines) {
    Set("minimumLines", lines);
    Set("maximumLines", lines);
}

bool Field::HasFocus() const {
    return EditorOf(*this).hasActiveFocus();
}

void Field::SetFocus(bool focus) {
    // Also gives focus to the focus scopes around the editor; plain `setFocus(true)` inside an
    // unfocused scope would not bring the keys here.
    if (focus) return EditorOf(*this).forceActiveFocus();
    EditorOf(*this).setFocus(false);
}

void Field::OnBuild() {
    Widget::OnBuild();
    // Taken before subscribing, so the text that the view starts with is not announced as a
    // change.
    mAnnouncedText = Text();
    Node().OnChange("text", [this] { OnTextChanged(); });
    Node().OnSignal("accepted()", [this] { Submitted.Raise(); });
    Node().OnChange("focused", [this] { FocusChanged.Raise(HasFocus()); });
}

// A hidden editor would go on taking keys.
void Field::OnDisabled() {
    SetFocus(false);
    Widget::OnDisabled();
}

void Field::OnTextChanged() {
    QString text = Node().Read("text").toString();
    if (const int limit = Node().Read("maximumLength").toInt(); text.size() > limit) {
        // The size check guarantees that `text[limit]` exists. With a limit of 10, units 0 to 9
        // stay; if unit 10 is the second half of a surrogate pair, unit 9 is the first half and
        // goes too.
        text.truncate(text[limit].isLowSurrogate() ? limit - 1 : limit);
        // SetText comes back here with the shortened text, and that call announces it; the long
        // one is never raised.
        return SetText(text.toStdString());
    }
    const std::string current = text.toStdString();
    // Qt's signal and SetText's own call can both arrive for one edit; the second finds the text
    // already announced. Handlers get the local copy, which stays intact if one of them sets
    // another text.
    if (std::exchange(mAnnouncedText, current) != current) Changed.Raise(current);
}

std::vector<std::string> DropDown::Options() const {
    std::vector<std::string> options;
    for (const QString& option : Node().Read("options").toStringList()) options.push_back(option.toStdString());
    return options;
}

void DropDown::SetOptions(const std::vector<std::string>& options) {
    QStringList texts;
    for (const std::string& option : options) texts << detail::ToQt(option);
    Node().Write("options", texts);
}

int DropDown::Index() const {
    return Node().Read("index").toInt();
}

bool DropDown::IsOpen() const {
    return Node().Read("open").toBool();
}

void DropDown::OnBuild() {
    Button::OnBuild();
    Node().OnChange("index", [this] { Changed.Raise(Index()); });
    Node().OnChange("open", [this] { OpenChanged.Raise(IsOpen()); });
}

}  // namespace wb::ui
