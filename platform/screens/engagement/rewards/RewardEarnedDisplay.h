#pragma once

#include <string>

#include "engine/ui/View.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// One reward of a pop-up: its picture, amount and name.
class RewardEarnedDisplay : public ui::Controller {
public:
    void Initialize(VirtualCurrency inCurrency, double inAmount, const std::string& inName);
};

}  // namespace wb::platform
