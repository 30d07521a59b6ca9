#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

struct UserBasicInfo : ServerBasicData, IAccountId {
    std::string mAccountId;
    bool mOnlyGamify = false;  // the account may only play for free
    bool mNewUser = false;
    bool mFirstPlay = false;
    std::string mName;
    std::vector<WonReward> mInstallReward;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("account_id", mAccountId);
        field("only_gamify", mOnlyGamify);
        field("new_user", mNewUser);
        field("first_play", mFirstPlay);
        field("name", mName);
        field("install_bonus", mInstallReward);
    }

    const std::string& AccountId() const override { return mAccountId; }
    bool OnlyGamify() const { return mOnlyGamify; }
    bool NewUser() const { return mNewUser; }
    bool FirstPlayingForFirstTime() const { return mFirstPlay; }
    const std::string& RealName() const { return mName; }
    const std::vector<WonReward>& InstallRewards() const { return mInstallReward; }
};

/// A player's statistics for one game.
struct GameInfo {
    std::string mId;
    int mTournamentWon = 0;
    int mTournamentPlayed = 0;
    int mChallengesWon = 0;
    int mChallengesPlayed = 0;
    bool mGameReviewed = false;

    void Fields(json::Visitor& field) {
        field("game", mId);
        field("t_won", mTournamentWon);
        field("t_played", mTournamentPlayed);
        field("c_won", mChallengesWon);
        field("c_played", mChallengesPlayed);
        field("reviewed", mGameReviewed);
    }

    const std::string& Id() const { return mId; }
    int TournamentWon() const { return mTournamentWon; }
    int TournamentPlayed() const { return mTournamentPlayed; }
    int ChallengesWon() const { return mChallengesWon; }
    int ChallengesPlayed() const { return mChallengesPlayed; }
    bool GameReviewed() const { return mGameReviewed; }
};

int SumOverGames(const std::vector<GameInfo>& inGames, int GameInfo::*inFigure);

struct PlayerProfileInfo : UserBasicInfo {
    std::string mAbout;
    std::string mCity;
    std::string mState;
    std::string mCountry;
    std::string mDOB;  // Unix seconds
    std::int64_t mLikes = 0;
    std::string mProfilePicUrl;
    std::string mProfilePicHash;
    platform::Gender mGender{};
    std::vector<GameInfo> mGames;
    double mCashWon = 0;
    std::string mZipCode;
    std::string mAddress;
    std::string mTempName;  // stands in until the player gives a name
    bool mProVersionUser = false;
    bool mOfficial = false;
    bool mAdmin = false;
    int mTotalFriendsCount = 0;
    std::string mReferralCode;
    std::string mUserReferralCode;  // the code with which the player joined
    int mCurrentReferralCount = 0;
    std::int64_t mTotalReferralCount = 0;
    float mReferralCashEarned = 0;
    std::string mYoutuberCode;
    std::int64_t mYoutuberReferralCount = 0;
    bool mIsYoutuber = false;
    float mYoutuberCash = 0;
    std::string mYoutuberProgramEndTime;  // Unix seconds
    std::int64_t mTotalCashCallengesPlayed = 0;
    std::int64_t mTotalCashTournamentPlayed = 0;
    int mCouponsClaimedCount = 0;
    int mVideoKYCCount = 0;

    void Fields(json::Visitor& field) override {
        UserBasicInfo::Fields(field);
        field("about", mAbout);
        field("city", mCity);
        field("state", mState);
        field("country", mCountry);
        field("dob", mDOB);
        field("likes", mLikes);
        field("pic_url", mProfilePicUrl);
        field("pic_hash", mProfilePicHash);
        field("gender", mGender);
        field("play_details", mGames);
        field("total_w", mCashWon);
        field("zipcode", mZipCode);
        field("address", mAddress);
        field("t_name", mTempName);
        field("pro", mProVersionUser);
        field("official", mOfficial);
        field("admin", mAdmin);
        field("t_frnds", mTotalFriendsCount);
        field("r_code", mReferralCode);
        field("ri_code", mUserReferralCode);
        field("n_ref", mCurrentReferralCount);
        field("t_ref", mTotalReferralCount);
        field("r_cash", mReferralCashEarned);
        field("u_code", mYoutuberCode);
        field("u_ref", mYoutuberReferralCount);
        field("utuber", mIsYoutuber);
        field("u_cash", mYoutuberCash);
        field("u_end", mYoutuberProgramEndTime);
        field("c_cash_play", mTotalCashCallengesPlayed);
        field("t_cash_play", mTotalCashTournamentPlayed);
        field("c_claim", mCouponsClaimedCount);
        field("vd_kyc_count", mVideoKYCCount);
    }

