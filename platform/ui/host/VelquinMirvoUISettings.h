#pragma once

#include <string>
#include <vector>

#include "engine/codec/Record.h"
#include "engine/ui/Picture.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// The font families that supply a language's letters, for each of the three weights.
struct FallbackFontInfo {
    std::string mLanguage;
    std::string mBlackFontAssetLocation;
    std::string mMediumFontAssetLocation;
    std::string mThinFontAssetLocation;

    void Fields(json::Visitor& field) {
        field("language", mLanguage);
        field("black", mBlackFontAssetLocation);
        field("medium", mMediumFontAssetLocation);
        field("thin", mThinFontAssetLocation);
    }
};

struct VirtualCurrencySpriteInfo {
    VirtualCurrency mCurrency{};
    std::string m_Sprite;  // a drawing of resources/icons

    void Fields(json::Visitor& field) {
        field("currency", mCurrency);
        field("sprite", m_Sprite);
    }
};

/// resources/VelquinMirvoUISettings.json.
class VelquinMirvoUISettings {
public:
    static VelquinMirvoUISettings Load();
    void Fields(json::Visitor& field);

    /// A currency's picture as an icon, as a reward, in a transaction, on a card and as an entry fee; empty without
    /// one.
    ui::Picture GetSprite(VirtualCurrency inCur) const { return Find(mVirtualCurrencySpriteInfo, inCur); }
    ui::Picture GetRewardSprite(VirtualCurrency inCur) const { return Find(mVirtualCurrencyRewardSpriteInfo, inCur); }
    ui::Picture GetVariantSprite(VirtualCurrency inCur) const { return Find(mVirtualCurrencyVariants, inCur); }
    ui::Picture GetCardVariantSprite(VirtualCurrency inCur) const { return Find(mVirtualCurrencyCardSprites, inCur); }
    ui::Picture GetEntryVariantSprite(VirtualCurrency inCur) const { return Find(mVirtualCurrencyEntrySprites, inCur); }

    /// Empty for a language without a row.
    std::string GetBlackFontLocaionForLanguage(const std::string& inLan) const {
        return Fonts(inLan).mBlackFontAssetLocation;
    }
    std::string GetMediumFontLocaionForLanguage(const std::string& inLan) const {
        return Fonts(inLan).mMediumFontAssetLocation;
    }
    std::string GetThinFontLocaionForLanguage(const std::string& inLan) const {
        return Fonts(inLan).mThinFontAssetLocation;
    }

    /// False for every code point when the settings list none; ask `KnowsEmoji` first.
    bool SupportsEmoji(int inCodePoint) const;
    bool KnowsEmoji() const { return !mSupportedEmojiAsciValues.empty(); }

    bool ShowPromoBanner() const { return true; }
    bool CanShowDevVersion() const { return false; }

private:
    using Sprites = std::vector<VirtualCurrencySpriteInfo>;

    static ui::Picture Find(const Sprites& inTable, VirtualCurrency inCur);
    FallbackFontInfo Fonts(const std::string& inLan) const;

    std::vector<FallbackFontInfo> mFontAssetInfo;
    Sprites mVirtualCurrencySpriteInfo;
    Sprites mVirtualCurrencyRewardSpriteInfo;
    Sprites mVirtualCurrencyVariants;
    Sprites mVirtualCurrencyCardSprites;
    Sprites mVirtualCurrencyEntrySprites;
    std::vector<std::vector<int>> mSupportedEmojiAsciValues;  // ranges of code points: first and last
};

}  // namespace wb::platform
