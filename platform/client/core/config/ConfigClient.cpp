/*
 * Keeps configurations, their hashes and the user preferences in memory, and moves them between
 * disk, shipped resources and server. The constructor hooks the work to the manager's steps:
 * language first, then files, since the language decides which texts are loaded. UpdateSettings()
 * sends the held hashes, and the response replaces a configuration together with its hash. That
 * pairing is the central rule: a hash without its content would make the server withhold what the
 * client lacks. Slots let loading, saving and updating share one list of configurations.
 */
#include "platform/client/core/config/ConfigClient.h"

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "platform/client/core/storage/LocalFileStore.h"

namespace wb::platform {
namespace {

// These names locate data already on devices; changing one leaves the old data behind unread.
constexpr std::string_view kLanguagePreference = "sdk_language";
constexpr std::string_view kFingerPrintFile = "fngprt";
constexpr std::string_view kUserPreferenceFile = "usrpref";
constexpr std::string_view kPendingPaymentsFile = "pndpay";

// A language added here also needs a branch in TextsSlot(), which treats everything but "hi" as
// English.
bool IsSupportedLanguage(std::string_view inLanguage) {
    return inLanguage == "en" || inLanguage == "hi";
}

/// Empty for a member that is absent or does not decode.
std::string GetSerializableData(std::string_view inMember) {
    const auto bytes = codec::Base64Decode(inMember);
    return bytes ? codec::Gunzip(*bytes).value_or("") : "";
}

}  // namespace

// The members are pointers to members, so one slot can pick its hash from the held fingerprint,
// from a copy being saved or from the server's reply.
struct ConfigClient::Slot {
    std::string_view mFile;
    std::string ConfigCheckSum::*mHash;
    std::string ConfigData::*mDelivered;
};

// Each call passes a configuration of another type, so the visitor has to be generic. Of the
// texts, only the current language is visited; the other language's hash is left as it is.
template <class Visit>
void ConfigClient::ForEachConfig(Visit inVisit) {
    inVisit(Slot{"stng", &ConfigCheckSum::mSettingsCheckSum, &ConfigData::mSettingsData}, mSDKSettings);
    inVisit(Slot{"cpncfg", &ConfigCheckSum::mCouponConfigCheckSum, &ConfigData::mCouponConfig}, mCouponDetailsConfig);
    inVisit(Slot{"appcfg", &ConfigCheckSum::mAppDisplaySettingCheckSum, &ConfigData::mAppDisplayConfig},
            mAppDisplayConfig);
    inVisit(TextsSlot(), mLocalizationData);
}

ConfigClient::Slot ConfigClient::TextsSlot() const {
    if (mCurrentLanguage == "hi")
        return {"hi", &ConfigCheckSum::mLocalizationHindiCheckSum, &ConfigData::mHindiLocalization};
    return {"en", &ConfigCheckSum::mLocalizationEnglishCheckSum, &ConfigData::mEnglishLocalization};
}

ConfigClient::ConfigClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eInitialize).Add(this, &ConfigClient::LoadLanguage);
    On(ClientStep::eLoadFiles).Add(this, &ConfigClient::LoadAllConfigFiles);
    On(ClientStep::eSaveFiles).Add(this, &ConfigClient::SaveAllConfigFiles);
    On(ClientStep::eGetSettings).Add(this, &ConfigClient::UpdateSettings);
}

// An unsupported stored value, say "fr", leaves the current language at "en", and the write below
// replaces "fr" with it.
void ConfigClient::LoadLanguage() {
    const std::string stored = storage::prefs::GetString(kLanguagePreference);
    if (IsSupportedLanguage(stored)) mCurrentLanguage = stored;
    storage::prefs::SetString(kLanguagePreference, mCurrentLanguage);
}

void ConfigClient::ChangeCurrentLanguage(const std::string& inLanguage) {
    if (IsSupportedLanguage(inLanguage)) {
        // Saving has to come before the switch: TextsSlot() follows mCurrentLanguage, so saving
        // afterwards would write the old language's texts into the new language's file.
        mManager.Run({ClientStep::eSaveFiles});
        mCurrentLanguage = inLanguage;
        LoadConfig(TextsSlot(), mLocalizationData);
        // The texts loaded above serve until the reply arrives; if they had no hash, the request
        // now says so.
        UpdateSettings();
    } else {
        log::Error("Language {0} is NOT Supported ", inLanguage);
    }
    storage::prefs::SetString(kLanguagePreference, mCurrentLanguage);
}

template <class T>
void ConfigClient::LoadConfig(const Slot& inSlot, T& outConfig) {
    constexpr bool kIsTexts = std::is_same_v<T, LocalizationData>;
    const LocalFileStore& files = mManager.Files();
    std::string& hash = mFingerPrint.*inSlot.mHash;

    // Stored texts without a hash are a copy of what the game shipped back then, and may lack today's keys.
    if (!kIsTexts || !hash.empty()) {
        if (auto stored = files.LoadStoredVersionSpecific<T>(inSlot.mFile)) {
            // The hash stays as it is, because it belongs to the stored copy just taken.
            outConfig = std::move(*stored);
            return;
        }
    }
    hash.clear();  // or the server would never send the lost configuration again
    if constexpr (kIsTexts) {
        outConfig = LocalizationData::Shipped(mCurrentLanguage);
    } else {
        outConfig = LocalFileStore::LoadFromResource<T>(inSlot.mFile);
    }
}

