/*
 * Shows a long list with a short run of consecutive cells around the view, laid end to end in
 * mCells, and estimates the extent of the rest from their average length. Refill, RefreshCells and
 * ClearCells record what is wanted and call Update, which OnAfterFrame runs too. Update measures
 * the cells, lets TakeStep make one change at a time, then has Place write positions and margins
 * to the Qt items. Cells that leave the run wait in mSpares until Fill uses them again.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Loop.h"
#include "engine/ui/detail/Node.h"

namespace wb::ui {
namespace {

// A source that refills from inside every ProvideData, or cells of no height, must not hang the frame.
constexpr int kMostStepsPerUpdate = 200;

}  // namespace

RecyclingList& RecyclingList::SetCellFactory(std::function<Object&(Widget&)> makeCell) {
    mMakeCell = std::move(makeCell);
    return *this;
}

void RecyclingList::SetTotalCount(int count) {
    mTotalCount = std::max(0, count);
}

void RecyclingList::Refill(Handle<ListDataSource> source, int start) {
    if (!mMakeCell) throw ViewError(fmt::format("{}: the list \"{}\" has no cell", Node().File(), Owner().Name()));
    mSource = std::move(source);
    mPendingStart = start;
    Update();
}

void RecyclingList::RefreshCells(int first) {
    // Requests that are still waiting merge into the lower index: 5 and then 2 asks again from 2
    // on.
    mPendingRefresh = std::min(first, mPendingRefresh.value_or(first));
    Update();
}

void RecyclingList::Renumber(int first) {
    // Only the numbers change: cells 10 to 14 become 12 to 16 when `first` is 12, and their places
    // stay.
    for (Cell& cell : mCells) cell.widget->Owner().Get<CellIndex>()->mIndex = cell.index = first++;
}

void RecyclingList::ClearCells() {
    mTotalCount = 0;
    mPendingStart = 0;
    Update();
}

std::vector<Object*> RecyclingList::Cells() const {
    std::vector<Object*> cells;
    for (const Cell& cell : mCells) cells.push_back(&cell.widget->Owner());
    return cells;
}

void RecyclingList::SetVerticalPosition(float position) {
    const float along = Clamp01(IsBottomUp() ? position : 1 - position);
    // The far parts' heights are estimates, so an end is found by its index.
    if (along == 0 || along == 1) {
        // The last cell is first put at the view's start; KeepWithinEnds then pulls the view back.
        // With a view of 600 and a last cell of 100 without spacing, the view moves from 0 to
        // -500, and CoverView fills the cells before it.
        mPendingStart = along == 0 ? 0 : mTotalCount - 1;
    } else {
        ScrollView::SetVerticalPosition(position);
    }
    Update();
}

void RecyclingList::Update() {
    // Hidden items have no sizes; what is pending waits until the list shows.
    if (mIsUpdating || (mTotalCount > 0 && !Node().Item().isVisible())) return;
    // ProvideData may call Refill or RefreshCells. Their nested Update returns at once and the
    // loop below picks up the request, so no step starts inside another.
    mIsUpdating = true;
    const auto done = qScopeGuard([this] { mIsUpdating = false; });

    if (mPendingStart) detail::LayOutAround(Node().Item());
    // Qt holds on to the top edge when the list is resized; a bottom-up list must hold on to the bottom.
    const double length = Node().Item().height();
    // The new length is stored before SetViewStart uses it: bottom-up at distance 0, a view that
    // shrinks from 600 to 500 moves contentY from -600 to -500.
    if (std::exchange(mViewLength, length) != length) SetViewStart(mPlacedViewStart);
    Remeasure();
    for (int step = 0; step < kMostStepsPerUpdate && TakeStep(); ++step) continue;
    Place();
}

// Does one thing and returns, because each call of the source may change what is to be done.
bool RecyclingList::TakeStep() {
    if (const std::optional<int> start = std::exchange(mPendingStart, {})) {
        QMetaObject::invokeMethod(&Node().Item(), "cancelFlick");
        mPendingRefresh.reset();
        SetViewStart(0);
        Restart(*start, 0);
        return true;
    }
    if (!mCells.empty() && mCells.back().index >= mTotalCount) {
        Recycle(mCells.back());
        mCells.pop_back();
        // With cells 20 to 25 and a count cut to 10, all of them go, one per step, and the list
        // starts again at 9.
        if (mCells.empty()) mPendingStart = mTotalCount - 1;
        return true;
    }
    if (!mSource || mTotalCount == 0) return false;
    if (mCells.empty()) {
        mPendingStart = 0;
        return true;
    }
    if (const std::optional<int> first = std::exchange(mPendingRefresh, {})) {
        for (const Cell& cell : mCells) {
            if (mSource && cell.index >= *first && cell.index < mTotalCount) Provide(cell);
        }
        Remeasure();
        return true;
    }
    return CoverView() || KeepWithinEnds();
}

bool RecyclingList::CoverView() {
    const double from = ViewStart(), to = from + mViewLength;
    const Cell first = mCells.front(), last = mCells.back();
    const bool lacksBefore = first.start > from && first.index > 0;
    const bool lacksAfter = last.End() < to && last.index + 1 < mTotalCount;

    if ((lacksBefore && first.start > to + mViewLength) || (lacksAfter && last.End() < from - mViewLength)) {
        // The view is more than its own length away from the cells, so the index is estimated
        // instead of filling all between. With cell 0 at 0, a typical length of 100 and the view
        // at 10000, it restarts at cell 100.
        Restart(first.index + static_cast<int>((from - first.start) / TypicalLength()), from);
    } else if (mCells.size() > 1 && first.End() < from && !(last.End() < to && !lacksAfter)) {
        // A cell before the view is kept while the list's last cell ends short of the view's end:
        // KeepWithinEnds will pull the view back, and the cell may be needed again. One cell is
        // left in any case, as the anchor for the estimates.
        Recycle(first);
        mCells.pop_front();
    } else if (mCells.size() > 1 && last.start > to && !(first.start > from && !lacksBefore)) {
        Recycle(last);
        mCells.pop_back();
    } else if (lacksAfter) {
        mCells.push_back(Fill(last.index + 1));
        mCells.back().start = last.End();
    } else if (lacksBefore) {
        mCells.push_front(Fill(first.index - 1));
        mCells.front().start = first.start - mCells.front().length;
    } else {
        return false;
    }
    return true;
}

bool RecyclingList::KeepWithinEnds() {
    const auto [start, end] = Extent();
    const double within = std::clamp(ViewStart(), start, end - mViewLength);
    if (std::abs(within - ViewStart()) < 0.5) return false;
    SetViewStart(within);
    return true;
}

void RecyclingList::Restart(int index, double start) {
    for (const Cell& cell : mCells) Recycle(cell);
    mCells.clear();
    if (!mSource || mTotalCount == 0) return;
    mCells.push_back(Fill(std::clamp(index, 0, mTotalCount - 1)));
    mCells.back().start = start;
}

RecyclingList::Cell RecyclingList::Fill(int index) {
    Cell cell{.index = index};
    if (mSpares.empty()) {
        cell.widget = mMakeCell(*this).Get<Widget>();
    } else {
        cell.widget = mSpares.back();
        mSpares.pop_back();
    }
    cell.widget->Owner().GetOrAdd<CellIndex>().mIndex = index;
    cell.widget->Show();
    Provide(cell);
    // Measured after Show, because a hidden cell counts as 0. A source that hides its cell in
    // ProvideData thus makes it take no room.
    cell.length = Measure(cell);
    return cell;
}

void RecyclingList::Provide(const Cell& cell) {
    RunProtected([&] { mSource->ProvideData(cell.widget->Owner(), cell.index); });
    QQuickItem& item = cell.widget->Node().Item();
    item.setWidth(Node().Item().width());
    detail::LayOut(item);
}

double RecyclingList::Measure(const Cell& cell) const {
    if (!cell.widget->IsVisible()) return 0;
    const QQuickItem& item = cell.widget->Node().Item();
    return (item.implicitHeight() > 0 ? item.implicitHeight() : item.height()) + Spacing();
}

void RecyclingList::Remeasure() {
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        mCells[i].length = Measure(mCells[i]);
        if (i > 0) mCells[i].start = mCells[i - 1].End();
    }
}

void RecyclingList::Recycle(const Cell& cell) {
    cell.widget->Owner().Get<CellIndex>()->mIndex = -1;
    cell.widget->Hide();
    mSpares.push_back(cell.widget);
}

void RecyclingList::Place() {
    const bool isBottomUp = IsBottomUp();
    const double spacing = Spacing();
    for (const Cell& cell : mCells) {
        if (!cell.widget->IsVisible()) continue;
        QQuickItem& item = cell.widget->Node().Item();
        item.setSize({Node().Item().width(), cell.length - spacing});
        // Bottom-up, y counts negative from the list's start. With a spacing of 8, a first cell of
        // length 108 gets y -100 and height 100, so its bottom edge lies at 0.
        item.setY(isBottomUp ? spacing - cell.End() : cell.start);
    }
    // The content itself has no height: its margins reach to the two ends, wherever the cells have drifted.
    const auto [start, end] = Extent();
    const double view = ViewStart();
    Node().Item().setProperty("topMargin", isBottomUp ? end : -start);
    Node().Item().setProperty("bottomMargin", isBottomUp ? -start : end);
    SetViewStart(view);
}

std::pair<double, double> RecyclingList::Extent() const {
    if (mCells.empty()) return {0, mViewLength};
    // Cells 10 to 14 of 50, each 100 long with the first at 0, give a start of -1000 and an end of
    // 500 + 35 * 100 = 4000, less the spacing after the last cell. The end is at least one view
    // length after the start, which keeps the bounds of the clamp in KeepWithinEnds in order.
    const double start = mCells.front().start - mCells.front().index * TypicalLength();
    const double end = mCells.back().End() + std::max(0, mTotalCount - 1 - mCells.back().index) * TypicalLength();
    return {start, std::max(end - Spacing(), start + mViewLength)};
}

double RecyclingList::TypicalLength() const {
    // Needs at least one cell. The floor of 1 keeps CoverView from dividing by 0 when the cells
    // are all hidden.
    return std::max(1.0, (mCells.back().End() - mCells.front().start) / static_cast<double>(mCells.size()));
}

double RecyclingList::Spacing() const {
    return Node().Read("spacing").toDouble();
}

bool RecyclingList::IsBottomUp() const {
    return Node().Read("bottomUp").toBool();
}

double RecyclingList::ViewStart() const {
    const double top = Node().Read("contentY").toDouble();
    return IsBottomUp() ? -top - mViewLength : top;
}

void RecyclingList::SetViewStart(double distance) {
    const double top = IsBottomUp() ? -distance - mViewLength : distance;
    mPlacedViewStart = distance;
    // Any write would stop a flick.
    if (std::abs(top - Node().Read("contentY").toDouble()) > 0.01) Node().Item().setProperty("contentY", top);
}

}  // namespace wb::ui
