#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "game/shell/KSGameConstants.h"
#include "game/shell/config/ConfigManager.h"

namespace wb::game {

/// The config "game_settings".
struct KSGameSettingsDetails {
    int mScoreMultiplyingFactor = 0;
    bool mEnablePlazoroPromotion = false;

    void Fields(json::Visitor& field) {
        field("score_multiplying_factor", mScoreMultiplyingFactor);
        field("enable_plazoro_promotion", mEnablePlazoroPromotion);
    }
};

using GameSettingConfigUpdatedEvent = Event<>;

class KSGameSettingsConfigManager final : public Tracked, public IConfigHandler {
public:
    static KSGameSettingsConfigManager& SharedInstance();

    KSGameSettingsConfigManager() { LoadGameSettings(); }

    /// After every reload that an update caused.
    GameSettingConfigUpdatedEvent OnGameSettingConfigUpdated;

    /// Whether the home dialog shows its promotion banner.
    bool EnablePlazoroPromotion() const;

    /// A text that is absent, empty or of another shape keeps the settings read before; "null" leaves none.
    void LoadGameSettings();
    void OnConfigUpdated(const std::string& configName) override;

private:
    static constexpr const char* kjsonFileName = KSGameConstants::kGameSettingsConfigName;

    std::optional<KSGameSettingsDetails> mGameSettingsDetails;
};

}  // namespace wb::game
