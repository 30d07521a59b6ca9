/*
 * Prepares the game's analytics reports: it fills the shared attribute map, turns an event into
 * its report name and groups counts into ranges. LogDeviceInfo and LogDeviceFPS both replace the
 * whole map through SetFlurryDict and then hand the name and the map to LogEventoFlurry, whose
 * body is empty, so the work ends there. Because the map is shared, its contents last only until
 * the next caller refills it.
 */
#include "game/shell/analytics/FlurryInterface.h"

#include <array>

#include "engine/core/RunLocal.h"
#include "engine/native/Device.h"
#include "engine/text/Format.h"

namespace wb::game {

WB_REGISTER_COMPONENT(FlurryInit);

FlurryInterface& FlurryInterface::SharedInstance() {
    static RunLocal<FlurryInterface> ms_sharedInstance;
    return *ms_sharedInstance;
}

// Callers get a reference to the same map, so attributes left over from one report go into the
// next unless they are cleared or replaced as a whole.
FlurryInterface::Attributes& FlurryInterface::FlurryDict() {
    static RunLocal<Attributes> m_flurryDict;
    return *m_flurryDict;
}

// Values below 5 come back as the number itself, negative ones included. From 5 on, the first top
// that is not below the value closes the range: 5 and 10 both give "5 to 10", 11 gives "11 to 20"
// and 137 gives "101 to 200".
std::string FlurryInterface::GetRange(int value) {
    // The order must stay ascending, since the loop stops at the first match and takes each bottom
    // from the top before it.
    constexpr std::array kTops{10, 20, 50, 100, 200, 500, 1000, 5000, 10'000, 20'000, 50'000, 100'000, 500'000};
    int bottom = 5;
    if (value < bottom) return std::to_string(value);
    for (const int top : kTops) {
        if (value <= top) return text::Format("{0} to {1}", bottom, top);
        bottom = top + 1;
    }
    return text::Format("Greater than {0}", bottom);
}

// The event passed in supplies only the name; the attributes are the same whichever event it is.
// Height comes before width in the resolution, so a screen 1080 wide and 1920 high is given as
// "1920x1080".
void FlurryInterface::LogDeviceInfo(eFlurryEvents event, int screenWidth, int screenHeight) {
    const native::DeviceInfo device = native::Device();
    SetFlurryDict({
        {FlurryKeys::cEventParameterName_DeviceInfo_DeviceName, device.model},
        {FlurryKeys::cEventParameterName_DeviceInfo_DeviceResolution,
         text::Format("{0}x{1}", screenHeight, screenWidth)},
        {FlurryKeys::cEventParameterName_DeviceInfo_DeviceOS, device.operatingSystem},
    });
    LogEventoFlurry(GetEventNameFromEvent(event), FlurryDict());
}

// The rate is grouped by GetRange, so 58 frames per second become "51 to 100" and 30 become "21 to
// 50".
void FlurryInterface::LogDeviceFPS(eFlurryEvents event, int framesPerSecond) {
    SetFlurryDict({{FlurryKeys::cEventParameterName_DeviceFPS_Range, GetRange(framesPerSecond)}});
    LogEventoFlurry(GetEventNameFromEvent(event), FlurryDict());
}

// The view points into string literals, so it stays valid for the whole run.
std::string_view FlurryInterface::GetEventNameFromEvent(eFlurryEvents event) {
    using enum eFlurryEvents;
    switch (event) {
        case HomeViews: return FlurryKeys::cEventName_HomeViews;
        case HomeTapEndless: return FlurryKeys::cEventName_HomeTapEndless;
        case HomeTapChallenge: return FlurryKeys::cEventName_HomeTapChallenge;
        case HomeTapCheckpoint: return FlurryKeys::cEventName_HomeTapCheckpoint;
        case HomeTapCoinsStore: return FlurryKeys::cEventName_HomeTapCoinsStore;
        case HomeTapGemsStore: return FlurryKeys::cEventName_HomeTapGemsStore;
        case HomeTapJetSkiStore: return FlurryKeys::cEventName_HomeTapJetSkiStore;
        case HomeTapPowerUpStore: return FlurryKeys::cEventName_HomeTapPowerUpStore;
        case HomeTapGifts: return FlurryKeys::cEventName_HomeTapGifts;
        case HomeTapMoreGames: return FlurryKeys::cEventName_HomeTapMoreGames;
        case HomeTapFacebookChallenge: return FlurryKeys::cEventName_HomeTapFacebookChallenge;
        case HomeTapLeaderboard: return FlurryKeys::cEventName_HomeTapLeaderboard;
        case HomeTapProfile: return FlurryKeys::cEventName_HomeTapProfile;
        case HomeTapOptions: return FlurryKeys::cEventName_HomeTapOptions;
        case PlayerCrashvsChunk: return FlurryKeys::cEventName_PlayerCrashvsChunk;
        case DeviceInfo: return FlurryKeys::cEventName_DeviceInfo;
        case DeviceFPS: return FlurryKeys::cEventName_DeviceFPS;
        case PurchaseGemPack: return FlurryKeys::cEventName_PurchaseGemPack;
        case PurchaseCoinPack: return FlurryKeys::cEventName_PurchaseCoinPack;
        case LevelvsDay: return FlurryKeys::cEventName_LevelvsDay;
        case LevelvsCoins: return FlurryKeys::cEventName_LevelvsCoins;
        case LevelvsGems: return FlurryKeys::cEventName_LevelvsGems;
        case LevelvsDistance: return FlurryKeys::cEventName_LevelvsDistance;
        case LevelvsScore: return FlurryKeys::cEventName_LevelvsScore;
        case LevelvsShares: return FlurryKeys::cEventName_LevelvsShares;
        case LevelvsEndlessGames: return FlurryKeys::cEventName_LevelvsEndlessGames;
        case LevelvsCheckPointGames: return FlurryKeys::cEventName_CheckPoint_Name;
        case LevelvsChallengeGames: return FlurryKeys::cEventName_Challenge_Name;
        case ObjectiveBreakUp: return FlurryKeys::cEventName_ObjectiveBreakUp;
        case PowerUpMagnet: return FlurryKeys::cEventName_PowerUpMagnet;
        case PowerUpScoreMultiplier: return FlurryKeys::cEventName_PowerUpScoreMultiplier;
        case PowerUpMegaCoin: return FlurryKeys::cEventName_PowerUpMegaCoin;
        case PowerUpBonus: return FlurryKeys::cEventName_PowerUpBonus;
        case PowerUpSaveMe: return FlurryKeys::cEventName_PowerUpSaveMe;
        case ProfileScreenStats: return FlurryKeys::cEventName_ProfileScreenStats;
        case ProfileScreenAchievement: return FlurryKeys::cEventName_ProfileScreenAchievement;
        case FacebookChallenge: return FlurryKeys::cEventName_FacebookChallenge;
        case LeaderboardViews: return FlurryKeys::cEventName_LeaderboardViews;
        case FacebookLoginBonusClicks: return FlurryKeys::cEventName_FacebookLoginBonusClicks;
        case FacebookLoginSuccess: return FlurryKeys::cEventName_FacebookLoginSuccess;
        case SubmitScore: return FlurryKeys::cEventName_SubmitScore;
        case WatchTrailerClicks: return FlurryKeys::cEventName_WatchTrailer;
        case OptionsScreenAudio: return FlurryKeys::cEventName_OptionsScreenAudio;
        case OptionsScreenSensitivity: return FlurryKeys::cEventName_OptionsScreenSensitivity;
        case OptionsScreenQuality: return FlurryKeys::cEventName_OptionsScreenQuality;
        case OptionsScreenControls: return FlurryKeys::cEventName_OptionsScreenControls;
        case OptionsScreenTaponSupport: return FlurryKeys::cEventName_OptionsScreenTaponSupport;
        // LevelInfo and CheckPoint, among others, end here with an empty view. The default also
        // tends to keep the compiler from warning about an enumerator that lacks a case, so a new
        // event needs its line added by hand.
        default: return {};
    }
}

}  // namespace wb::game
