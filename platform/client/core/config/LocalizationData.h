#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/codec/Record.h"

namespace wb::platform {

/// The platform's texts in one language.
struct LocalizationData {
    std::map<std::string, std::string, std::less<>> mData;

    void Fields(json::Visitor& field) { field("data", mData); }

    /// The table that the game ships, gathered from every file in resources/LocalFiles/texts.
    static LocalizationData Shipped(std::string_view inLanguage);

    bool Has(std::string_view inKey) const { return mData.contains(inKey); }

    /// A missing key stands for itself, and is noted in "MissingLocalizationKeys.txt". "{webAddress}" in a text
    /// is the setting "links.webAddress", the operator's pages.
    std::string GetLocalizedString(std::string_view inKey) const;
};

}  // namespace wb::platform
