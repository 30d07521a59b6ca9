/*
 * Answers what is on screen by walking two linked trees: engine objects, searched by path, and the
 * Qt Quick items that draw them. ItemOf leads from the first to the second, and IsShown uses it to
 * rank the matches of a path. The lists of texts and controls go through InSight, which walks down
 * from a root, narrows a clip rectangle and asks a matcher about each item it reaches.
 */
#include "tests/support/ui/Sight.h"

#include "engine/ui/RichText.h"
#include "engine/ui/View.h"
#include "engine/ui/detail/Node.h"
#include "engine/ui/detail/Surface.h"

namespace wb::test::sight {
namespace {

using ui::detail::Surface;

bool IsCalled(const Object& object, std::string_view name) {
    return object.Name() == name || std::ranges::any_of(object.All<ui::Controller>(), [name](ui::Controller* each) {
               return ui::detail::ClassName(typeid(*each)) == name;
           });
}

// Takes the matches among siblings before going down into them, to any depth. The count check
// keeps an object reached by two routes, as under nested matches, from being listed twice.
void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& matches) {
    for (Object* object : objects) {
        if (IsCalled(*object, name) && std::ranges::count(matches, object) == 0) matches.push_back(object);
    }
    for (const Object* object : objects) Collect(object->Children(), name, matches);
}

std::vector<Object*> Step(const std::vector<Object*>& candidates, std::string_view segment) {
    const std::size_t bracket = segment.find('[');
    std::vector<Object*> matches;
    Collect(candidates, segment.substr(0, bracket), matches);
    // Has to come before the index is applied, so that `Row[0]` is the first shown row if there is
    // one. Tree order is kept within both groups.
    std::ranges::stable_partition(matches, [](const Object* each) { return IsShown(*each); });
    if (bracket == std::string_view::npos) return matches;
    // stoul stops at the closing bracket. The index counts from zero, so `Row[2]` with two matches
    // gives an empty list; a bracket without a number throws.
    const std::size_t index = std::stoul(std::string(segment.substr(bracket + 1)));
    return index < matches.size() ? std::vector{matches[index]} : std::vector<Object*>{};
}

/// The top-level canvases from the front to the first opaque one.
QList<QQuickItem*> CanvasesInSight() {
    QList<QQuickItem*> frames;
    for (QQuickItem* frame : ui::detail::FrontToBack(Surface::Current().Canvases())) {
        if (!frame->isVisible()) continue;
        frames << frame;
        if (frame->property("covers").toBool()) break;
    }
    return frames;
}

// Climbs to the canvases, since an item's own opacity says nothing of a transparent parent. An
// item whose parents never lead there is not drawn. Clipping is not looked at here.
bool IsDrawn(const QQuickItem& item) {
    if (!item.isVisible() || item.opacity() == 0 || !item.parentItem()) return false;
    if (item.parentItem() == &Surface::Current().Canvases()) return CanvasesInSight().contains(&item);
    return IsDrawn(*item.parentItem());
}

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene({{}, item.size()});
}

bool HoldsText(const QQuickItem& item) {
    return item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

using Matcher = std::function<bool(const QQuickItem& item, const QRectF& window)>;

/// `window` is what the clipping items around `item` leave of the screen.
void CollectInSight(QQuickItem& item, QRectF window, const Matcher& matches, std::vector<QQuickItem*>& found) {
    if (!item.isVisible() || item.opacity() == 0) return;
    // `window` is a copy, so the clip narrows this item and its subtree but not its siblings.
    if (item.clip()) window &= SceneRect(item);
    if (matches(item, window)) found.push_back(&item);
    const bool isTop = &item == &Surface::Current().Canvases();
    for (QQuickItem* child : isTop ? CanvasesInSight() : item.childItems()) {
        CollectInSight(*child, window, matches, found);
    }
}

std::vector<QQuickItem*> InSight(QQuickItem& root, const Matcher& matches) {
    std::vector<QQuickItem*> found;
    CollectInSight(root, SceneRect(Surface::Current().Canvases()), matches, found);
    return found;
}

}  // namespace

std::vector<Object*> Matches(std::string_view path) {
    std::vector<Object*> candidates = Object::TopLevel();
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
        // With `A/B`, the children of each A become the candidates for B, which may lie at any
        // depth below them.
        for (const Object* match : Step(std::exchange(candidates, {}), path.substr(0, slash))) {
            candidates.insert(candidates.end(), match->Children().begin(), match->Children().end());
        }
    }
    return Step(candidates, path);
}

QQuickItem* ItemOf(const Object& object) {
    const ui::Widget* widget = object.Get<ui::Widget>();
    return widget ? &widget->Node().Item() : nullptr;
}

bool IsShown(const Object& object) {
    const QQuickItem* item = ItemOf(object);
    return object.IsActive() && (!item || IsDrawn(*item));
}

std::vector<QQuickItem*> Texts(QQuickItem& root) {
    return InSight(root, [](const QQuickItem& item, const QRectF& window) {
        return HoldsText(item) && window.intersects(SceneRect(item)) && !TextOf(item).empty();
    });
}

std::vector<QQuickItem*> Controls(QQuickItem& root) {
    return InSight(root, [](const QQuickItem& item, const QRectF& window) {
        const QPointF center = SceneRect(item).center();
        // An item covered at its centre by another control is left out.
        return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && window.contains(center) &&
               Surface::Current().ControlAt(center) == &item;
    });
}

std::vector<QQuickItem*> TextsPastTheirEdge(QQuickItem& root) {
    return InSight(root, [](const QQuickItem& item, const QRectF& window) {
        if (!HoldsText(item) || TextOf(item).empty()) return false;
        const QRectF box = SceneRect(item);
        if (!window.contains(QPointF(window.center().x(), box.center().y()))) return false;  // scrolled away
        // Where the text is painted, from its alignment; a text that fits its box is painted within it.
        const qreal painted =
            std::max(item.property("contentWidth").toReal(), 0.0) * box.width() / std::max(item.width(), 1.0);
        const int alignment = item.property("horizontalAlignment").toInt();
        // A centred box from 40 to 80 with 100 painted spans 10 to 110. In a window from 0 to 100
        // that is 10 past the right edge, more than the slack, so it is reported.
        const qreal left = alignment & Qt::AlignHCenter ? box.center().x() - painted / 2
                           : alignment & Qt::AlignRight ? box.right() - painted
                                                        : box.left();
        constexpr qreal kSlack = 1;
        return window.intersects(box) && (left < window.left() - kSlack || left + painted > window.right() + kSlack);
    });
}

std::string TextOf(const QQuickItem& item) {
    // An item without this property gives an invalid QVariant. One that has it is read from its
    // markup, even if that is empty.
    const QVariant markup = item.property("markup");
    if (markup.isValid()) return ui::StripRichText(markup.toString().toStdString());
    return item.property("text").toString().toStdString();
}

bool IsReachable(const QQuickItem& item) {
    const Surface& surface = Surface::Current();
    if (!item.isEnabled() || !IsDrawn(item)) return false;
    if (surface.CanBeTapped(item)) return true;
    const QQuickItem* hit = surface.ControlAt(SceneRect(item).center());
    if (!hit || item.inherits("QQuickAbstractButton")) return false;
    // A label counts through the control around it, while a button has to take the tap itself. A
    // shield that is hit stands for its parent.
    return (hit->property("isShield").toBool() ? hit->parentItem() : hit)->isAncestorOf(&item);
}

}  // namespace wb::test::sight
