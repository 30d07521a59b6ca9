/*
 * Loads the platform's UI tables from a JSON resource and answers lookups in them by linear
 * search: pictures by currency, fonts by language, emoji by code point. A key without a row yields
 * an empty value, not an error.
 */
#include "platform/ui/host/VelquinMirvoUISettings.h"

#include <algorithm>

#include "engine/storage/Resources.h"

namespace wb::platform {

VelquinMirvoUISettings VelquinMirvoUISettings::Load() {
    return json::FromValue<VelquinMirvoUISettings>(storage::ReadJsonResource("VelquinMirvoUISettings.json"));
}

// The sprite tables share one row type, so swapping two keys here would still compile and show
// wrong pictures.
void VelquinMirvoUISettings::Fields(json::Visitor& field) {
    field("fonts", mFontAssetInfo);
    field("icons", mVirtualCurrencySpriteInfo);
    field("rewards", mVirtualCurrencyRewardSpriteInfo);
    field("transactions", mVirtualCurrencyVariants);
    field("cards", mVirtualCurrencyCardSprites);
    field("entries", mVirtualCurrencyEntrySprites);
    field("emoji", mSupportedEmojiAsciValues);
}

bool VelquinMirvoUISettings::SupportsEmoji(int inCodePoint) const {
    return std::ranges::any_of(mSupportedEmojiAsciValues, [inCodePoint](const std::vector<int>& range) {
        // Both ends count, and a row without exactly two numbers is skipped: with {10, 20} and
        // {30}, 20 matches but 30 does not.
        return range.size() == 2 && range[0] <= inCodePoint && inCodePoint <= range[1];
    });
}

ui::Picture VelquinMirvoUISettings::Find(const Sprites& inTable, VirtualCurrency inCur) {
    // The first row wins when a currency is listed twice.
    const auto row = std::ranges::find(inTable, inCur, &VirtualCurrencySpriteInfo::mCurrency);
    return row != inTable.end() ? ui::Picture::Named(row->m_Sprite) : ui::Picture();
}

FallbackFontInfo VelquinMirvoUISettings::Fonts(const std::string& inLan) const {
    const auto row = std::ranges::find(mFontAssetInfo, inLan, &FallbackFontInfo::mLanguage);
    // Returned by value, since the fallback is a temporary.
    return row != mFontAssetInfo.end() ? *row : FallbackFontInfo();
}

}  // namespace wb::platform
