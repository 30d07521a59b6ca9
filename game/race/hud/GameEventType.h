/*
 * Names the kinds of event a banner can show and keeps caption texts beside them as compile-time
 * constants. The banner code picks the plate and the icon from the kind, while the caption reaches
 * it as a separate text.
 */
#pragma once

namespace wb::game {

/// The kind of a game-event banner.
enum class GameEventType {
    CEAT,
    Crashed,
    NearMiss,
    Magnet,
    ScoreMultiplier,
    MegaCoins,
    Shield,
    Sonic,
    Nitro,
    Gem,
    // This kind and the next one use the centred plate; the others use the event plate.
    OnObjectiveFinished,
    OnCheckPointFinished,
    HighScore,
    // Means that no banner is showing, so a new one is accepted.
    None,
};

/// The banners' captions.
struct NotificationDB {
    static constexpr const char* c_Notificaton_MegaCoin = "MEGACOINS";
    static constexpr const char* c_Notificaton_Nearmiss = "NEAR MISS";
    static constexpr const char* c_Notificaton_Magnet = "MAGNET";
    static constexpr const char* c_Notificaton_Multiplier = "MULTIPLIER";
    static constexpr const char* c_Notificaton_Crashed = "CRASHED";
    static constexpr const char* c_Notificaton_Mystery = "MYSTERY";
    static constexpr const char* c_Notificaton_Nitro = "NITRO";
    static constexpr const char* c_Notification_CeatNitro = "NITRO BOOST ";
    static constexpr const char* c_Notificaton_Sonic = "SONIC";
    static constexpr const char* c_Notificaton_Shield = "SHIELD";
    static constexpr const char* c_Notificaton_Highscore = "HIGH SCORE";
    static constexpr const char* c_Notificaton_LevelUp = "LEVEL UP";
    static constexpr const char* c_Notificaton_Gem = "GEM";
};

}  // namespace wb::game
