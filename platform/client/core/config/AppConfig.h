/*
 * Defines the records for two exchanges: the request and reply for named configurations with an
 * optional upgrade offer, and the coupon and display configurations that ConfigClient loads, saves
 * and updates. Every record describes itself through Fields(), which ties members to their JSON
 * keys. Named configurations travel as text beside their hashes, and a later request can hand
 * those hashes back. Records that extend a base pass the visitor to the base first, as its fields
 * would otherwise be missing.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

// The zero value is eGeneral, so a value-initialised offer is not a forced one.
enum class VersionUpgradeType { eGeneral = 0, eForced = 1 };

/// The offer of a newer store version.
struct VersionUpgradeInfo {
    VersionUpgradeType mUpgradeType{};
    int mRewardCurrency = 0;     // a VirtualCurrency
    int mShouldIncentivise = 0;  // 1 when upgrading is rewarded
    int mRewardCount = 0;
    // An absent list and an empty one remain distinct here, so a reader has to decide on both
    // cases.
    std::optional<std::vector<std::string>> mStoreVersions;  // the versions to which the offer applies
    std::string mUpgradeDesc;
    std::string mNextVersion;
    std::string mLink;
    std::string mTitle;
    std::string mRewardDesc;

    void Fields(json::Visitor& field) {
        field("upgrade_type", mUpgradeType);
        field("reward_currency", mRewardCurrency);
        field("should_incentivise", mShouldIncentivise);
        field("reward_count", mRewardCount);
        field("store_versions", mStoreVersions);
        field("upgrade_desc", mUpgradeDesc);
        field("next_version", mNextVersion);
        field("link", mLink);
        field("upgrade_title", mTitle);
        field("upgrade_reward_desc", mRewardDesc);
    }

    VersionUpgradeType UpgradeType() const { return mUpgradeType; }
    int RewardCurrency() const { return mRewardCurrency; }
    int ShouldIncentivise() const { return mShouldIncentivise; }
    int RewardCount() const { return mRewardCount; }
    const std::optional<std::vector<std::string>>& StoreVersions() const { return mStoreVersions; }
    const std::string& UpgradeDesc() const { return mUpgradeDesc; }
    const std::string& NextVersion() const { return mNextVersion; }
    const std::string& Link() const { return mLink; }
    const std::string& Title() const { return mTitle; }
    const std::string& RewardDesc() const { return mRewardDesc; }
};

/// Hashes by the name of their configuration.
/// Name to hash, in the order in which the names became known.
using ConfigHashes = OrderedMap<std::string, std::string>;

// ConfigClient fills this aggregate by position: the base, then mStoreVersion, then mHashes.
// Reordering the members or adding a constructor breaks that initialisation.
struct AppConfigRequestData : BasicGameRequestData {
    std::string mStoreVersion;
    // No value means that the caller gave no hashes at all, which is not the same as an empty
    // table.
    std::optional<ConfigHashes> mHashes;

    void Fields(json::Visitor& field) {
        BasicGameRequestData::Fields(field);
        field("store_version", mStoreVersion);
        field("hashes", mHashes);
    }
};

struct AppConfigInfo : ServerBasicData {
    OrderedMap<std::string, std::string> mConfigs;  // as the server lists them, which is the order they are taken in
    ConfigHashes mCheckSums;
    std::optional<VersionUpgradeInfo> mUpgradeDetails;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("configs", mConfigs);
        field("checksum", mCheckSums);
        field("version_upgrade", mUpgradeDetails);
    }

    const OrderedMap<std::string, std::string>& Configs() const { return mConfigs; }
    const ConfigHashes& CheckSums() const { return mCheckSums; }
    const std::optional<VersionUpgradeInfo>& UpgradeDetails() const { return mUpgradeDetails; }
};

struct TierDetail {
    int mId = 0;
    std::string mDesc;

    void Fields(json::Visitor& field) {
        field("id", mId);
        field("desc", mDesc);
    }

    int Id() const { return mId; }
    const std::string& Desc() const { return mDesc; }
};

struct CouponConfig {
    std::vector<TierDetail> mTierDetails;

    void Fields(json::Visitor& field) { field("tier_details", mTierDetails); }

    const std::vector<TierDetail>& TierDetails() const { return mTierDetails; }
};

struct CouponDetailsConfig {
    // Qualified because the accessor CouponConfig() hides the type's name within this struct.
    platform::CouponConfig mCouponConfig;

    void Fields(json::Visitor& field) { field("coupon_config", mCouponConfig); }

    const platform::CouponConfig& CouponConfig() const { return mCouponConfig; }

    /// A key of the language table; empty for a tier that is not listed.
    std::string GetTierDescriptionById(int inTier) const {
        // The first match wins if an id is listed twice. With tiers 1 "a" and 2 "b", asking for 2
        // gives "b" and asking for 3 gives an empty string, as would a listed tier whose
        // description is empty.
        for (const TierDetail& tier : mCouponConfig.mTierDetails) {
            if (tier.mId == inTier) return tier.mDesc;
        }
        return {};
    }
};

struct AppDisplayConfig {
    // The map is sorted by game id, not by position, so a caller that lays out tiles has to order
    // them by the value.
    std::map<std::string, int> mGameTileConfig;  // tile position by game id

    void Fields(json::Visitor& field) { field("game_view_order", mGameTileConfig); }

    const std::map<std::string, int>& GameTileConfig() const { return mGameTileConfig; }
};

}  // namespace wb::platform
