/*
 * Turns a tree of QML items into engine objects with one widget each, and finds those widgets
 * again by name. `LoadView` and `ItemTemplate::Instantiate` each create an item and pass it to
 * `BuildView`, which surveys the named items before it makes objects for them. Lookups go through
 * `FindPath`, which walks the objects and not the items. A `Controller` starts from either a
 * loaded view or a widget that is already on its object, and then binds.
 */
#include "engine/ui/View.h"

#include "engine/ui/detail/Kit.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/Surface.h"
#include "engine/ui/detail/ViewFiles.h"

namespace wb::ui {
namespace {

using detail::Node;

template <class T>
Widget& AddWidget(Object& object, std::unique_ptr<Node> node) {
    return object.Add<T>(std::move(node));
}

Widget& AddWidgetOfKind(Object& object, std::unique_ptr<Node> node) {
    // A kind that is missing here becomes a plain `Widget`, so a new widget class needs its entry,
    // or `View::As` throws for its items.
    static const std::map<QString, Widget& (*)(Object&, std::unique_ptr<Node>)> kinds{
        {"label", AddWidget<Label>},
        {"image", AddWidget<Image>},
        {"bar", AddWidget<Bar>},
        {"button", AddWidget<Button>},
        {"toggle", AddWidget<Toggle>},
        {"slider", AddWidget<Slider>},
        {"field", AddWidget<Field>},
        {"dropDown", AddWidget<DropDown>},
        {"scrollView", AddWidget<ScrollView>},
        {"pager", AddWidget<Pager>},
        {"recyclingList", AddWidget<RecyclingList>},
        {"template", AddWidget<ItemTemplate>}};
    const auto kind = kinds.find(detail::KindOf(node->Item()));
    return (kind != kinds.end() ? kind->second : AddWidget<Widget>)(object, std::move(node));
}

/// A named item as its file has it.
struct Outline {
    QQuickItem* item = nullptr;
    bool isVisible = true;
    std::vector<Outline> children;
};

// Looks only below `item`, not at its own name, so `Survey` leaves a named leaf alone and never
// toggles its visibility.
bool HoldsNames(const QQuickItem& item) {
    return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) {
        return !child->objectName().isEmpty() || HoldsNames(*child);
    });
}

// Qt tells only whether an item shows in effect, so a hidden one is shown for as long as it takes to look inside.
void Survey(QQuickItem& item, std::vector<Outline>& found) {
    if (!HoldsNames(item)) return;
    const bool wasVisible = item.isVisible();
    item.setVisible(true);
    for (QQuickItem* child : item.childItems()) {
        // An unnamed item gets no outline, and its named descendants move up to the nearest named
        // ancestor: a "title" in an unnamed row in "card" becomes a direct child of "card".
        if (child->objectName().isEmpty()) {
            Survey(*child, found);
        } else {
            // The reference into `found` stays valid during the recursion, because that grows only
            // the new outline's own `children`.
            Survey(*child, found.emplace_back(Outline{child, child->isVisible()}).children);
        }
    }
    item.setVisible(wasVisible);
}

void BuildObjects(const std::vector<Outline>& outlines, Object& parent, const Node& root) {
    for (const Outline& outline : outlines) {
        Object& object = Object::Create(outline.item->objectName().toStdString(), &parent);
        // Set before the widget is added, so that the widget meets its object in the state that
        // the file asks for.
        object.SetActive(outline.isVisible);
        AddWidgetOfKind(object, std::make_unique<Node>(*outline.item, root.GetKit(), root.File()));
        BuildObjects(outline.children, object, root);
    }
}

View BuildView(Object& object, std::unique_ptr<QQuickItem> item, detail::Kit& kit, const std::string& file) {
    std::vector<Outline> outlines;
    Survey(*item, outlines);
    // Has to be read before `item` is moved into the node, which leaves the pointer null. The raw
    // pointers in `outlines` stay good, as the items themselves do not move.
    const bool isStage = detail::KindOf(*item) == "stage";
    Widget& root = AddWidgetOfKind(object, std::make_unique<Node>(std::move(item), kit, file));
    if (isStage) object.Add<Canvas>(root.Node());
    BuildObjects(outlines, object, root.Node());
    return View(root);
}

