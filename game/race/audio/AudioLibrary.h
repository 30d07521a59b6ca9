/*
 * Gives the names that callers pass to the audio manager, which compares them with the name each
 * source took from its clip. The match is exact, so a string here must equal the clip's name down
 * to the case: c_PowerUp_Sfx is "Powerup". Effects go to PlaySFX and music to PlayMusic, because
 * the two search separate lists.
 */
#pragma once

#include <string_view>

namespace wb::game {

/// The names by which the audio manager knows its sources. A scene need not hold them all.
struct AudioLibrary {
    static constexpr std::string_view c_Button_Sfx = "Button";
    // The same text as c_Button_Sfx, so both names reach the same source.
    static constexpr std::string_view c_Button = "Button";
    static constexpr std::string_view c_NearMiss_Sfx = "NearMiss";
    static constexpr std::string_view c_PowerUp_Sfx = "Powerup";
    static constexpr std::string_view c_BoxExplosion = "BoxExplosion";
    static constexpr std::string_view c_CoinGrab = "CoinGrab";
    static constexpr std::string_view c_BarrelHit = "BarrelHit";
    static constexpr std::string_view c_ContainerHit = "ContainerHit";
    static constexpr std::string_view c_BoatHit = "BoatHit";
    static constexpr std::string_view c_RockHit = "RockHit";
    static constexpr std::string_view c_WaterSplash = "WaterSplash";

    static constexpr std::string_view c_MenuBg_Music = "MainMenuBG";
    static constexpr std::string_view c_Bg_Music_Low = "BgScore_Low";
    static constexpr std::string_view c_Bg_Music_Medium = "BgScore_Medium";
    static constexpr std::string_view c_Bg_Music_High = "BgScore_High";
    static constexpr std::string_view c_Bg_PlayerLoose = "PlayerLoose";
    static constexpr std::string_view c_Bg_InitialBgMusic = "InitialBackgroundMusic";
    static constexpr std::string_view c_Bg_ResultBgMusic = "ResultScreenBgScore";
};

}  // namespace wb::game
