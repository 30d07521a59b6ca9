#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/config/ConfigRecords.h"
#include "platform/client/core/config/LocalizationData.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {

/// The server-driven configurations, kept in step by their hashes; the language; and the user preferences.
class ConfigClient : public ClientFamily {
public:
    explicit ConfigClient(VelquinRallSDKManager& inManager);

    const SDKSettings& MirvoSDKSettings() const { return mSDKSettings; }
    const CouponDetailsConfig& CouponConfigDetails() const { return mCouponDetailsConfig; }
    const AppDisplayConfig& AppDisplayConfigDetails() const { return mAppDisplayConfig; }
    const LocalizationData& CurrentLocalizationData() const { return mLocalizationData; }
    UserPreference& CurrentUserPreference() { return mUserPreference; }

    /// "en" or "hi".
    const std::string& CurrentLanguage() const { return mCurrentLanguage; }
    void ChangeCurrentLanguage(const std::string& inLanguage);

    /// Asks for the configurations that differ from the held ones, and takes them over.
    void UpdateSettings();

    /// Whether a newer store version is on offer, and the host game's named configurations.
    void GetRallAppConfig(const std::string& inStoreVersion, std::optional<ConfigHashes> inHashes,
                          Reply<AppConfigInfo> inCallback);
    /// The game's own configurations whose hashes differ from those given.
    void GetZorvaneWakeblitzConfigs(const std::string& inGameStoreVersion, ConfigHashes inHashes,
                                    Reply<AppConfigInfo> inCallback);

private:
    /// Where one configuration lies on the disk, among the hashes and in the server's reply.
    struct Slot;
    template <class Visit>
    void ForEachConfig(Visit inVisit);
    Slot TextsSlot() const;

    AppConfigRequestData AppConfigRequest(const std::string& inStoreVersion,
                                          std::optional<ConfigHashes> inHashes) const;

    void LoadLanguage();
    void LoadAllConfigFiles();
    template <class T>
    void LoadConfig(const Slot& inSlot, T& outConfig);
    void SaveAllConfigFiles();
    void SaveUserPreference();
    bool SavePendingPayments();
    void UpdateSettingsResponse(RequestStatus inStatus, const SeverConfigSettingsInfo* inReply);

    SDKSettings mSDKSettings;
    CouponDetailsConfig mCouponDetailsConfig;
    AppDisplayConfig mAppDisplayConfig;
    LocalizationData mLocalizationData;
    ConfigCheckSum mFingerPrint;
    UserPreference mUserPreference;
    std::string mCurrentLanguage = "en";
};

}  // namespace wb::platform
