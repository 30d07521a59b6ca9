#pragma once

#include <algorithm>

namespace wb::platform {

/// The first row of a table whose `inColumn` equals `inValue`, or null.
template <class Table, class Column, class Value>
auto* FindRow(Table& inTable, Column inColumn, const Value& inValue) {
    const auto found = std::ranges::find(inTable, inValue, inColumn);
    return found == inTable.end() ? nullptr : &*found;
}

}  // namespace wb::platform
