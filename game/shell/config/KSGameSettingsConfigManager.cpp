/*
 * Keeps the game's settings in step with their JSON config. A load reads the text, registers this
 * object as the config's handler and replaces the held settings only if the text parses. An update
 * runs the same load again and then raises the event, so listeners already see its result.
 */
#include "game/shell/config/KSGameSettingsConfigManager.h"

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"

namespace wb::game {

KSGameSettingsConfigManager& KSGameSettingsConfigManager::SharedInstance() {
    static RunLocal<KSGameSettingsConfigManager> sGlobalRef;
    return *sGlobalRef;
}

bool KSGameSettingsConfigManager::EnablePlazoroPromotion() const {
    return mGameSettingsDetails && mGameSettingsDetails->mEnablePlazoroPromotion;
}

void KSGameSettingsConfigManager::LoadGameSettings() {
    ConfigManager& configs = ConfigManager::SharedInstance();
    const std::string text = configs.LoadConfigFile(kjsonFileName).value_or("");
    // Registration comes before the empty check, so a config that has no text yet can still bring
    // its first settings through an update.
    configs.RegisterConfigHandler(kjsonFileName, this);
    if (text.empty()) return;

    try {
        // A text of "null" is a valid answer that leaves no settings, so the banner goes off.
        mGameSettingsDetails = json::Deserialize<std::optional<KSGameSettingsDetails>>(text);
    } catch (const json::Error&) {
        log::Warning("The config {} has an unexpected shape and is ignored", kjsonFileName);
    }
}

void KSGameSettingsConfigManager::OnConfigUpdated(const std::string&) {
    LoadGameSettings();
    OnGameSettingConfigUpdated.Raise();
}

}  // namespace wb::game
