#include "platform/client/core/config/LocalizationData.h"

#include "engine/storage/Resources.h"
#include "platform/client/core/VQDebug.h"

namespace wb::platform {

LocalizationData LocalizationData::Shipped(std::string_view inLanguage) {
    const std::string folder = "LocalFiles/texts";
    LocalizationData table;
    for (const std::string& file : storage::ListResources(folder)) {
        const json::Value texts = storage::ReadJsonResource(folder + "/" + file);
        for (const auto& [key, translations] : texts.Members()) {
            if (const json::Value* text = translations.Find(inLanguage)) table.mData.emplace(key, text->AsString());
        }
    }
    return table;
}

std::string LocalizationData::GetLocalizedString(std::string_view inKey) const {
    if (const auto found = mData.find(inKey); found != mData.end()) return found->second;
    VQDebug::LogToLocalizableStrings(inKey);
    return std::string(inKey);
}

}  // namespace wb::platform
