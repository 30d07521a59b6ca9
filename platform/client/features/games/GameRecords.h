#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// A game as lists show it.
struct BasicGameDetails {
    std::string mGameCategory;
    std::string mGameName;
    std::string mDescription;
    std::string mGameIconLink;
    std::string mGameIconHash;
    std::string mGamePreviewLink;
    bool mSync = false;  // it offers real-time challenges
    bool mNewTag = false;

    void Fields(json::Visitor& field) {
        field("category", mGameCategory);
        field("game_name", mGameName);
        field("desc", mDescription);
        field("game_icon", mGameIconLink);
        field("icon_hash", mGameIconHash);
        field("preview", mGamePreviewLink);
        field("sync", mSync);
        field("new_tag", mNewTag);
    }

    const std::string& GameCategory() const { return mGameCategory; }
    const std::string& GameName() const { return mGameName; }
    const std::string& GameDescription() const { return mDescription; }
    const std::string& GameIconLink() const { return mGameIconLink; }
    const std::string& GameIconHash() const { return mGameIconHash; }
    const std::string& GamePreviewLink() const { return mGamePreviewLink; }
    bool SynchrounousGame() const { return mSync; }
    bool NewTag() const { return mNewTag; }
};

struct GameAssetInfo {
    std::string mUrl;
    std::string mHash;
    float mSize = 0;

    void Fields(json::Visitor& field) {
        field("url", mUrl);
        field("hash", mHash);
        field("size", mSize);
    }

    const std::string& Url() const { return mUrl; }
    const std::string& Hash() const { return mHash; }
    float Size() const { return mSize; }
};

struct GameDependentCommonInfo {
    int mScoreUpdateType = 0;
    float mOppScoreUpdateInterval = 0;     // seconds between updates of the opponent's score
    float mPlayerScoreRecordInterval = 0;  // seconds between the points of a play pattern

    void Fields(json::Visitor& field) {
        field("scr_upd_typ", mScoreUpdateType);
        field("opp_scr_upd_int", mOppScoreUpdateInterval);
        field("scr_rec_int", mPlayerScoreRecordInterval);
    }

    int ScoreUpdateType() const { return mScoreUpdateType; }
    float OppScoreUpdateInterval() const { return mOppScoreUpdateInterval; }
    float PlayerScoreRecordInterval() const { return mPlayerScoreRecordInterval; }
};

/// A game's full entry in the catalogue.
struct AdvanceGameDetails : BasicGameDetails {
    using Assets = std::map<std::string, GameAssetInfo>;

    bool mEmbedded = false;  // it runs inside this app
    std::string mPackageId;
    std::string mGameId;
    Assets mConfigDependentAssetInfoAndroid;
    Assets mConfigDependentAssetInfoIos;
    Assets mConfigDependentAssetInfoStandAlone;
    std::optional<platform::GameDependentCommonInfo> mGameDependentCommonInfo;
    std::string mGameBannerUrl;
    std::string mGameBannerUrlHash;
    int mGameOrientation = 1;  // 1 and 2 portrait, 3 and 4 landscape, 5 automatic
    int mGameType = 1;

    void Fields(json::Visitor& field) {
        BasicGameDetails::Fields(field);
        field("embedded", mEmbedded);
        field("package_id", mPackageId);
        field("id", mGameId);
        field("config_dependent_asset_info", mConfigDependentAssetInfoAndroid);
        field("config_dependent_asset_info_ios", mConfigDependentAssetInfoIos);
        field("config_dependent_asset_info_standalone", mConfigDependentAssetInfoStandAlone);
        field("game_dependent_common_info", mGameDependentCommonInfo);
        field("game_banner_url", mGameBannerUrl);
        field("game_banner_hash", mGameBannerUrlHash);
        // Written whatever they hold: a 0 left out would read back as 1.
        field.Always("game_orientation", mGameOrientation);
        field.Always("game_type", mGameType);
    }

    bool Embedded() const { return mEmbedded; }
    const std::string& PackageId() const { return mPackageId; }
    const std::string& Id() const { return mGameId; }
    const Assets& ConfigDependentAssetInfo() const { return mConfigDependentAssetInfoAndroid; }
    const std::optional<platform::GameDependentCommonInfo>& GameDependentCommonInfo() const {
        return mGameDependentCommonInfo;
    }
    const std::string& GameBannerUrl() const { return mGameBannerUrl; }
    const std::string& GameBannerUrlHash() const { return mGameBannerUrlHash; }
    int GameOrientation() const { return mGameOrientation; }
    int GameType() const { return mGameType; }
};

