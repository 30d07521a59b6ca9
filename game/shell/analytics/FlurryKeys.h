/*
 * Holds the words in which the game reports its analytics: an enumeration of events for the code
 * to pass around, and the texts that stand for events, attributes and some attribute values in a
 * report. FlurryInterface::GetEventNameFromEvent ties the two together, so adding a named event
 * takes a change in three places: the enumerator, the text and the case. Nothing here has state;
 * the texts are compile-time constants that point to string literals.
 */
#pragma once

namespace wb::game {

// No enumerator has a written value, so they count up from HomeViews at 0, and one put in the
// middle moves the numbers of those that follow: a new one right after HomeTapGifts, which is 8,
// would make HomeTapObjectives 10 instead of 9. The switch in GetEventNameFromEvent goes by name
// and is not affected, but a number kept elsewhere would be.
enum class eFlurryEvents {
    HomeViews,
    HomeTapEndless,
    HomeTapChallenge,
    HomeTapCheckpoint,
    HomeTapCoinsStore,
    HomeTapGemsStore,
    HomeTapJetSkiStore,
    HomeTapPowerUpStore,
    HomeTapGifts,
    HomeTapObjectives,
    HomeTapMoreGames,
    HomeTapFacebookChallenge,
    HomeTapLeaderboard,
    HomeTapProfile,
    HomeTapOptions,
    PlayerCrashvsChunk,
    DeviceInfo,
    DeviceFPS,
    PurchaseGemPack,
    PurchaseCoinPack,
    LevelvsDay,
    LevelvsCoins,
    LevelvsGems,
    LevelvsDistance,
    LevelvsScore,
    LevelvsShares,
    LevelvsEndlessGames,
    LevelvsCheckPointGames,
    LevelvsChallengeGames,
    LevelInfo,
    ObjectiveBreakUp,
    PowerUpMagnet,
    PowerUpScoreMultiplier,
    PowerUpMegaCoin,
    PowerUpBonus,
    PowerUpSaveMe,
    ProfileScreenStats,
    ProfileScreenAchievement,
    FacebookChallenge,
    LeaderboardViews,
    FacebookLoginBonusClicks,
    FacebookLoginSuccess,
    SubmitScore,
    WatchTrailerClicks,
    OptionsScreenAudio,
    OptionsScreenSensitivity,
    OptionsScreenQuality,
    OptionsScreenControls,
    OptionsScreenTaponSupport,
    CheckPoint,
};

/// The game's analytics vocabulary. Reports depend on every text as it stands, misspellings included.
struct FlurryKeys {
    // Event names.
    static constexpr const char* cEventName_HomeViews = "Home: Views";
    // No space follows the colon, unlike in the other home events, so a search for texts that
    // begin with "Home: " passes over this one.
    static constexpr const char* cEventName_HomeTapEndless = "Home:Tap Endless";
    static constexpr const char* cEventName_HomeTapChallenge = "Home: Tap Challenge";
    static constexpr const char* cEventName_HomeTapCheckpoint = "Home: Tap Checkpoint";
    static constexpr const char* cEventName_HomeTapCoinsStore = "Home: Tap Coins Store";
    static constexpr const char* cEventName_HomeTapGemsStore = "Home: Tap Gems Store";
    static constexpr const char* cEventName_HomeTapJetSkiStore = "Home: Tap JetSki Store";
    static constexpr const char* cEventName_HomeTapPowerUpStore = "Home: Tap PowerUp Store";
    // The last two words are run together, so a search for "Home: Tap" followed by a space does
    // not find this text.
    static constexpr const char* cEventName_HomeTapGifts = "Home: TapGifts";
    static constexpr const char* cEventName_HomeTapMoreGames = "Home: Tap More Games";
    static constexpr const char* cEventName_HomeTapFacebookChallenge = "Home: Tap Facebook Challenge";
    static constexpr const char* cEventName_HomeTapLeaderboard = "Home: Tap Leaderboard";
    static constexpr const char* cEventName_HomeTapProfile = "Home: Tap Profile";
    // The word Home comes twice here and in the next text, so neither begins with "Home: Tap".
    static constexpr const char* cEventName_HomeTapOptions = "Home: Home Tap Options";
    static constexpr const char* cEventName_HomeTapObjectives = "Home: Home Tap Objectives";
    static constexpr const char* cEventName_PlayerCrashvsChunk = "Player Crash vs Chunk";
    static constexpr const char* cEventName_DeviceInfo = "Device Info";
    static constexpr const char* cEventName_DeviceFPS = "Device FPS";
    static constexpr const char* cEventName_PurchaseGemPack = "Purchase Gem Pack";
    static constexpr const char* cEventName_PurchaseCoinPack = "Purchase Coin Pack";
    static constexpr const char* cEventName_LevelvsDay = "Level vs. Day";
    static constexpr const char* cEventName_LevelvsCoins = "Level vs. Coins";
    static constexpr const char* cEventName_LevelvsGems = "Level vs. Gems";
    static constexpr const char* cEventName_LevelvsDistance = "Level vs. Distance";
    static constexpr const char* cEventName_LevelvsScore = "Level vs. Score";
    static constexpr const char* cEventName_LevelvsShares = "Level vs. Shares";
    static constexpr const char* cEventName_LevelvsEndlessGames = "Level vs. EndlessGames";
    // Used for LevelvsCheckPointGames. It has no space after the dot, while the other "Level vs."
    // texts have one.
    static constexpr const char* cEventName_CheckPoint_Name = "Level vs.CheckPoint";
    static constexpr const char* cEventName_Challenge_Name = "Level vs. Challenge";
    // From here to PowerUpSaveMe the text is spelled just like its enumerator.
    static constexpr const char* cEventName_ObjectiveBreakUp = "ObjectiveBreakUp";
    static constexpr const char* cEventName_PowerUpMagnet = "PowerUpMagnet";
    static constexpr const char* cEventName_PowerUpScoreMultiplier = "PowerUpScoreMultiplier";
    static constexpr const char* cEventName_PowerUpMegaCoin = "PowerUpMegaCoin";
    static constexpr const char* cEventName_PowerUpBonus = "PowerUpBonus";
    static constexpr const char* cEventName_PowerUpSaveMe = "PowerUpSaveMe";
    static constexpr const char* cEventName_ProfileScreenStats = "Profile: Screen Stats";
    static constexpr const char* cEventName_ProfileScreenAchievement = "Profile: Screen Achievement";
    static constexpr const char* cEventName_FacebookChallenge = "Facebook Challenge";
    static constexpr const char* cEventName_LeaderboardViews = "Leaderboard Views";
    static constexpr const char* cEventName_FacebookLoginBonusClicks = "FacebookLogin Bonus Clicks";
    static constexpr const char* cEventName_FacebookLoginSuccess = "Facebook Login Success";
    static constexpr const char* cEventName_SubmitScore = "Submit Score";
    static constexpr const char* cEventName_WatchTrailer = "Watch Trailer Clicks";
    // Not among the texts that GetEventNameFromEvent returns, so it can only be reported by a call
    // that takes the name itself.
    static constexpr const char* cEventName_checkPoint = "Race: Checkpoint";
    static constexpr const char* cEventName_OptionsScreenAudio = "Options Screen Audio";
    static constexpr const char* cEventName_OptionsScreenSensitivity = "Options Screen Sensitivity";
    static constexpr const char* cEventName_OptionsScreenQuality = "Options Screen Quality";
    static constexpr const char* cEventName_OptionsScreenControls = "Options Screen Controls";
    static constexpr const char* cEventName_OptionsScreenTaponSupport = "Options ScreenTapon Support";
    // This name and the next have no enumerator, so they suit only the calls that take a text,
    // such as LogEventWithEventName. Their words are joined by underscores, unlike the names
    // above.
    static constexpr const char* cEventName_MobilePaymentTap = "Fortumo_Button_Tap";
    static constexpr const char* cEventName_MobilePaymentSuccess = "Fortumo_Purchase_Success";

