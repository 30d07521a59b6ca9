#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace wb::game::Utility {

/// In lower case, and cut to that many characters and "..." when it is longer.
std::string GetTrimmedName(std::string_view inName, int inTrimLength);

/// The nearest multiple, a half rounding down. Values up to 10, and all that are no int, stay as they are.
template <class T>
T ClosestMultiple(T value, T multiplierValue) {
    if constexpr (std::same_as<T, int>) {
        if (value <= 10 || multiplierValue == 0) return value;
        const int remainder = value % multiplierValue;
        return value - remainder + (remainder > multiplierValue / 2 ? multiplierValue : 0);
    }
    return value;
}

}  // namespace wb::game::Utility
