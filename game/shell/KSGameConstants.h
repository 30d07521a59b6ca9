/*
 * Compile-time strings alone: a store version, the base names of the configs and the folders that
 * hold them.
 */
#pragma once

namespace wb::game::KSGameConstants {

inline constexpr char kStoreVersion[] = "2.5";

inline constexpr char kTrackSequenceConfigName[] = "track_sequence";
inline constexpr char kObstaclePatternConfigName[] = "obstacle_pattern";
inline constexpr char kGameSettingsConfigName[] = "game_settings";
inline constexpr char kLocalizationConfigName[] = "localization_details_";  // followed by the language code
inline constexpr char kCollectableConfigName[] = "collectables";
inline constexpr char kHashesConfigName[] = "hashes";

// Both paths hold the same text, so using the wrong one shows only once they differ.
inline constexpr char kConfigFileBasePath[] = "Configs";
inline constexpr char kConfigResourceFileBasePath[] = "Configs";

}  // namespace wb::game::KSGameConstants
