#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

struct ReferCodeValidityResponse : ServerBasicData {
    std::string mReferrerName;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("name", mReferrerName);
    }

    const std::string& ReferrerName() const { return mReferrerName; }
};

struct ReferredUserDetail {
    std::string mAccountID;
    std::string mName;
    std::string mTempName;

    void Fields(json::Visitor& field) {
        field("user", mAccountID);
        field("name", mName);
        field("t_name", mTempName);
    }

    const std::string& AccountID() const { return mAccountID; }

    const std::string& Name() const { return mName.empty() ? mTempName : mName; }
};

struct ReferralDetailsServerInfo : ServerBasicData {
    std::vector<ReferredUserDetail> mReferrals;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("referrals", mReferrals);
    }

    const std::vector<ReferredUserDetail>& Referrals() const { return mReferrals; }
};

struct SpecialOfferRewards {
    VirtualCurrency mRewardType{};
    int mCount = 0;

    void Fields(json::Visitor& field) {
        field("type", mRewardType);
        field("count", mCount);
    }

    VirtualCurrency RewardType() const { return mRewardType; }
    int Count() const { return mCount; }
};

struct SpecialOfferServerResponse : ServerBasicData {
    std::optional<std::vector<SpecialOfferRewards>> mOfferRewards;
    std::string mTitle;
    std::string mDescription;
    int mType = 0;
    std::int64_t mEndDate = 0;  // Unix seconds

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("details", mOfferRewards);
        field("title", mTitle);
        field("desc", mDescription);
        field("type", mType);
        field("e_date", mEndDate);
    }

    const std::optional<std::vector<SpecialOfferRewards>>& OfferRewards() const { return mOfferRewards; }
    const std::string& Title() const { return mTitle; }
    const std::string& Description() const { return mDescription; }
    int Type() const { return mType; }
    std::int64_t EndDate() const { return mEndDate; }
};

struct ReferralCodeRequest : ClientRequestData {
    std::optional<std::string> mReferralCode;  // written whenever given, also when empty
    std::string mGameId;
    std::string mAccountId;
    bool mFirstPlay = false;
    bool mOnlyGamify = false;

    void Fields(json::Visitor& field) {
        field("code", mReferralCode);
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("first_play", mFirstPlay);
        field("only_gamify", mOnlyGamify);
    }
};

struct YoutubeReferralCodeRequest : ClientRequestData {
    std::string mReferralCode;
    std::string mGameId;
    std::string mAccountId;
    bool mIsChallenge = false;
    std::string mTournamentId;  // or the challenge template's
    std::string mTournamentCategory;

    void Fields(json::Visitor& field) {
        field.Always("code", mReferralCode);  // what the player typed, also when nothing
        field("game_id", mGameId);
        field("account_id", mAccountId);
        field("is_challenge", mIsChallenge);
        field("tid", mTournamentId);
        field("category", mTournamentCategory);
    }
};

struct SpecialOfferDetails : ClientRequestData {
    std::string mAccountId;
    std::string mOfferId;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("offer_id", mOfferId);
    }

    const std::string& AccountId() const { return mAccountId; }
    const std::string& OfferId() const { return mOfferId; }
};

}  // namespace wb::platform
