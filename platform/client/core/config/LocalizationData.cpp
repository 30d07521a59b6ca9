/*
 * Builds a single-language text table from the shipped resources and answers lookups in it. The
 * web address is filled in at lookup, not at load, so stored tables keep the placeholder and
 * follow a changed setting.
 */
#include "platform/client/core/config/LocalizationData.h"

#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "platform/client/core/VQDebug.h"

namespace wb::platform {
namespace {

/// Stands for the operator's web address in the links of the texts, so that one setting moves them all.
constexpr std::string_view kWebAddress = "{webAddress}";

}  // namespace

LocalizationData LocalizationData::Shipped(std::string_view inLanguage) {
    const std::string folder = "LocalFiles/texts";
    LocalizationData table;
    for (const std::string& file : storage::ListResources(folder)) {
        const json::Value texts = storage::ReadJsonResource(folder + "/" + file);
        for (const auto& [key, translations] : texts.Members()) {
            // A key without this language is left out, so its lookup gives the key itself.
            // emplace() keeps the first entry when several files define the same key.
            if (const json::Value* text = translations.Find(inLanguage)) table.mData.emplace(key, text->AsString());
        }
    }
    return table;
}

std::string LocalizationData::GetLocalizedString(std::string_view inKey) const {
    if (const auto found = mData.find(inKey); found != mData.end()) {
        if (!text::Contains(found->second, kWebAddress)) return found->second;
        return text::Replace(found->second, kWebAddress, storage::settings::Text("links.webAddress"));
    }
    VQDebug::LogToLocalizableStrings(inKey);
    return std::string(inKey);
}

}  // namespace wb::platform
