#include "platform/engagement/client/events/OVEventsManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "platform/engagement/client/OVUtilities.h"
#include "platform/engagement/client/statistics/GameLearningDataManager.h"

namespace wb::platform {
namespace {

using enum eOVMessageType;
using json::Value;

std::int64_t NowSeconds() {
    return OVUtilities::UtcNow().ToUnixSeconds();
}

}  // namespace

void OVEventsManager::InitManager() {
    mBatchedEvents.AddAll(OVUtilities::ReadObjectListFromFile(kEventsFile).Items());
    mIAPBatchedEvents.AddAll(OVUtilities::ReadObjectListFromFile(kPurchasesFile).Items());
    GetConfigEventsInfo(OVUtilities::ReadDictionaryFromFile(kEventListFile));
    GetSettingsInfo(OVUtilities::ReadDictionaryFromFile(kSettingsFile));
    mUserdataDict = Value::ObjectOf(OVUtilities::ReadDictionaryFromFile(kUserDataFile).Members());
    mSessionCount = mUserdataDict["session"].AsInt();
    mSessionLength = mUserdataDict["length"].AsInt();
    mOVABTestIDDict = Value::ObjectOf(OVUtilities::ReadDictionaryFromFile(kABTestFile).Members());
    mSessionStartSeconds = NowSeconds();
    GameLearningDataManager::Instance();
}

bool OVEventsManager::IsOnline() {
    return native::Device().reachability != native::Reachability::NotReachable;
}

std::string_view OVEventsManager::NetworkState() {
    return native::Name(native::Device().reachability);
}

void OVEventsManager::SetCustomUserID(const std::string& inUserId) {
    Server().UseCustomID(inUserId);
    ServerLog("setCustomUserID : id {0}", inUserId);
}

void OVEventsManager::SetIDFA(const std::string& inIDFA) {
    ServerLog("setIDFA : idfa {0}", inIDFA);
}

void OVEventsManager::SetGameLanguage(const std::string& inLanguage) {
    Server().SetGameLanguage(inLanguage);
    Log("SetGameLanguage :  {0}", inLanguage);
}

void OVEventsManager::EnableDebugLogs(bool inEnabled) {
    mIsEnableDebugLogs = inEnabled;
    Server().EnableDebugLogs(inEnabled);
}

void OVEventsManager::EnableLogging(bool inEnabled) {
    mIsEnableConsoleLogs = inEnabled;
    ServerLog("enableLogging : {0}", inEnabled);
}

std::string_view OVEventsManager::GetSDKVersion() {
    Log("getSDKVersion : version {0}", OVServerInterface::kSDKVersion);
    return OVServerInterface::kSDKVersion;
}

OVResult OVEventsManager::Init(const std::string& inApiKey, const std::string& inSecretKey) {
    const auto console = [this](std::string_view line) {
        if (mIsEnableConsoleLogs) log::Write(log::Level::Info, line);
    };
    console(text::Format("init : networkstate {0} sdkSate {1}", NetworkState(), mIsSDKInitialzed));
    if (!IsOnline()) {
        console("Orvistan init failed: No Network Connection");
        return OVResult::NoNetwork;
    }
    if (inApiKey.empty() || inSecretKey.empty()) {
        console("Orvistan init failed: InValid Parameters");
        return OVResult::InvalidParameters;
    }
    if (mIsSDKInitialzed) return OVResult::InvalidParameters;
    PostEvent(eReq_InitSDK, Value::Object({{"api_key", inApiKey}, {"api_secret", inSecretKey}}));
    return OVResult::Success;
}

OVResult OVEventsManager::SendEvent(const OVEvent& inEvent) {
    const std::string& name = inEvent.eventName;
    if (name.empty()) return OVResult::InvalidParameters;
    if (IsListed(mBlockedEventNames, name, "isBlockedEvent :  eventname {0} isblocked {1}"))
        return OVResult::InvalidEvent;

    const bool isTriggered =
        IsListed(mTriggeredEventNames, name, "isTriggeredEvent :  eventname {0} istriggered {1}") && IsOnline();
    const Value record = inEvent.ToRecord();
    Log("AdAddEventToList isTriggered {0} with dictionary {1}", isTriggered, OVUtilities::ToJson(record));
    if (isTriggered) {
        mTriggeredEvents.Add(record);
        Flush(mTriggeredEvents, eReq_TrackEvent, "events",
              [this](const OVServerResponse&) { mTriggeredEvents.HandOverTo(mBatchedEvents); });
    } else {
        mBatchedEvents.Add(record);
        FlushBatchedEvents(/*inIsForced*/ false);
    }
    return OVResult::Success;
}

OVResult OVEventsManager::SendInAppEvent(const OVInAppEvent& inEvent) {
    if (inEvent.productID.empty()) return OVResult::InvalidParameters;
    const bool isTriggered = IsOnline();
    const Value record = inEvent.ToRecord();
    Log("AddIAPEventToList isTriggered {0} with dictionary {1}", isTriggered, OVUtilities::ToJson(record));
    if (!isTriggered) {
        mIAPBatchedEvents.Add(record);
        FlushBatchedEvents(/*inIsForced*/ false);
        return OVResult::Success;
    }
    mIAPEvents.Add(record);
    Log("flushIAPEvents : istriggered {0} eventcount {1}", isTriggered, mIAPEvents.ShipmentSize());
    Flush(mIAPEvents, eReq_TrackIAPEvent, "purchases", [this](const OVServerResponse& response) {
        if (response.Says(eOVResponseStatus::Failure)) mIAPEvents.HandOverTo(mIAPBatchedEvents);
    });
    return OVResult::Success;
}

bool OVEventsManager::IsListed(const json::Array& inNames, const std::string& inName, std::string_view inLogPattern) {
    const bool isListed = std::ranges::count(inNames, inName, &Value::AsString) > 0;
    Log(inLogPattern, inName, isListed);
    return isListed;
}

void OVEventsManager::FlushBatchedEvents(bool inIsForced) {
    const auto waiting = static_cast<std::int64_t>(mBatchedEvents.ShipmentSize() + mIAPBatchedEvents.ShipmentSize());
    if (!IsOnline() || (!inIsForced && waiting < mSendEventFlushCount)) return;
    Flush(mBatchedEvents, eReq_Track_BatchEvent, "events");
    Flush(mIAPBatchedEvents, eReq_Track_Batch_IAPEvent, "purchases");
}

void OVEventsManager::Flush(OVOutbox& inOutbox, eOVMessageType inType, std::string_view inKey,
                            OVServerInterface::Completion inAfterwards) {
    if (inOutbox.ShipmentSize() == 0) return;
    OVOutbox::Shipment shipment = inOutbox.Ship();
    PostEvent(inType, Value::Object({{std::string(inKey), std::move(shipment.mRecords)}}),
              [&inOutbox, id = shipment.mId, inAfterwards](const OVServerResponse& response) {
                  // Events are done with once the server has answered, even with a refusal, and go again only when
                  // they never got there. Purchases stay until they are accepted.
                  const bool isAnswered = response.Says(eOVResponseStatus::Success) ||
                                          (!inOutbox.KeepsUntilAnswered() && response.Says(eOVResponseStatus::Failure));
                  inOutbox.Settle(id, isAnswered);
                  if (inAfterwards) inAfterwards(response);
              });
}

OVResult OVEventsManager::SendUserEvent(const OVUserEvent& inEvent) {
    return SendUserDetails(eReq_Set_UserDetails, inEvent);
}

OVResult OVEventsManager::SendUserIncrementalEvent(const OVUserEvent& inEvent) {
    return SendUserDetails(eReq_Set_UserDetailsIncremental, inEvent);
}

OVResult OVEventsManager::SendUserDetails(eOVMessageType inType, const OVUserEvent& inEvent) {
    if (!mIsSDKInitialzed) return OVResult::SDKNotInitialized;
    if (!IsOnline()) return OVResult::NoNetwork;

    Value message = Value::Object();
    const auto addIfChanged = [&](std::string_view key, const std::string& id) {
        if (!id.empty() && mUserdataDict[key].ToText() != id) message.Set(key, mUserdataDict.Set(key, id));
    };
    addIfChanged("gcid", inEvent.gcID);
    addIfChanged("fbid", inEvent.fbID);
    addIfChanged("idfa", inEvent.idfa);
    addIfChanged("idfv", inEvent.idfv);
    addIfChanged("mid", inEvent.mongoID);
    if (inEvent.details.Size() > 0) message.Set("details", inEvent.details);

    Log("sendUserEvent {0}", OVUtilities::ToJson(message));
    if (message.Size() > 0) PostEvent(inType, std::move(message));
    return OVResult::Success;
}

void OVEventsManager::RegisterRemoteNotificationsWithDeviceToken(const std::string& pushToken) {
    ServerLog("registerRemoteNotificationsWithDeviceToken : networkstate {0} sdkSate {1}  deviceToken {2}",
              NetworkState(), mIsSDKInitialzed, OVUtilities::kMask);
    if (mIsSDKInitialzed && IsOnline())
        PostEvent(eReq_Reg_PushToken, Value::Object({{"token", mDeviceToken}, {"push_token", pushToken}}));
}

void OVEventsManager::CheckPushRegistrationStatus() {
    if (mIsSDKInitialzed) PostEvent(eReq_Is_Push_Registered, WithToken());
}

void OVEventsManager::GameSyncCompleted(const std::string& inOldSyncID) {
    if (!mIsSDKInitialzed) return;
    Value message = WithToken();
    if (!inOldSyncID.empty()) message.Set("old_id", inOldSyncID);
    PostEvent(eReq_Game_Sync, std::move(message));
}

void OVEventsManager::GameLaunchComplete() {
    if (mIsSDKInitialzed && IsOnline()) PostEvent(eReq_Game_Launch_Complete);
}

void OVEventsManager::AppDidFinishLaunch() {
    mSessionStartSeconds = NowSeconds();
    Log("AppDidFinishLaunch");
}

void OVEventsManager::PostEvent(eOVMessageType inType, Value inMessage, OVServerInterface::Completion inAfterwards) {
    if (mCampainID != kNone && !inMessage.Contains("c_id")) inMessage.Set("c_id", mCampainID);
    if (mIsSDKInitialzed && mDeviceToken != kNone && !inMessage.Contains("token")) inMessage.Set("token", mDeviceToken);
    if (mIsEnableDebugLogs)
        Log("PostEvent {0} with data : {1}", Name(inType), OVUtilities::ToJson(OVUtilities::Masked(inMessage)));
    Server().RequestServer(inType, inMessage,
                           Guard(this, [this, inType, inAfterwards](const OVServerResponse& response) {
                               OnAnswer(inType, response);
                               if (inAfterwards) inAfterwards(response);
                           }));
}

void OVEventsManager::LogEventData(const std::string& inText, bool isServerLog) {
    if (mIsEnableDebugLogs) log::Write(log::Level::Info, inText);
    if (inText.empty() || !isServerLog || !mIsEnableServerLogs || !mIsSDKInitialzed || mServerLogFlushCount <= 0)
        return;
    mServerLogs.push_back(inText);
    if (IsOnline() && std::ssize(mServerLogs) >= mServerLogFlushCount)
        PostEvent(eReq_Console_Log, Value::Object({{"logs", std::exchange(mServerLogs, {})}}));
}

void OVEventsManager::OnBackground() {
    Log("application paused : {0}", true);
    EndSession();
    Log("onApplicationPause : networkstate {0} sdkSate {1}  sessioncount {2} sessionlength {3}", NetworkState(),
        mIsSDKInitialzed, mSessionCount, mSessionLength);
    SaveBackedData();
    if (mIsSDKInitialzed && IsOnline())
        PostEvent(eReq_Analytics, Value::Object({{"session", mSessionCount}, {"length", mSessionLength}}));
}

void OVEventsManager::OnForeground() {
    Log("application paused : {0}", false);
    mSessionStartSeconds = NowSeconds();
    mIsInSession = true;
    if (mIsSDKInitialzed) FetchSettingsFingerprint();
}

void OVEventsManager::OnQuit() {
    Log("application quit");
    // A window that is closed quits without going to the background first.
    if (mIsInSession) EndSession();
    SaveBackedData();
}

void OVEventsManager::EndSession() {
    mIsInSession = false;
    // The clock may have been set back meanwhile.
    const std::int64_t length = std::max<std::int64_t>(NowSeconds() - mSessionStartSeconds, 0);
    SetSessionCounters(mSessionCount + 1, mSessionLength + length);
}

void OVEventsManager::SetSessionCounters(std::int64_t inCount, std::int64_t inLength) {
    mUserdataDict.Set("session", mSessionCount = inCount);
    mUserdataDict.Set("length", mSessionLength = inLength);
}

void OVEventsManager::SaveBackedData() {
    Log("SaveBackedData");
    json::Array purchases = mIAPBatchedEvents.All();
    for (Value& undelivered : mIAPEvents.Waiting()) purchases.push_back(std::move(undelivered));
    OVUtilities::SaveListToFile(mBatchedEvents.Waiting(), kEventsFile);
    OVUtilities::SaveListToFile(purchases, kPurchasesFile);
    OVUtilities::SaveDictionaryToFile(mUserdataDict, kUserDataFile);
}

}  // namespace wb::platform
