#pragma once

#include <string_view>

namespace wb::game {

/// The ids of the menu's pages. The numbers are stored in the preference "StartWithPage".
enum class eMenuStates {
    MS_MAIN_MENU,
    MS_OPTIONS,
    MS_UPGRADE_PAGE,
    MS_PROFILE_PAGE,
    MS_OBJECTIVE_PAGE,
    MS_STATES_PAGE,
    MS_POWERUPS,
    MS_STORE_PAGE,
    MS_CHECKPOINT_PAGE,
    MS_AIRACE_PAGE,
    MS_FACEBOOKCHALLENGE_PAGE,
    MS_FACEBOOKSENTCHALLENGE_PAGE,
    MS_FACEBOOKSENTCHALLENGERESULT_PAGE,
    MS_CREDIT_PAGE,
    MS_ABOUT_PAGE,
    MS_LEADERBOARD,
    MS_LEADERBOARDFRIEND,
    MS_LEADERBOARDGLOBAL,
    MS_PAUSE,
    MS_HUD,
    MS_LEADERBOARDDAILY,
    MS_UIALERT,
    MS_ENOUGHCOINALERT,
    MS_EXITGAME,
    MS_FACEBOOKLOGINALART,
    MS_SENDCHALLANGEFRIENDALART,
    MS_FACEBOOKHISTORYALART,
    MS_COUNT,
    MS_UNKNOWN,
};

std::string_view NameOf(eMenuStates id);

/// Where the title strip stands, and how high it is.
enum class eMainStripTypes {
    MST_MID_BOTTOM,
    MST_MID_CENTERBOTTOM,
    MST_BIG_CENTER,
    MST_LARGE_CENTER,
    MST_SML_BOTTOM,
    MST_DISABLE,
};

}  // namespace wb::game