void ConfigClient::LoadAllConfigFiles() {
    // The hashes come first, since LoadConfig() reads them and clears those whose file is lost.
    mFingerPrint = mManager.Files().LoadVersionSpecific<ConfigCheckSum>(kFingerPrintFile);
    ForEachConfig([this](const Slot& slot, auto& config) { LoadConfig(slot, config); });
    mUserPreference = mManager.Files().Load<UserPreference>(kUserPreferenceFile);
    // Older builds kept the payments in the preferences: they move to their own file, which is written first.
    const bool moves = !mUserPreference.Payments().IsEmpty();
    PendingPayments payments = mManager.Files().Load<PendingPayments>(kPendingPaymentsFile);
    // TakeIn() adds only what is not there yet, so a payment present in both files is not doubled.
    payments.TakeIn(mUserPreference.Payments());
    mUserPreference.EditPayments() = std::move(payments);
    // If the payments cannot be written to their own file, the old preferences file is not
    // rewritten here, and the next start can try the move again.
    if (moves && SavePendingPayments()) SaveUserPreference();
    // From here on, a signalled change to the payments is written at once instead of waiting for
    // the save step.
    mUserPreference.OnPendingPaymentsChanged.Add(this, &ConfigClient::SavePendingPayments);
}

void ConfigClient::SaveAllConfigFiles() {
    // Works on a copy because memory is still current when a write fails. If "cpncfg" cannot be
    // written, only the saved coupon hash is emptied, so the next run asks for that configuration
    // again.
    ConfigCheckSum saved = mFingerPrint;
    ForEachConfig([&](const Slot& slot, const auto& config) {
        if (!mManager.Files().SaveFileVersionSpecific(slot.mFile, config)) (saved.*slot.mHash).clear();
    });
    // Written after the configurations: the other order could leave a new hash beside an old file
    // if the run ended in between.
    mManager.Files().SaveFileVersionSpecific(kFingerPrintFile, saved);
    SaveUserPreference();
}

void ConfigClient::SaveUserPreference() {
    SavePendingPayments();
    mManager.Files().SaveFile(kUserPreferenceFile, mUserPreference);
}

bool ConfigClient::SavePendingPayments() {
    return mManager.Files().SaveFile(kPendingPaymentsFile, mUserPreference.Payments());
}

void ConfigClient::UpdateSettings() {
    mQueue.Send<SeverConfigSettingsInfo>(ServerMessageType::eSDKSetting,
                                         SDKSettingsConfigRequest{.mHashes = mFingerPrint},
                                         {this, &ConfigClient::UpdateSettingsResponse});
}

void ConfigClient::UpdateSettingsResponse(RequestStatus inStatus, const SeverConfigSettingsInfo* inReply) {
    if (!IsOk(inStatus, inReply)) return;
    // The text slot is chosen when the reply arrives, so texts for the language not in use are
    // passed over and their hash stays unchanged.
    ForEachConfig([&]<class T>(const Slot& slot, T& config) {
        const std::string text = GetSerializableData(inReply->mConfigs.*slot.mDelivered);
        if (text.empty()) return;
        // Decoding goes into a separate object, so a failure cannot leave the held configuration
        // half replaced. The hash is taken only on success, which keeps the configuration due for
        // delivery.
        if (auto delivered = json::TryDeserialize<T>(text)) {
            config = std::move(*delivered);
            mFingerPrint.*slot.mHash = inReply->mCheckSum.*slot.mHash;
        } else {
            log::Warning("The server's \"{}\" configuration cannot be read; the held one stays", slot.mFile);
        }
    });
}

void ConfigClient::GetRallAppConfig(const std::string& inStoreVersion, std::optional<ConfigHashes> inHashes,
                                    Reply<AppConfigInfo> inCallback) {
    mQueue.Send(ServerMessageType::eGetAppConfigs, AppConfigRequest(inStoreVersion, std::move(inHashes)),
                std::move(inCallback));
}

void ConfigClient::GetZorvaneWakeblitzConfigs(const std::string& inGameStoreVersion, ConfigHashes inHashes,
                                              Reply<AppConfigInfo> inCallback) {
    mQueue.Send(AppServerMessageType::eGetwakeblitzConfigs, AppConfigRequest(inGameStoreVersion, std::move(inHashes)),
                std::move(inCallback));
}

AppConfigRequestData ConfigClient::AppConfigRequest(const std::string& inStoreVersion,
                                                    std::optional<ConfigHashes> inHashes) const {
    // The account and game are read when the request is built, not when it is sent.
    return {{.mAccountId = AccountId(), .mGameId = GameId()}, inStoreVersion, std::move(inHashes)};
}

}  // namespace wb::platform
