#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "game/shell/config/ConfigManager.h"

namespace wb::game {

/// The texts of the game's own labels, from the config "localization_details_<language>". The platform has its own.
class KSLocalizationManager final : public Tracked, public IConfigHandler {
public:
    using Table = std::map<std::string, std::string>;

    static KSLocalizationManager& SharedInstance();

    KSLocalizationManager() { LoadConfig(); }

    /// The server has sent new texts. The home dialog refreshes its labels if it is the current dialog.
    Event<> OnTextsUpdated;

    /// The key itself when the table lacks it.
    std::string GetStringForKey(const std::string& key) const;

    const std::string& GetCurrentLanguage() const { return mCurrentLanguage; }
    void SetCurrentLanguage(const std::string& inLan);

    /// Reads the current language's config afresh. A text that is absent, "null" or of another shape leaves no texts.
    void LoadConfig();
    void LoadConfig(Table inDirectUpdate) { mLocalisationStrings = std::move(inDirectUpdate); }

    void OnConfigUpdated(const std::string& configName) override;

private:
    std::string mCurrentLanguage = "en";
    Table mLocalisationStrings;
};

}  // namespace wb::game
