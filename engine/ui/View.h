#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"

namespace wb::ui {

class ItemTemplate;

/// Finds the named items below one widget. A cheap value; keep what it returns as `Handle<ui::Label>` and so on.
///
/// A name is an item's `objectName`, at any depth but not inside the rows and views that were added later; of several
/// the least deep is meant. "card/title" is the "title" within "card", and "." the root itself.
/// A name that is missing or ambiguous, or an item of the wrong kind, throws `ViewError`.
class View {
public:
    explicit View(Widget& root) : mRoot(root) {}

    Widget& Root() const { return *mRoot; }
    bool Has(std::string_view name) const;

    /// The names within one item.
    View Part(std::string_view name) const { return View(Item(name)); }

    /// Any item: a panel, a container, a spinner.
    Widget& Item(std::string_view name) const;
    ui::Label& Label(std::string_view name) const { return As<ui::Label>(name); }
    ui::Image& Image(std::string_view name) const { return As<ui::Image>(name); }
    ui::Bar& Bar(std::string_view name) const { return As<ui::Bar>(name); }
    ui::Button& Button(std::string_view name) const { return As<ui::Button>(name); }
    ui::Toggle& Toggle(std::string_view name) const { return As<ui::Toggle>(name); }
    ui::Slider& Slider(std::string_view name) const { return As<ui::Slider>(name); }
    ui::Field& Field(std::string_view name) const { return As<ui::Field>(name); }
    ui::DropDown& DropDown(std::string_view name) const { return As<ui::DropDown>(name); }
    ui::ScrollView& ScrollView(std::string_view name) const { return As<ui::ScrollView>(name); }
    ui::Pager& Pager(std::string_view name) const { return As<ui::Pager>(name); }
    RecyclingList& List(std::string_view name) const { return As<RecyclingList>(name); }
    ItemTemplate& Template(std::string_view name) const;

    /// Adds a component to the item's object. A `Controller` added so binds the items within that one.
    template <class T, class... Args>
    T& Attach(std::string_view name, Args&&... args) const {
        return Item(name).Owner().Add<T>(std::forward<Args>(args)...);
    }

private:
    template <class T>
    T& As(std::string_view name) const {
        T* widget = dynamic_cast<T*>(&Item(name));
        if (!widget) Fail(name, "is no " + detail::ClassName(typeid(T)));
        return *widget;
    }

    [[noreturn]] void Fail(std::string_view name, const std::string& problem) const;

    Handle<Widget> mRoot;
};

/// The behaviour behind a view. Adding it to an object, by code, from a template or by cloning, loads the QML file
/// that is named after its class and calls `Bind`, before `OnCreated` and even on an inactive object. The view's root
/// becomes that object's widget, and its named items the objects below.
/// On an object that is a widget already (`View::Attach`, `ItemTemplate`) it loads nothing and binds what is there.
class Controller : public Component {
public:
    ui::View GetView() const { return ui::View(RootWidget()); }
    Widget& RootWidget() const { return *mRootWidget; }

    /// Throws `ViewError` unless the view's root is a Stage, Page, Popup or Sheet.
    Canvas& GetCanvas() const;

protected:
    /// Look up widgets and subscribe to them here.
    virtual void Bind(ui::View&) {}

    /// The file's name without ".qml", in whichever folder: for a view that several classes share.
    virtual std::string ViewName() const { return detail::ClassName(typeid(*this)); }

    /// By default views below game/ have the game's theme, and all others the platform's.
    virtual std::optional<Theme> ViewTheme() const { return std::nullopt; }

private:
    void OnBuild() final;

    Handle<Widget> mRootWidget;
};

/// Names views that are likely to be opened soon, at any time, even before there is a window. A window that
/// `Window::Run` shows compiles their files while it idles, one a frame once it has been up for a while, so that
/// their first opening only builds them. An unknown name or a broken file is left for its loading to report.
void PrepareViews(std::initializer_list<std::string_view> viewNames);

/// Loads a view that needs no controller onto `object`.
View LoadView(Object& object, std::string_view viewName, std::optional<Theme> theme = std::nullopt);

/// The kit's `Template`: a row that is written inside the view which uses it.
class ItemTemplate : public Widget {
public:
    using Widget::Widget;

    /// A new copy as the last child of `container`, named as the template is.
    ui::View Instantiate(Widget& container) const;

    /// The same with a controller that binds it.
    template <class T>
    T& Instantiate(Widget& container) const {
        return Instantiate(container).Root().Owner().Add<T>();
    }

    /// Makes `container` show exactly `count` copies, reusing those it has, and calls `fill` for each.
    void Fill(Widget& container, int count, const std::function<void(ui::View& row, int index)>& fill) const;
};

}  // namespace wb::ui
