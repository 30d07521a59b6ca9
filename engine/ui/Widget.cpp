/*
 * Connects engine components with the QML items behind them. Property calls on a widget or canvas
 * go to the item through its node, and the object's callbacks tell the node to adopt, show, hide
 * or move it. The looks are not cached here, so getters also see changes that QML made. `Size` and
 * `ScreenRect` settle the layout before they measure, while `LaidOutSize` takes the numbers as
 * they are.
 */
#include "engine/ui/Widget.h"

#include <cxxabi.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/detail/Convert.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/Surface.h"

namespace wb::ui {
namespace {

QVariant ToVariant(const Widget::Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            // Numbers and booleans fit a `QVariant` directly; strings and colours first need their
            // Qt types.
            if constexpr (std::is_arithmetic_v<T>) {
                return QVariant(held);
            } else {
                return QVariant(detail::ToQt(held));
            }
        },
        value);
}

/// An item of the kit whose main colour is not `color` names it in `colorProperty`.
QByteArray ColorProperty(const detail::Node& node) {
    return node.Has("colorProperty") ? node.Read("colorProperty").toByteArray() : "color";
}

// A layout assigns its children's sizes itself and would overwrite a plain width. So
// `SetWidth(120)` writes `Layout.fillWidth` false and `Layout.preferredWidth` 120 inside a layout,
// and `width` 120 elsewhere.
void SetExtent(const detail::Node& node, const std::string& plain, const std::string& capitalised, float extent) {
    const QQuickItem* parent = node.Item().parentItem();
    if (parent && parent->inherits("QQuickLayout")) {
        node.Write(("Layout.fill" + capitalised).c_str(), false);
        node.Write(("Layout.preferred" + capitalised).c_str(), extent);
    } else {
        node.Write(plain.c_str(), extent);
    }
}

}  // namespace

std::string detail::ClassName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free`; it gives null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they may hold colons of their own: `a::Box<b::Item>` becomes
    // `a::Box`, then `Box`. Without a colon `rfind` gives `npos`, and `npos + 1` is 0, which keeps
    // the whole name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

Widget::Widget(std::unique_ptr<detail::Node> node) : mNode(std::move(node)) {}

// Defaulted here because the header only declares `Node`, and destroying the `unique_ptr` needs
// the whole type.
Widget::~Widget() = default;

bool Widget::IsInteractable() const {
    // Qt reports the effective state, so this is also false while an ancestor is disabled, even
    // after `SetInteractable(true)`.
    return mNode->Item().isEnabled();
}

void Widget::SetInteractable(bool interactable) {
    mNode->Item().setEnabled(interactable);
}

float Widget::Alpha() const {
    return static_cast<float>(mNode->Item().opacity());
}

void Widget::SetAlpha(float alpha) {
    // A tween that overshoots to 1.1 is therefore held at 1.
    mNode->Item().setOpacity(Clamp01(alpha));
}

Color Widget::GetColor() const {
    return detail::FromQt(mNode->Read(ColorProperty(*mNode)).value<QColor>());
}

void Widget::SetColor(Color color) {
    Set(ColorProperty(*mNode), color);
}

bool Widget::IsSelected() const {
    return mNode->Read("selected").toBool();
}

std::string Widget::Look() const {
    return mNode->Item().state().toStdString();
}

void Widget::SetLook(std::string_view state) {
    const QString name = detail::ToQt(state);
    const QQmlListReference states(&mNode->Item(), "states");
    // The name is checked against the item's list first, so a misspelt state throws and leaves the
    // present look untouched.
    bool isKnown = state.empty();
    for (qsizetype i = 0; i < states.count(); ++i) isKnown = isKnown || states.at(i)->property("name") == name;
    if (!isKnown) throw ViewError(fmt::format("{}: \"{}\" has no state \"{}\"", mNode->File(), Owner().Name(), state));
    mNode->Item().setState(name);
}

void Widget::Set(const char* property, const Value& value) {
    mNode->Write(property, ToVariant(value));
}

Vec2 Widget::Size() const {
    QQuickItem& item = mNode->Item();
    detail::LayOutAround(item);
    return {item.width(), item.height()};
}

Vec2 Widget::LaidOutSize() const {
    const QQuickItem& item = mNode->Item();
    return {item.width(), item.height()};
}

void Widget::SetWidth(float width) {
    SetExtent(*mNode, "width", "Width", width);
}

void Widget::SetHeight(float height) {
    SetExtent(*mNode, "height", "Height", height);
}

Rect Widget::ScreenRect() const {
    QQuickItem& item = mNode->Item();
    detail::LayOutAround(item);
    const QRectF rect = item.mapRectToScene({{}, item.size()});
    const int height = detail::Surface::Current().height();
    // Qt counts y down from the top and `Rect` counts it up from the bottom, so the item's bottom
    // edge gives `min`. In a window 720 high, an item from 100 to 150 spans 570 to 620.
    return {{rect.left(), height - rect.bottom()}, {rect.right(), height - rect.top()}};
}

void Widget::RemoveChildren() {
    // Walks a copy of the list, because destroying a child changes the original.
    for (Object* child : std::vector(Owner().Children())) child->DestroyNow();
}

void Widget::OnBuild() {
    mNode->Adopt(Owner());
}

void Widget::OnEnabled() {
    // The pose is brought up to date first, so that the item does not appear at an old place.
    mNode->FollowPose(Owner());
    mNode->SetShown(true);
}

void Widget::OnDisabled() {
    mNode->SetShown(false);
}

void Widget::OnReparented() {
    mNode->FollowTree(Owner());
}

void Widget::OnMoved() {
    mNode->FollowPose(Owner());
}

int Canvas::SortOrder() const {
    return mStage.Read("sortOrder").toInt();
}

void Canvas::SetSortOrder(int order) {
    mStage.Write("sortOrder", order);
}

bool Canvas::TakesInput() const {
    return mStage.TakesInput();
}

void Canvas::SetTakesInput(bool takesInput) {
    mStage.SetTakesInput(takesInput);
}

void Canvas::OnEnabled() {
    // Separate from `SetShown`, which the widget on the same object calls when it is enabled.
    mStage.SetCanvasShown(true);
}

void Canvas::OnDisabled() {
    mStage.SetCanvasShown(false);
}

}  // namespace wb::ui
