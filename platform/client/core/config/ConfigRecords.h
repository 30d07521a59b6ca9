#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

/// The hashes with which the configurations were delivered; empty for one that never was.
struct ConfigCheckSum {
    std::string mSettingsCheckSum;
    std::string mCouponConfigCheckSum;
    std::string mAppDisplaySettingCheckSum;
    std::string mLocalizationEnglishCheckSum;
    std::string mLocalizationHindiCheckSum;

    void Fields(json::Visitor& field) {
        field("settings", mSettingsCheckSum);
        field("cpn_cfg", mCouponConfigCheckSum);
        field("app_dis_cfg", mAppDisplaySettingCheckSum);
        field("en", mLocalizationEnglishCheckSum);
        field("hi", mLocalizationHindiCheckSum);
    }
};

/// The configurations that have changed, each as Base64 of its gzipped JSON.
struct ConfigData {
    std::string mSettingsData;
    std::string mCouponConfig;
    std::string mAppDisplayConfig;
    std::string mEnglishLocalization;
    std::string mHindiLocalization;

    void Fields(json::Visitor& field) {
        field("settings", mSettingsData);
        field("cpn_cfg", mCouponConfig);
        field("app_cfg", mAppDisplayConfig);
        field("en", mEnglishLocalization);
        field("hi", mHindiLocalization);
    }
};

struct SDKSettingsConfigRequest : ClientRequestData {
    ConfigCheckSum mHashes;

    void Fields(json::Visitor& field) { field("hashes", mHashes); }
};

struct SeverConfigSettingsInfo : ServerBasicData {
    ConfigData mConfigs;
    ConfigCheckSum mCheckSum;  // of what is current on the server

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("configs", mConfigs);
        field("checksum", mCheckSum);
    }
};

}  // namespace wb::platform
