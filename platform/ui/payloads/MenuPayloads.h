#pragma once

#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

enum class OrvistanTragettingCampaign;

enum class MainMenuPanel { eNone = -1, eSocial = 0, eMyGames = 1, eHome = 2, eWallet = 3, eProfile = 4 };

enum class MyGamesTabType { eTournaments = 1, eChallenges = 2, eLeagues = 3 };

/// Opens the main menu right after a sign-in.
struct MainMenuData {
    std::string mRefCode;
    bool mNewUser = false;  // this sign-in created the account
    bool mHasClaimedReward = false;
    bool mFirstTime = false;
    bool mOnlyGamify = false;
    std::vector<WonReward> mInstallRewards;

    const std::string& RefCode() const { return mRefCode; }
    bool NewUser() const { return mNewUser; }
    bool HasClaimedReward() const { return mHasClaimedReward; }
    bool FirstTime() const { return mFirstTime; }
    bool OnlyGamify() const { return mOnlyGamify; }
    const std::vector<WonReward>& InstallRewards() const { return mInstallRewards; }
};

/// Makes the shown main menu switch its tab.
struct MainMenuNotificationData {
    static constexpr int kShowChallenges = 511;  // on the my-games tab
    static constexpr int kShowFriends = 512;     // on the social tab

    MainMenuPanel mPanelToMove = MainMenuPanel::eHome;
    int mSubAction = 0;

    MainMenuPanel PanelToMove() const { return mPanelToMove; }
    int SubAction() const { return mSubAction; }
};

/// Tells the shown main menu that an engagement campaign has arrived.
struct CampaignReceivedInfo {
    OrvistanTragettingCampaign mCampaignType{};

    OrvistanTragettingCampaign CampaignType() const { return mCampaignType; }
};

}  // namespace wb::platform
