#pragma once

#include "engine/ui/Widget.h"

namespace wb::ui {

/// The kit's ScrollView and ScrollRow. Its child objects are what scrolls.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    /// 1 at the top, 0 at the bottom (and when everything fits).
    float VerticalPosition() const;
    virtual void SetVerticalPosition(float position);
    void ScrollToTop() { SetVerticalPosition(1); }

    /// 0 at the left, 1 at the right.
    void SetHorizontalPosition(float position);

    /// How far it is scrolled from the top left, in canvas units, up to `ScrollRange`.
    Vec2 Scrolled() const;
    void SetScrolled(Vec2 distance);
    Vec2 ScrollRange() const;

    /// Scrolls no more than it takes to show that widget.
    void Reveal(const Widget& widget);

    /// Whether the player can scroll it.
    void SetScrollable(bool scrollable) { Set("interactive", scrollable); }

    /// By the player or from code.
    Event<> Moved;
    Event<> DragStarted;
    Event<> DragEnded;

protected:
    void OnBuild() override;
};

}  // namespace wb::ui
