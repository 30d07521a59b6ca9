#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

struct BasicCouponDetail {
    std::int64_t mCouponId = 0;
    std::string mMerchantName;
    std::string mHeading;
    std::string mMerchantLogoUrl;
    bool mIsNew = false;

    void Fields(json::Visitor& field) {
        field("c_id", mCouponId);
        field("m_name", mMerchantName);
        field("c_heading", mHeading);
        field("m_logo", mMerchantLogoUrl);
        field("new", mIsNew);
    }

    std::int64_t CouponId() const { return mCouponId; }
    const std::string& CouponMerchantName() const { return mMerchantName; }
    const std::string& CouponHeading() const { return mHeading; }
    const std::string& CouponMerchantLogoUrl() const { return mMerchantLogoUrl; }
    bool IsNewCoupon() const { return mIsNew; }
};

/// A coupon that the player owns.
struct AdvanceCouponDetail : BasicCouponDetail {
    std::string mValidity;
    std::string mConditions;  // with the merchant's HTML entities
    std::string mOfferCode;
    std::string mAffiliatedURL;

    void Fields(json::Visitor& field) {
        BasicCouponDetail::Fields(field);
        field("c_validity", mValidity);
        field("c_conditions", mConditions);
        field("c_offer_code", mOfferCode);
        field("c_aff_url", mAffiliatedURL);
    }

    const std::string& CouponValidity() const { return mValidity; }
    const std::string& CouponOfferCode() const { return mOfferCode; }
    const std::string& CouponAffiliatedURL() const { return mAffiliatedURL; }

    /// As plain text. The decoded text is kept, so each read decodes what the last one left.
    std::string CouponConditions();
};

struct BasicCouponDetailServerInfo : ServerBasicData {
    std::vector<BasicCouponDetail> mCoupons;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("coupons", mCoupons);
    }

    const std::vector<BasicCouponDetail>& BasicCouponDetails() const { return mCoupons; }
};

struct AdvancedCouponDetailServerInfo : ServerBasicData {
    std::vector<AdvanceCouponDetail> mCoupons;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("coupons", mCoupons);
    }

    const std::vector<AdvanceCouponDetail>& AdvanceCouponDetails() const { return mCoupons; }
};

struct FirstCouponClaimResponse : ServerBasicData {
    bool mClaimed = false;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("claimed", mClaimed);
    }

    bool Claimed() const { return mClaimed; }
};

/// The coupons that a tournament lets the player choose.
struct CouponRewardDetails {
    std::uint32_t mPartnerID = 0;
    std::uint32_t mTierID = 0;
    int mGameMode = 0;
    std::string mID;  // of the tournament
    std::uint32_t mCouponsCount = 0;

    std::uint32_t PartnerID() const { return mPartnerID; }
    std::uint32_t TierID() const { return mTierID; }
    int GameMode() const { return mGameMode; }
    const std::string& ID() const { return mID; }
    std::uint32_t CouponsCount() const { return mCouponsCount; }
};

struct AvailableCouponRequest : ClientRequestData {
    std::uint32_t mCouponPartner = 0;
    std::uint32_t mNumRequiredCoupon = 0;
    std::uint32_t mCouponTierId = 0;
    std::string mAccountID;

    void Fields(json::Visitor& field) {
        field("c_partner", mCouponPartner);
        field("n_req_coupon", mNumRequiredCoupon);
        field("tier_id", mCouponTierId);
        field("account_id", mAccountID);
    }
};

struct ClaimCouponRequest : ClientRequestData {
    std::string mAccountId;
    std::string mGameID;
    std::uint32_t mCouponPartner = 0;
    std::uint32_t mCouponTierId = 0;
    std::string mId;  // of the tournament that gave the reward
    int mGameMode = 0;
    std::vector<std::int64_t> mSelectedCoupons;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("game_id", mGameID);
        field("c_partner", mCouponPartner);
        field("tier_id", mCouponTierId);
        field("t_id", mId);
        field("type", mGameMode);
        field("s_coupons", mSelectedCoupons);
    }
};

struct DeleteCouponRequest : ClientRequestData {
    std::string mAccountId;
    std::vector<std::int64_t> mSelectedCoupons;

    void Fields(json::Visitor& field) {
        field("account_id", mAccountId);
        field("d_coupons", mSelectedCoupons);
    }
};

}  // namespace wb::platform
