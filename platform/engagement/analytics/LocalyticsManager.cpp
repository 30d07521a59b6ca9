/*
 * Tags events on the native analytics client, refreshing the account and the custom dimensions
 * just before each one. The shared component starts the session when it is created, and SendEvent
 * does the rest. Without a native client both do nothing, so callers need not check for one.
 */
#include "platform/engagement/analytics/LocalyticsManager.h"

#include "engine/core/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/engagement/analytics/AnalyticPrefKey.h"
#include "platform/engagement/analytics/GameForAnalytics.h"

namespace wb::platform {
namespace {

constexpr std::string_view kPackageId = "com.velquin.zorvanethreewakeblitz";

std::string OrNA(const std::string& inValue) {
    return inValue.empty() ? "NA" : inValue;
}

std::string Preference(std::string_view inKey) {
    return storage::prefs::GetString(inKey, "NA");
}

}  // namespace

LocalyticsManager& LocalyticsManager::SharedInstance() {
    static Handle<LocalyticsManager> sGlobalRef;
    return FindOrCreate(sGlobalRef, "LocalyticsManager");
}

void LocalyticsManager::OnCreated() {
    Owner().KeepAcrossScenes();
    if (auto* client = native::AnalyticsClient::Current()) client->StartSession();
}

void LocalyticsManager::SendEvent(const std::string& inEventName, Attributes inAttributeDict) {
    native::AnalyticsClient* client = native::AnalyticsClient::Current();
    if (inEventName.empty() || !client) return;
    // Must come before TagEvent, so that the event is recorded under the present player and mode
    // and not under those of the event before.
    UpdateCustomDimension(*client);
    VerifyUnspecifiedEntries(inAttributeDict);
    client->TagEvent(text::Format("New {0}", inEventName), inAttributeDict);
}

void LocalyticsManager::UpdateCustomDimension(native::AnalyticsClient& client) {
    const VelquinRallSDKManager& manager = VelquinRallSDKManager::Instance();
    if (manager.IsLoggedIn()) client.SetCustomerId(manager.AccountId());

    using enum LocalyticsCustomDimension;
    // The enumerator's number is the index the service receives, so eTournamentID fills dimension
    // 3. Renumbering the enum would move values to other dimensions.
    const auto set = [&](LocalyticsCustomDimension dimension, const std::string& value) {
        client.SetCustomDimension(static_cast<int>(dimension), OrNA(value));
    };
    set(eRegistrationSource, Preference(AnalyticPrefKey::kPrefAnalyticCustDimRegistrationSource));
    set(eGameMode, GameForAnalytics::Current().IsLaunchedForContest() ? "Tournament" : "SinglePlayer");
    set(eTournamentID,
        text::Format("{0}_{1}", kPackageId, Preference(AnalyticPrefKey::kPrefAnalyticCustDimTournamnetId)));
    set(eInputControllerType, storage::prefs::GetInt("CONTROLSTATUS") == 1 ? "Touch" : "Accelerometer");
}

// Works in place on SendEvent's own copy of the attributes, so the caller's map is untouched. Keys
// are left as they are, even when empty.
void LocalyticsManager::VerifyUnspecifiedEntries(Attributes& attributes) {
    for (auto& [key, value] : attributes) value = OrNA(value);
}

// Each attribute takes a line of its own, and the first one shares the line of the event's name.
void LocalyticsManager::LogEventToFile(const std::string& inEventName, const Attributes& inAttributes) {
    std::string lines;
    for (const auto& [key, value] : inAttributes) lines += text::Format("{0} : {1}\n", key, value);
    storage::Append("AnalyticEvents.txt", text::Format("\n\n{0} : {1}\n", inEventName, lines));
}

}  // namespace wb::platform
