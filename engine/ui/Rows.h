#pragma once

#include <vector>

#include "engine/ui/View.h"

namespace wb::ui {

/// The rows of a short list, made when first needed and reused after. For long lists see `RecyclingList`.
///     mRows = ui::Rows<PrizeRow>(view.Item("prizes"));
///     mRows.HideAll();
///     for (const auto& prize : prizes) mRows.Next().Show(prize);
template <class T>
class Rows {
public:
    Rows() = default;

    /// Each row is the controller `T` with its own view.
    explicit Rows(Widget& container) : mContainer(container) {}

    /// Each row is a copy of `source`, bound by a `T`.
    Rows(Widget& container, ItemTemplate& source) : mContainer(container), mSource(source) {}

    /// Shows one more row, after the container's other children.
    T& Next() {
        if (mShown == mRows.size())
            mRows.push_back(mSource ? mSource->Instantiate<T>(*mContainer) : mContainer->Add<T>());
        T& row = *mRows[mShown++];
        row.Owner().MoveToLast();
        row.Owner().SetActive(true);
        return row;
    }

    /// The row that `Next` would show, left hidden; made when there is none to spare.
    T& Spare() {
        if (mShown == mRows.size()) {
            mRows.push_back(mSource ? mSource->Instantiate<T>(*mContainer) : mContainer->Add<T>());
            mRows.back()->Owner().SetActive(false);
        }
        return *mRows[mShown];
    }

    /// Starts again from the first row; rows that are not taken again stay as they are.
    void Restart() { mShown = 0; }

    void HideAll() {
        for (T* row : *this) row->Owner().SetActive(false);
        mShown = 0;
    }

    /// These go over the rows that are shown, in order.
    int Count() const { return static_cast<int>(mShown); }
    T& operator[](int index) const { return *mRows.at(index); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.begin() + mShown; }

    /// Every row made so far, in the order they were made, the hidden spares included.
    const std::vector<Handle<T>>& Pool() const { return mRows; }

private:
    Handle<Widget> mContainer;
    Handle<ItemTemplate> mSource;
    std::vector<Handle<T>> mRows;
    std::size_t mShown = 0;
};

}  // namespace wb::ui
