/*
 * Gives an account the colour it already has, else a random one not yet given out, else one from
 * the palette in turn.
 */
#include "platform/screens/social/chat/messages/UniqueColorSelector.h"

#include "engine/core/Random.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

UniqueColorSelector::UniqueColorSelector(std::vector<std::string> inPalette) : mPalette(std::move(inPalette)) {
    // A colour written with a leading sign has seven characters and is dropped.
    std::erase_if(mPalette, [](const std::string& hex) { return hex.size() != 6 || !Color::FromHex(hex); });
    mUnAllocatedColors = mPalette;
}

std::string UniqueColorSelector::GetColorHexForId(const std::string& inAccountId) {
    if (const auto known = mAllocatedColors.find(inAccountId); known != mAllocatedColors.end()) return known->second;
    if (mPalette.empty()) return "15B900";

    // Used once the draw pile is empty: with three colours, the fourth account gets index 3 % 3 =
    // 0, the fifth index 1.
    std::string hex = mPalette[mAllocatedColors.size() % mPalette.size()];
    if (!mUnAllocatedColors.empty()) {
        const int drawn = Random::Shared().Int(0, static_cast<int>(mUnAllocatedColors.size()));
        hex = mUnAllocatedColors[drawn];
        mUnAllocatedColors.erase(mUnAllocatedColors.begin() + drawn);
    }
    return mAllocatedColors[inAccountId] = hex;
}

Color UniqueColorSelector::GetColorForId(const std::string& inAccountId) {
    return HexToColor(GetColorHexForId(inAccountId));
}

}  // namespace wb::platform