    // Attribute names and values.
    static constexpr const char* cEventParameterName_Level = "Level";
    // Written in lower case, while cEventParameterName_MobilePaymentCoins is "Coins". The
    // attribute map is keyed by std::string, for which the two are different keys.
    static constexpr const char* cEventParameterName_Coins = "coins";
    static constexpr const char* cEventParameterName_Gems = "Gems";
    static constexpr const char* cEventParameterName_On = "ON";
    static constexpr const char* cEventParameterName_OFF = "OFF";
    // The constant says Home but the text is "Friends", the same as in
    // cParameterName__SubmitScore_Friends and cEventParameterName_Leaderboard_Friends. Changing
    // one leaves the others as they are.
    static constexpr const char* cEventParameterName_FacebookPage_Home = "Friends";
    static constexpr const char* cEventParameterName_FacebookPage_Rank = "Rank";
    static constexpr const char* cEventParameterName_status = "Status";
    static constexpr const char* EventParameterName_Distance = "Distance";
    static constexpr const char* cParameterNamee_LevelvsShares_Twiiter = "Twitter";
    static constexpr const char* cParameterNamee_LevelvsShares_Facebook = "Facebook";
    // Differs from the text of cEventParameterName_Leaderboard_Global, so the two cannot stand in
    // for each other when reports are compared.
    static constexpr const char* cParameterNamee__SubmitScore_Global = "Gloabl";
    static constexpr const char* cParameterName__SubmitScore_Friends = "Friends";
    static constexpr const char* cEventParameterName_PlayerCrashvsChunk_Chunk = "Chunk";
    // LogDeviceInfo sets this attribute and the two after it in a single map. The value here is
    // the device's model.
    static constexpr const char* cEventParameterName_DeviceInfo_DeviceName = "DeviceName";
    static constexpr const char* cEventParameterName_DeviceInfo_DeviceResolution = "DeviceResolution";
    static constexpr const char* cEventParameterName_DeviceInfo_DeviceOS = "OS";
    // The value under this name is a range from GetRange, such as "51 to 100", and not the
    // measured rate.
    static constexpr const char* cEventParameterName_DeviceFPS_Range = "Range";
    // Gem and coin packs share this text, so a report tells them apart by its event name:
    // "Purchase Gem Pack" or "Purchase Coin Pack".
    static constexpr const char* cEventParameterName_PurchaseGemPack_Name = "Package Name";
    static constexpr const char* cEventParameterName_PurchaseCoinPack_Name = "Package Name";
    static constexpr const char* cEventParameterName_ObjectiveTitle = "ObjectiveTitle";
    static constexpr const char* cEventParameterName_FacebookChallenge_ChallengeTpe = "Challenge";
    static constexpr const char* cEventParameterName_FacebookChallenge_Accept = "Accept";
    static constexpr const char* cEventParameterName_FacebookChallenge_Send = "Send";
    static constexpr const char* cEventParameterName_Leaderboard_Friends = "Friends";
    static constexpr const char* cEventParameterName_Leaderboard_Global = "Global";
    static constexpr const char* cEventParameterName_Leaderboard_views = "Views";
    static constexpr const char* cEventParameterName_OptionsScreenAudio_music = "Music";
    static constexpr const char* cEventParameterName_OptionsScreenAudio_Sfx = "SFX";
    static constexpr const char* cEventParameterName_OptionsScreenSensitivity = "Sensitiviity";
    static constexpr const char* cEventParameterName_OptionsScreenTaponSupport_Controls = "Controls";
    static constexpr const char* cEventParameterName_OptionsScreenTaponSupport_Tap = "Tap";
    static constexpr const char* cEventParameterName_OptionsScreenTaponSupport_Tilt = "Tilt";
    static constexpr const char* cEventParameterName_TapedBtn = "Taped";
    static constexpr const char* cEventParameterName_MobilePaymentCoins = "Coins";
    // The same text as cEventParameterName_Gems, so as attribute names in one map the two would
    // fall together.
    static constexpr const char* cEventParameterName_MobilePaymentGems = "Gems";
};

}  // namespace wb::game
