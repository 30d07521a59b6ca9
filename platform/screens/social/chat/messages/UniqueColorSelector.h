#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace wb::platform {

/// Gives each sender of a room a name colour: a different one for as long as the palette lasts.
class UniqueColorSelector {
public:
    /// The palette's colours are "RRGGBB"; others are left out.
    explicit UniqueColorSelector(std::vector<std::string> inPalette);

    std::string GetColorHexForId(const std::string& inAccountId);
    Color GetColorForId(const std::string& inAccountId);

private:
    std::vector<std::string> mPalette;
    std::vector<std::string> mUnAllocatedColors;
    std::unordered_map<std::string, std::string> mAllocatedColors;  // by account
};

}  // namespace wb::platform
