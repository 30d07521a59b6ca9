#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::game {

/// A list with a line on every check-point level, refreshed whenever it is shown.
class CheckPointStatistics : public ui::Controller {
public:
    /// The level's goal, the best result there, or that it is locked.
    static std::string Describe(int levelIndex);

private:
    void OnEnabled() override;
};

}  // namespace wb::game
