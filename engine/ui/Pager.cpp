/*
 * Slides between the active child widgets by keeping a target and a position, both measured in
 * pages. Drags, NextPage and SetPage change these two, and OnAfterFrame moves the position towards
 * the target and then lays the pages out. While it wraps, the target may leave the range of pages,
 * and Page folds it back.
 */
#include "engine/ui/Pager.h"

#include "engine/core/Time.h"
#include "engine/ui/detail/Node.h"

namespace wb::ui {
namespace {

constexpr float kSlideRate = 12;         // per second, of the distance that is left
constexpr float kRestDistance = 0.002f;  // in pages
constexpr float kTurningPull = 0.15f;    // in pages

}  // namespace

int Pager::Page() const {
    const int count = PageCount();
    // C++ keeps the sign of a remainder, so the count is added once more: of 5 pages, target -1
    // gives 4 and target 7 gives 2.
    return count > 0 ? (mTarget % count + count) % count : 0;
}

void Pager::SetPage(int page) {
    // Raises PageChanged if the page differs. The slide it begins is called off below, so Settled
    // does not follow.
    SlideTo(page);
    mPosition = static_cast<float>(mTarget);
    mIsSliding = false;
}

void Pager::OnBuild() {
    Widget::OnBuild();
    Node().OnChange("pressed", [this] { Touched.Raise(Node().Read("pressed").toBool()); });
    Node().OnChange("pull", [this] { OnPull(); });
    Node().OnChange("dragging", [this] {
        mIsDragged = Node().Read("dragging").toBool();
        if (mIsDragged) return;
        const float pulled = mPosition - static_cast<float>(mTarget);
        // From target 2, letting go at 2.2 turns to page 3, while 2.1 slides back to 2.
        SlideTo(mTarget + (pulled > kTurningPull) - (pulled < -kTurningPull));
    });
}

void Pager::OnPull() {
    const float pull = Node().Read("pull").toFloat();
    if (pull == 0) return;  // it also drops to 0 as the finger lifts
    // A pull to the right shows the page before: 100 on a width of 400 moves the position from 2
    // to 1.75.
    mPosition = static_cast<float>(mTarget - pull / Node().Item().width());
    if (!Wraps()) mPosition = std::clamp(mPosition, 0.0f, std::max(0.0f, PageCount() - 1.0f));
}

void Pager::OnAfterFrame() {
    // Catches pages that were removed or hidden. The 1 keeps an empty pager from jumping anew
    // every frame.
    if (!Wraps() && mTarget >= std::max(1, PageCount())) SetPage(mTarget);
    if (mIsSliding && !mIsDragged) {
        const auto target = static_cast<float>(mTarget);
        // Covers the same share of the distance in the same time at any frame rate: about 18% in a
        // sixtieth of a second.
        mPosition = Lerp(mPosition, target, 1 - std::exp(-kSlideRate * Time::UnscaledDelta()));
        if (std::abs(mPosition - target) < kRestDistance) {
            mPosition = target;
            // Cleared before the event, so a handler may begin the next slide.
            mIsSliding = false;
            Settled.Raise(Page());
        }
    }
    Arrange();
}

std::vector<Widget*> Pager::Pages() const {
    std::vector<Widget*> pages;
    for (const Object* child : Owner().Children()) {
        if (Widget* page = child->IsActiveSelf() ? child->Get<Widget>() : nullptr) pages.push_back(page);
    }
    return pages;
}

bool Pager::Wraps() const {
    return Node().Read("wraps").toBool() && PageCount() > 1;
}

void Pager::SlideTo(int target) {
    const int before = Page();
    mTarget = Wraps() ? target : std::clamp(target, 0, std::max(0, PageCount() - 1));
    mIsSliding = true;
    if (Page() != before) PageChanged.Raise(Page());
}

void Pager::Arrange() {
    const std::vector<Widget*> pages = Pages();
    const QSizeF size = Node().Item().size();
    const bool wraps = Wraps();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        float place = static_cast<float>(i) - mPosition;
        // Of 5 pages at position 4.5, page 0 would lie at -4.5; wrapped it lies at 0.5, right
        // after page 4 at -0.5.
        if (wraps) place = Repeat(place + 1, static_cast<float>(pages.size())) - 1;
        QQuickItem& item = pages[i]->Node().Item();
        item.setSize(size);
        item.setX(place * size.width());
    }
}

}  // namespace wb::ui
