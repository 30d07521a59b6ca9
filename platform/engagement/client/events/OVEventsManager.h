#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Format.h"
#include "platform/engagement/client/OVServerInterface.h"
#include "platform/engagement/client/events/OVEvents.h"
#include "platform/engagement/client/events/OVOutbox.h"

namespace wb::platform {

/// Registers the device with the engagement server, reports to it, and receives its settings and campaigns.
class OVEventsManager : public OVAutoSingletonManager<OVEventsManager> {
public:
    static constexpr std::string_view kName = "OVEventsManager";

    static inline Event<bool> OnSDKInitalizationComplete;
    /// With a campaign; null when the server sent something that is not an object.
    static inline Event<const json::Value&> OnDidRecieveOrvistanData;
    static inline Event<const json::Value&> OnDidRecieveChurnDetails;
    static inline Event<bool> DeviceRegisteredForPushNotification;

    void EnableServer(const std::string& inBaseServerURL) { Server().SetServerType(inBaseServerURL); }
    void SetAccountId(const std::string& inAccountId) { Server().SetAccountId(inAccountId); }
    void SetProduct(const std::string& inProductId) { Server().SetProduct(inProductId); }
    void SetApplicationIdentifier(const std::string& inIdentifier) { Server().SetApplicationIdentifier(inIdentifier); }
    void SetCustomUserID(const std::string& inUserId);
    void SetIDFA(const std::string& inIDFA);
    void SetGameLanguage(const std::string& inLanguage);
    void EnableDebugLogs(bool inEnabled);
    void EnableLogging(bool inEnabled);
    void EnableServerLogs(bool inEnabled) { mIsEnableServerLogs = inEnabled; }

    OVResult Init(const std::string& inApiKey, const std::string& inSecretKey);
    /// True once the server has assigned the device its token.
    bool IsInitialized() const { return mIsSDKInitialzed; }
    int GetDeviceToken() const { return mDeviceToken; }
    std::string_view GetSDKVersion();

    /// The events that the server names as triggers go out at once, the others in batches.
    OVResult SendEvent(const OVEvent& inEvent);
    OVResult SendInAppEvent(const OVInAppEvent& inEvent);
    OVResult SendUserEvent(const OVUserEvent& inEvent);
    /// The server adds these details to those it has.
    OVResult SendUserIncrementalEvent(const OVUserEvent& inEvent);

    OVResult OVReached(int inCampaignId);
    OVResult OVViewed(int inCampaignId);
    OVResult OVConverted(int inCampaignId);
    OVResult OVPushReceived(int inCampaignId);

    void RegisterRemoteNotificationsWithDeviceToken(const std::string& pushToken);
    void CheckPushRegistrationStatus();
    void GameSyncCompleted(const std::string& inOldSyncID);
    void GameLaunchComplete();
    void GetChurnDetails() { PostEvent(eOVMessageType::eReq_ChurnDetails); }
    void AppDidFinishLaunch();

private:
    static constexpr int kNone = -1;
    static constexpr int mMaxResendTries = 3;
    static constexpr std::string_view kEventsFile = "batchedEvents.dat";
    static constexpr std::string_view kPurchasesFile = "batchedIAPEvents.dat";
    static constexpr std::string_view kUserDataFile = "sessionuserdata.dat";
    static constexpr std::string_view kEventListFile = "eventlist.dat";
    static constexpr std::string_view kSettingsFile = "settings.dat";
    static constexpr std::string_view kFingerprintFile = "fingerprint.dat";
    static constexpr std::string_view kABTestFile = "abtestdata.dat";

    static OVServerInterface& Server() { return OVServerInterface::Instance(); }
    static bool IsOnline();
    static std::string_view NetworkState();

    void InitManager() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnQuit() override;
    void SaveBackedData();
    void EndSession();
    void SetSessionCounters(std::int64_t inCount, std::int64_t inLength);

    /// `inAfterwards` hears how this very request ended, after the answer was handled.
    void PostEvent(eOVMessageType inType, json::Value inMessage = json::Value::Object(),
                   OVServerInterface::Completion inAfterwards = {});
    json::Value WithToken() const { return json::Value::Object({{"token", mDeviceToken}}); }
    OVResult SendUserDetails(eOVMessageType inType, const OVUserEvent& inEvent);

    bool IsListed(const json::Array& inNames, const std::string& inName, std::string_view inLogPattern);
    void FlushBatchedEvents(bool inIsForced);
    void Flush(OVOutbox& inOutbox, eOVMessageType inType, std::string_view inKey,
               OVServerInterface::Completion inAfterwards = {});

    template <class... Arguments>
    void Log(std::string_view inPattern, const Arguments&... inArguments) {
        LogEventData(text::Format(inPattern, inArguments...), /*isServerLog*/ false);
    }
    template <class... Arguments>
    void ServerLog(std::string_view inPattern, const Arguments&... inArguments) {
        LogEventData(text::Format(inPattern, inArguments...), /*isServerLog*/ true);
    }
    void LogEventData(const std::string& inText, bool isServerLog);

    // The server's answers, its settings and its campaigns: OVEventsManagerAnswers.cpp.
    void OnAnswer(eOVMessageType inRequest, const OVServerResponse& inResponse);
    void OnSuccess(eOVMessageType inAnswer, const json::Value& inData);
    void OnRefusal(eOVMessageType inAnswer);
    void TakeToken(const json::Value& inToken);
    void FetchSettingsFingerprint();
    void FetchSettings(json::Value inMessage, OVServerInterface::Completion inAfterwards = {});
    void TakeFingerprint(const json::Value& inData);
    void TakeConfigs(const json::Value& inConfigs);
    void GetConfigEventsInfo(const json::Value& inLists);
    void GetSettingsInfo(const json::Value& inSettings);
    void CheckForCampain();
    void GetCampainInfo(const json::Value& inCampaign);
    OVResult SendFeedback(std::string_view inOperation, eOVMessageType inType, int inCampaignId);
    OVResult SendOVServiceEvent(eOVMessageType inType, int inCampaignId);
    void ResendFailedOVServiceEvents(eOVMessageType inType);
    bool ForgetFeedback(eOVMessageType inType, const json::Value& inCampaignId);

    std::int64_t mSendEventFlushCount = 4;
    std::int64_t mServerLogFlushCount = 10;
    int mDeviceToken = kNone;
    std::int64_t mSessionCount = 0;   // since the last acknowledged report
    std::int64_t mSessionLength = 0;  // seconds
    std::int64_t mSessionStartSeconds = 0;
    std::int64_t mCampainID = kNone;  // goes with every message until the campaign is reported as reached
    bool mIsSDKInitialzed = false;
    bool mIsInSession = true;  // from the start or a return to the foreground until the app leaves it
    bool mIsEnableConsoleLogs = false;
    bool mIsEnableServerLogs = false;
    bool mIsEnableDebugLogs = false;
    OVOutbox mTriggeredEvents;
    OVOutbox mBatchedEvents;
    // A purchase goes with every purchase request until one that carried it is answered.
    OVOutbox mIAPEvents{OVOutbox::Sending::eKeepsUntilAnswered};
    OVOutbox mIAPBatchedEvents{OVOutbox::Sending::eKeepsUntilAnswered};
    json::Array mServerLogs;
    json::Array mTriggeredEventNames;
    json::Array mBlockedEventNames;
    json::Value mUserdataDict;
    json::Value mOVABTestIDDict;  // by campaign id
    /// For each kind of campaign feedback, how often it was sent for a campaign without being acknowledged.
    std::map<eOVMessageType, std::map<int, int>> mOutstandingFeedback;
};

}  // namespace wb::platform
