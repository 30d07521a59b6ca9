#pragma once

#include <cmath>
#include <limits>

namespace wb::platform {

/// Cuts a number toward zero. The numbers come from the server, so one that does not fit is held at the limit.
template <class Whole>
Whole Truncate(double inValue) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(inValue)) return 0;
    if (inValue >= static_cast<double>(Limits::max())) return Limits::max();
    return inValue <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Whole>(inValue);
}

}  // namespace wb::platform
