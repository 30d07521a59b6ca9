/*
 * Converts between Qt's content offsets, which the leading margins push below zero, and a distance
 * that is 0 at the top left. The position setters and Reveal go through SetScrolled, which keeps
 * the distance within ScrollRange and stops a running flick before it writes. OnBuild passes Qt's
 * changes and drags on as events.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/detail/Node.h"

namespace wb::ui {
namespace {

Vec2 Pair(const detail::Node& node, const char* x, const char* y) {
    return {node.Read(x).toFloat(), node.Read(y).toFloat()};
}

Vec2 LeadingMargins(const detail::Node& node) {
    return Pair(node, "leftMargin", "topMargin");
}

}  // namespace

float ScrollView::VerticalPosition() const {
    const float range = ScrollRange().y;
    return range > 0 ? 1 - Scrolled().y / range : 0;
}

void ScrollView::SetVerticalPosition(float position) {
    detail::LayOutAround(Node().Item());
    SetScrolled({Scrolled().x, (1 - position) * ScrollRange().y});
}

void ScrollView::SetHorizontalPosition(float position) {
    detail::LayOutAround(Node().Item());
    SetScrolled({position * ScrollRange().x, Scrolled().y});
}

Vec2 ScrollView::Scrolled() const {
    return Pair(Node(), "contentX", "contentY") + LeadingMargins(Node());
}

void ScrollView::SetScrolled(Vec2 distance) {
    // NaN would pass through the clamp and end up in contentX and contentY.
    if (std::isnan(distance.x + distance.y)) return;
    const Vec2 content = glm::clamp(distance, Vec2(0), ScrollRange()) - LeadingMargins(Node());
    QMetaObject::invokeMethod(&Node().Item(), "cancelFlick");
    Node().Write("contentX", content.x);
    Node().Write("contentY", content.y);
}

Vec2 ScrollView::ScrollRange() const {
    const Vec2 content = LeadingMargins(Node()) + Pair(Node(), "contentWidth", "contentHeight") +
                         Pair(Node(), "rightMargin", "bottomMargin");
    return glm::max(content - Pair(Node(), "width", "height"), Vec2(0));
}

void ScrollView::Reveal(const Widget& widget) {
    const Vec2 room = Size();
    const QQuickItem& item = widget.Node().Item();
    const QRectF rect = item.mapRectToItem(&Node().Item(), {{}, item.size()});
    // In a room 600 high, a widget from 580 to 680 hangs over by 80 and scrolls by 80. The minimum
    // below stops at the widget's leading edge when it is larger than the room, and scrolls back
    // when that edge is negative.
    const Vec2 overhang = glm::max(Vec2(rect.right(), rect.bottom()) - room, Vec2(0));
    SetScrolled(Scrolled() + glm::min(overhang, Vec2(rect.left(), rect.top())));
}

void ScrollView::OnBuild() {
    Widget::OnBuild();
    Node().OnChange("contentX", [this] { Moved.Raise(); });
    Node().OnChange("contentY", [this] { Moved.Raise(); });
    Node().OnSignal("dragStarted()", [this] { DragStarted.Raise(); });
    Node().OnSignal("dragEnded()", [this] { DragEnded.Raise(); });
}

}  // namespace wb::ui