struct IAllGamesInfo {
    virtual ~IAllGamesInfo() = default;
    virtual const std::vector<AdvanceGameDetails>& AdvanceDetails() const = 0;
    /// None until a catalogue has been held; an empty checksum is one.
    virtual const std::optional<std::string>& AllGamesChecksum() const = 0;
    virtual const std::vector<std::string>& GamesViewOrder() const = 0;
};

struct AdvanceGameDetailsServerInfo : ServerBasicData, IAllGamesInfo {
    std::vector<AdvanceGameDetails> mDetails;
    std::optional<std::string> mChecksum;
    std::vector<std::string> mViewOrder;  // game ids

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
        field("checksum", mChecksum);
        field("view_order", mViewOrder);
    }

    const std::vector<AdvanceGameDetails>& AdvanceDetails() const override { return mDetails; }
    const std::optional<std::string>& AllGamesChecksum() const override { return mChecksum; }
    const std::vector<std::string>& GamesViewOrder() const override { return mViewOrder; }

    void SetGameViewOrderAndAllGamesDetail(std::vector<std::string> inViewOrder,
                                           std::vector<AdvanceGameDetails> inDetails) {
        mViewOrder = std::move(inViewOrder);
        mDetails = std::move(inDetails);
    }
};

struct BasicGameDetailServerInfo : ServerBasicData {
    std::optional<BasicGameDetails> mDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
    }

    const std::optional<BasicGameDetails>& Details() const { return mDetails; }
};

/// A task with a reward.
struct QuestInfo {
    QuestsType mQuestType{};
    VirtualCurrency mRewardType{};
    int mCount = 0;
    bool mClaimed = false;

    void Fields(json::Visitor& field) {
        field("id", mQuestType);
        field("type", mRewardType);
        field("count", mCount);
        field("claimed", mClaimed);
    }

    QuestsType QuestType() const { return mQuestType; }
    VirtualCurrency RewardType() const { return mRewardType; }
    int Count() const { return mCount; }
    bool Claimed() const { return mClaimed; }
};

struct QuestsDetailServerInfo : ServerBasicData {
    std::vector<QuestInfo> mQuests;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("quests", mQuests);
    }

    const std::vector<QuestInfo>& Quests() const { return mQuests; }
};

/// The player's key-value data as the server keeps it.
struct PlayerSavedData : ServerBasicData {
    json::Value mDetails;
    std::string mTimeStamp;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mDetails);
        field("details_t", mTimeStamp);
    }

    const json::Value& Details() const { return mDetails; }
    const std::string& TimeStamp() const { return mTimeStamp; }

    /// A stamp that is absent or no whole number reads 0.
    bool IsNewerThan(const std::string& inLocalTimeStamp) const;
};

struct ZorvaneWinnerInfo {
    std::string mName;
    std::string mPicUrl;
    std::string mPicHash;
    Gender mGender{};
    std::string mPrize;
    std::string mState;
    std::string mCity;

    void Fields(json::Visitor& field) {
        field("name", mName);
        field("pic_url", mPicUrl);
        field("pic_hash", mPicHash);
        field("gender", mGender);
        field("prize", mPrize);
        field("state", mState);
        field("city", mCity);
    }

    const std::string& Name() const { return mName; }
    const std::string& PicUrl() const { return mPicUrl; }
    const std::string& PicHash() const { return mPicHash; }
    Gender WinnerGender() const { return mGender; }
    const std::string& Prize() const { return mPrize; }
    const std::string& State() const { return mState; }
    const std::string& City() const { return mCity; }
};

struct ZorvaneTournamentWinnerServerInfo : ServerBasicData {
    std::vector<ZorvaneWinnerInfo> mWinners;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("winners", mWinners);
    }

    const std::vector<ZorvaneWinnerInfo>& WinnersList() const { return mWinners; }
};

struct PushTokenRequest : ClientRequestData {
    std::string mAccountId;
    std::string mPushToken;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("push_token", mPushToken);
    }
};

struct PlayerGameFeedbackRequest : BasicGameRequestData {
    std::string mFeedback;
    bool mLiked = false;

    void Fields(json::Visitor& field) {
        BasicGameRequestData::Fields(field);
        field.Always("feedback", mFeedback);  // what the player typed, also when nothing
        field("liked", mLiked);
    }
};

struct PlayerSaveGameRequest : BasicGameRequestData {
    json::Value mDetails;

    void Fields(json::Visitor& field) {
        BasicGameRequestData::Fields(field);
        field("details", mDetails);
    }
};

}  // namespace wb::platform
