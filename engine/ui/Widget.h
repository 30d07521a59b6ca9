#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace wb::ui {
namespace detail {
class Node;
std::string ClassName(const std::type_info& type);
}  // namespace detail

/// A view that cannot be loaded, or lacks what its controller asks for. The text names the file and the item.
class ViewError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// In window pixels from the bottom left corner, as pointer positions are.
struct Rect {
    Vec2 min, max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

/// A named item of a view: the one widget component of the object with that name.
///
/// The object drives the item. It shows while the object is active, stands where its siblings' order puts it and
/// moves with `SetParent` (use `MoveInto`). The object's local position is an offset from the place that the layout
/// gives it, in canvas units with y up; its local scale and its turn about z apply around the item's centre. So every
/// tween of an object works on a widget's `Owner()`.
class Widget : public Component {
public:
    /// Only views make widgets.
    explicit Widget(std::unique_ptr<detail::Node> node);
    ~Widget() override;

    /// The object's own active flag.
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    void SetVisible(bool visible) { Owner().SetActive(visible); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// When false it, and all within it, takes no input and looks disabled.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// The opacity of it and all within it.
    float Alpha() const;
    void SetAlpha(float alpha);

    /// A label's text colour, an image's tint, a bar's fill, a button's or card's surface.
    Color GetColor() const;
    void SetColor(Color color);

    /// The chosen one of several tabs, chips, cards or dots.
    bool IsSelected() const;
    void SetSelected(bool selected) { Set("selected", selected); }

    /// Switches to one of the item's QML `states`; the empty name is its plain look.
    std::string Look() const;
    void SetLook(std::string_view state);

    /// Writes a QML property, typically one that the view declares for a variant of its looks.
    using Value = std::variant<bool, int, float, double, std::string, Color>;
    void Set(const char* property, const Value& value);

    Vec2 Offset() const { return Vec2(Owner().LocalPosition()); }
    void SetOffset(Vec2 offset) { Owner().SetLocalPosition(Vec3(offset, 0)); }
    void SetScale(float scale) { Owner().SetLocalScale(Vec3(scale)); }

    /// In canvas units, after any layout that is due.
    Vec2 Size() const;

    /// As the last layout left it: cheap enough for every frame, and at most a frame behind.
    Vec2 LaidOutSize() const;

    /// The size that it asks of its layout, or has when it is in none.
    void SetWidth(float width);
    void SetHeight(float height);

    Rect ScreenRect() const;

    /// Becomes the last child of `container`, with the offset and scale it has. In a `Slot` it fills that.
    void MoveInto(Widget& container) { Owner().SetParent(&container.Owner(), Keep::LocalPose); }

    /// A new last child: the controller `T` with its own view. See also `Rows` and `ItemTemplate`.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        Object& child = Object::Create(detail::ClassName(typeid(T)), &Owner());
        child.SetActive(false);
        T& component = child.Add<T>(std::forward<Args>(args)...);
        child.SetActive(true);
        return component;
    }

    /// Destroys its child objects at once.
    void RemoveChildren();

    detail::Node& Node() const { return *mNode; }

protected:
    void OnBuild() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnReparented() override;

private:
    void OnMoved() override;

    std::unique_ptr<detail::Node> mNode;
};

}  // namespace wb::ui
