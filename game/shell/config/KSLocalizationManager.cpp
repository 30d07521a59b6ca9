/*
 * Looks up label texts in a table that is filled from the current language's config. Changing the
 * language and receiving an update both reload the table, but only the update raises the event, so
 * code that changes the language has to refresh its labels itself.
 */
#include "game/shell/config/KSLocalizationManager.h"

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "game/shell/KSGameConstants.h"
#include "game/shell/config/AppUtilities.h"

namespace wb::game {

KSLocalizationManager& KSLocalizationManager::SharedInstance() {
    static RunLocal<KSLocalizationManager> sInstance;
    return *sInstance;
}

std::string KSLocalizationManager::GetStringForKey(const std::string& key) const {
    const auto entry = mLocalisationStrings.find(key);
    return entry == mLocalisationStrings.end() ? key : entry->second;
}

void KSLocalizationManager::SetCurrentLanguage(const std::string& inLan) {
    if (inLan == mCurrentLanguage) return;
    mCurrentLanguage = inLan;
    LoadConfig();
}

void KSLocalizationManager::LoadConfig() {
    // Cleared before the read, so a load that fails shows keys and not the texts of the previous
    // language.
    mLocalisationStrings.clear();
    ConfigManager& configs = ConfigManager::SharedInstance();
    const std::string name = KSGameConstants::kLocalizationConfigName + mCurrentLanguage;
    const std::string text = configs.LoadConfigFile(name).value_or("");
    configs.RegisterConfigHandler(name, this);

    if (text.empty()) return;
    try {
        // A text of "null" is a valid answer that leaves no texts.
        mLocalisationStrings = json::Deserialize<std::optional<Table>>(text).value_or(Table{});
    } catch (const json::Error&) {
        log::Warning("The config {} has an unexpected shape and is ignored", name);
    }
}

void KSLocalizationManager::OnConfigUpdated(const std::string&) {
    // The name of the updated config is not looked at: whichever it was, the current language is
    // read again.
    LoadConfig();
    AppUtilities::LogConsole("OnConfigUpdated");
    OnTextsUpdated.Raise();
}

}  // namespace wb::game
