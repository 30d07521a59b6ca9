#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace wb::ui {

/// Shows one of its active child objects at a time, and snaps to the next when dragged sideways.
class Pager : public Widget {
public:
    using Widget::Widget;

    int Page() const;

    /// Jumps there.
    void SetPage(int page);

    /// Slides. Past the last page it stays put, unless the view says `wraps: true`.
    void NextPage() { SlideTo(mTarget + 1); }

    /// Another page was chosen; the slide to it begins.
    Event<int> PageChanged;

    /// A slide has ended, on the same page or another.
    Event<int> Settled;

    /// True when a finger comes down on it or begins to drag it, false when it lets go.
    Event<bool> Touched;

private:
    void OnBuild() override;
    void OnAfterFrame() override;

    std::vector<Widget*> Pages() const;
    int PageCount() const { return static_cast<int>(Pages().size()); }
    bool Wraps() const;
    void SlideTo(int target);
    void OnPull();
    void Arrange();

    // In pages. While it wraps these run on past the last page.
    int mTarget = 0;
    float mPosition = 0;
    bool mIsSliding = false;
    bool mIsDragged = false;
};

}  // namespace wb::ui