    const std::string& About() const { return mAbout; }
    const std::string& City() const { return mCity; }
    const std::string& State() const { return mState; }
    const std::string& Country() const { return mCountry; }
    const std::string& DOB() const { return mDOB; }
    std::int64_t Likes() const { return mLikes; }
    const std::string& PicURL() const { return mProfilePicUrl; }
    const std::string& PicHash() const { return mProfilePicHash; }
    platform::Gender Gender() const { return mGender; }
    const std::vector<GameInfo>& PlayerGames() const { return mGames; }
    const std::string& ZipCode() const { return mZipCode; }
    const std::string& Address() const { return mAddress; }
    const std::string& TempName() const { return mTempName; }
    bool ProVersionUser() const { return mProVersionUser; }
    bool Official() const { return mOfficial; }
    bool Admin() const { return mAdmin; }
    int TotalFriendsCount() const { return mTotalFriendsCount; }
    const std::string& ReferralCode() const { return mReferralCode; }
    const std::string& UsedReferralCode() const { return mUserReferralCode; }
    int CurrentReferralCount() const { return mCurrentReferralCount; }
    std::int64_t TotalReferralCount() const { return mTotalReferralCount; }
    float ReferralCashEarned() const { return mReferralCashEarned; }
    const std::string& YoutuberRefCode() const { return mYoutuberCode; }
    std::int64_t YoutuberReferralCount() const { return mYoutuberReferralCount; }
    bool IsYoutuber() const { return mIsYoutuber; }
    float YoutuberCash() const { return mYoutuberCash; }
    std::int64_t TotalCashCallengesPlayed() const { return mTotalCashCallengesPlayed; }
    std::int64_t TotalCashTournamentPlayed() const { return mTotalCashTournamentPlayed; }
    int CouponClaimCount() const { return mCouponsClaimedCount; }
    int CurrentVideoKYCCount() const { return mVideoKYCCount; }

    const std::string& Name() const { return mName.empty() ? mTempName : mName; }
    double CashWon() const { return std::max(mCashWon, 0.0); }
    /// Local time; the zero date when there is none.
    DateTime YoutubeProgramEndDate() const;
    void UpdateProfilePicUrl(std::string inUrl, std::string inHash);

    int GetTotalTournamentsWon() const { return SumOverGames(mGames, &GameInfo::mTournamentWon); }
    int GetTotalTournamentsPlayed() const { return SumOverGames(mGames, &GameInfo::mTournamentPlayed); }
    int GetTotalChallengesPlayed() const { return SumOverGames(mGames, &GameInfo::mChallengesPlayed); }
    int GetTotalTournamentsPlayed(std::string_view inGameId) const;
    int GetTotalChallengesPlayed(std::string_view inGameId) const;
};

struct PlayerGamesServerInfo : ServerBasicData {
    std::optional<PlayerProfileInfo> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    const std::optional<PlayerProfileInfo>& Details() const { return mDetails; }
};

struct ProfilePicServerInfo : ServerBasicData {
    std::string mPicURL;
    std::string mPicHash;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("pic_url", mPicURL);
        field("pic_hash", mPicHash);
    }

    const std::string& PicURL() const { return mPicURL; }
    const std::string& PicHash() const { return mPicHash; }
};

/// What the player changes. An absent text leaves the profile's as it is; an empty one clears it.
struct EditProfileClientRequest : ClientRequestData {
    std::string mAccountId;
    std::optional<std::string> mName;
    std::optional<std::string> mCity;
    std::optional<std::string> mState;
    std::optional<std::string> mCountry;
    Gender mGender{};
    std::optional<std::string> mZipCode;
    std::optional<std::string> mAddress;
    std::optional<std::string> mDOB;  // Unix seconds
    std::optional<std::string> mAbout;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("name", mName);
        field("city", mCity);
        field("state", mState);
        field("country", mCountry);
        field("gender", mGender);
        field("zipcode", mZipCode);
        field("address", mAddress);
        field("dob", mDOB);
        field("about", mAbout);
    }
};

struct EditProfilePhotoClientRequest : ClientRequestData {
    std::string mAccountId;
    std::string mPhoto;  // Base64 of a JPEG
    bool mDelete = false;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("photo", mPhoto);
        field("delete", mDelete);
    }
};

struct PlayerCommonDetailsRequest : ClientRequestData {
    static constexpr int kNoChannel = -1;

    std::string mAccountId;
    std::string mUID;
    std::string mOS;
    std::string mModel;
    std::string mSecureId;
    std::string mAnalyticsId;
    int mChannel = kNoChannel;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("uid", mUID);
        field("os", mOS);
        field("model", mModel);
        field("secure_id", mSecureId);
        field("ddna_id", mAnalyticsId);
        field("ua_channel", mChannel, kNoChannel);
    }
};

}  // namespace wb::platform
