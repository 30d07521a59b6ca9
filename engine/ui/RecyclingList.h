#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace wb::ui {

/// Fills the cells of a `RecyclingList`. The implementing class is a component or derives from `Tracked`.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    /// `cell` may have shown another index before. This may change the list's count, refresh it or refill it.
    virtual void ProvideData(Object& cell, int index) = 0;
};

/// On every cell of a recycling list: the index that it shows, or -1 while it is spare.
class CellIndex : public Component {
public:
    int Index() const { return mIndex; }

private:
    friend class RecyclingList;
    int mIndex = -1;
};

/// A list of any length of which only the cells in sight exist. Cells may differ in height and change it.
///     mList = view.List("list").SetCell<FriendRow>();
///     mList->SetTotalCount(count);
///     mList->Refill(this);
class RecyclingList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Cells are the controller `T` with its own view.
    template <class T>
    RecyclingList& SetCell() {
        return SetCellFactory([](Widget& list) -> Object& { return list.Add<T>().Owner(); });
    }

    /// `makeCell` adds a new cell to the list that it is given, for example from an `ItemTemplate`.
    RecyclingList& SetCellFactory(std::function<Object&(Widget& list)> makeCell);

    /// The cells in sight keep their indices and places; missing ones are asked for before the frame is drawn.
    int TotalCount() const { return mTotalCount; }
    void SetTotalCount(int count);

    /// Starts afresh with `start` as the first cell in sight. The source is held weakly.
    /// A list that is hidden asks for its cells once it shows.
    void Refill(Handle<ListDataSource> source, int start = 0);
    void Refill(int start = 0) { Refill(mSource, start); }

    /// Asks again for the cells in sight, or for those of them from index `first` on: a page that arrives changes
    /// only the cells that waited for it.
    void RefreshCells(int first = 0);

    /// The cells stay where they are, and the first of them has that index from now on: for items that were added or
    /// removed before those in sight.
    void Renumber(int first);

    /// Empties the list and sets its count to 0.
    void ClearCells();

    /// The cells in use, by rising index.
    std::vector<Object*> Cells() const;

    void SetVerticalPosition(float position) override;

private:
    // Distances run from the list's start: downwards, or upwards in a list that is bottom-up.
    struct Cell {
        Handle<Widget> widget;
        int index = 0;
        double start = 0;
        double length = 0;  // with the spacing after it

        double End() const { return start + length; }
    };

    void OnAfterFrame() override { Update(); }

    void Update();
    bool TakeStep();
    bool CoverView();
    bool KeepWithinEnds();
    void Restart(int index, double start);
    Cell Fill(int index);
    void Provide(const Cell& cell);
    double Measure(const Cell& cell) const;
    void Remeasure();
    void Recycle(const Cell& cell);
    void Place();

    /// Where the whole list starts and ends; estimated where its cells do not exist.
    std::pair<double, double> Extent() const;
    double TypicalLength() const;
    double Spacing() const;
    bool IsBottomUp() const;
    double ViewStart() const;
    void SetViewStart(double distance);

    std::function<Object&(Widget&)> mMakeCell;
    Handle<ListDataSource> mSource;
    int mTotalCount = 0;
    std::deque<Cell> mCells;
    std::vector<Handle<Widget>> mSpares;
    double mViewLength = 0;
    double mPlacedViewStart = 0;

    // Asked for and not yet done: a source may ask from inside ProvideData.
    std::optional<int> mPendingStart;
    std::optional<int> mPendingRefresh;  // the first index to ask for again
    bool mIsUpdating = false;
};

}  // namespace wb::ui