/// The least deep objects of that name.
std::vector<Widget*> FindNamed(const Widget& scope, std::string_view name) {
    if (name == ".") return {const_cast<Widget*>(&scope)};
    std::vector<Widget*> matches;
    std::vector<const Object*> level{&scope.Owner()};
    // Stops after the first level with a match: a "title" at depth 1 hides one at depth 3, while
    // two at the same depth both come back and make the name ambiguous.
    while (matches.empty() && !level.empty()) {
        for (const Object* parent : std::exchange(level, {})) {
            for (const Object* child : parent->Children()) {
                Widget* widget = child->Get<Widget>();
                if (widget && child->Name() == name) matches.push_back(widget);
                // A root found below the scope can match by its own name but is not entered.
                // Objects without a widget are neither matched nor entered.
                if (widget && !widget->Node().IsRoot()) level.push_back(child);
            }
        }
    }
    return matches;
}

// For "card/title" this finds "card" and then searches for "title" from there. If a part has no
// match or several, its matches are returned at once, so callers need only check for exactly one.
std::vector<Widget*> FindPath(const Widget& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Widget*> matches = FindNamed(scope, path.substr(0, slash));
    if (slash == std::string_view::npos || matches.size() != 1) return matches;
    return FindPath(*matches.front(), path.substr(slash + 1));
}

}  // namespace

// An ambiguous name gives false as well, so true means that `Item` finds exactly one widget.
bool View::Has(std::string_view name) const {
    return FindPath(Root(), name).size() == 1;
}

Widget& View::Item(std::string_view name) const {
    const std::vector<Widget*> matches = FindPath(Root(), name);
    if (matches.size() != 1) Fail(name, matches.empty() ? "is not there" : "is ambiguous");
    return *matches.front();
}

// Defined here because `ItemTemplate` is still incomplete where the header defines `View`, and the
// `dynamic_cast` in `As` needs the whole type.
ItemTemplate& View::Template(std::string_view name) const {
    return As<ItemTemplate>(name);
}

void View::Fail(std::string_view name, const std::string& problem) const {
    throw ViewError(fmt::format("{}: the item \"{}\" {}", Root().Node().File(), name, problem));
}

Canvas& Controller::GetCanvas() const {
    Canvas* canvas = Owner().Get<Canvas>();
    if (!canvas) throw ViewError(RootWidget().Node().File() + ": the root is no Stage, Page, Popup or Sheet");
    return *canvas;
}

void Controller::OnBuild() {
    Widget* existing = Owner().Get<Widget>();
    View view = existing ? View(*existing) : LoadView(Owner(), ViewName(), ViewTheme());
    // Set before `Bind`, so that an override can already use `RootWidget`, `GetView` and
    // `GetCanvas`.
    mRootWidget = view.Root();
    Bind(view);
}

void PrepareViews(std::initializer_list<std::string_view> viewNames) {
    for (const std::string_view name : viewNames) detail::ViewsToPrepare().emplace_back(name);
}

View LoadView(Object& object, std::string_view viewName, std::optional<Theme> theme) {
    detail::Surface& surface = detail::Surface::Current();
    const std::string file = surface.Files().Find(viewName);
    detail::Kit& kit = surface.KitOf(theme.value_or(detail::ViewFiles::DefaultTheme(file)));
    return BuildView(object, kit.Create(file), kit, file);
}

View ItemTemplate::Instantiate(Widget& container) const {
    auto* content = Node().Read("content").value<QQmlComponent*>();
    if (!content) throw ViewError(fmt::format("{}: the template \"{}\" is empty", Node().File(), Owner().Name()));
    // The component's own creation context lets bindings in the copy reach the ids of the view
    // that the template is written in.
    auto item = Node().GetKit().Create(*content, content->creationContext());
    // The name is also the mark by which `Fill` recognises its copies later.
    Object& object = Object::Create(Owner().Name(), &container.Owner());
    return BuildView(object, std::move(item), Node().GetKit(), Node().File());
}

// Surplus copies are hidden, not destroyed. With 5 copies and a `count` of 3, none is made, 0 to 2
// are filled, and 3 and 4 are kept for a later call; a `count` of 0 hides all of them.
void ItemTemplate::Fill(Widget& container, int count, const std::function<void(View&, int)>& fill) const {
    std::vector<Widget*> copies;
    for (const Object* child : container.Owner().Children()) {
        // The template may itself be a child of `container` and bears the same name, so it is left
        // out by address.
        if (child != &Owner() && child->Name() == Owner().Name()) copies.push_back(child->Get<Widget>());
    }
    while (std::ssize(copies) < count) copies.push_back(&Instantiate(container).Root());
    for (int index = 0; index < std::ssize(copies); ++index) {
        // Comes before `fill`, so a callback can still hide its own row.
        copies[index]->SetVisible(index < count);
        View row(*copies[index]);
        if (index < count) fill(row, index);
    }
}

}  // namespace wb::ui
