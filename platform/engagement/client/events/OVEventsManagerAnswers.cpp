/*
 * Turns the server's answers into state changes, follow-up requests and events for subscribers.
 * OnAnswer sorts them by outcome. An accepted initialization starts a chain: the token is stored,
 * the settings fingerprint is requested, and its answer leads to a request for the changed
 * configurations and, unless a campaign came along, to a campaign check. Campaign feedback runs
 * beside this: sends are counted per request type and campaign, an accepting answer removes the
 * count, and a refusal can trigger a resend until the limit is passed.
 */
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "platform/engagement/client/OVUtilities.h"
#include "platform/engagement/client/events/OVEventsManager.h"

namespace wb::platform {
namespace {

using enum eOVMessageType;
using json::Value;

/// The server writes numbers with or without quotes.
std::optional<std::int64_t> Number(const Value& inValue) {
    return text::ParseInt64(inValue.ToText());
}

// An answer's enumerator lies exactly 100 above that of its request, so an answer with value 105
// would belong to request 5. Feedback is counted under the request type, so an answer type that
// breaks this distance would look for its count in the wrong place.
eOVMessageType RequestOf(eOVMessageType inAnswer) {
    return static_cast<eOVMessageType>(static_cast<int>(inAnswer) - 100);
}

}  // namespace

// The transport outcome is tested before the server's own verdict. A request that failed on the
// way is only logged here, and its feedback count stays; only a refusal by the server reaches
// OnRefusal.
void OVEventsManager::OnAnswer(eOVMessageType inRequest, const OVServerResponse& inResponse) {
    // A log that did not arrive is not logged in turn, which with short batches would never end.
    const bool isServerLog = inRequest != eReq_Console_Log;
    if (inResponse.m_status == eOVResponseStatus::Failure ||
        inResponse.m_status == eOVResponseStatus::FailedToConnect) {
        LogEventData(text::Format("PostEvent response {0}", inResponse.m_data.ToText()), isServerLog);
    } else if (inResponse.Says(eOVResponseStatus::Success)) {
        OnSuccess(inResponse.MessageType(), inResponse.MessageData());
    } else if (inResponse.Says(eOVResponseStatus::Failure)) {
        LogEventData("Failed Response " + OVUtilities::ToJson(inResponse.m_data), isServerLog);
        OnRefusal(inResponse.MessageType());
    }
}

void OVEventsManager::OnSuccess(eOVMessageType inAnswer, const Value& inData) {
    switch (inAnswer) {
        case eRespo_InitSDK: TakeToken(inData["token"]); break;
        case eRespo_TrackIAPEvent:
        case eRespo_TrackEvent:
        case eRespo_HasCampain:
        case eRespo_Game_Launch_Complete:
            if (const Value* campaign = inData.Find("campaign")) GetCampainInfo(*campaign);
            break;
        // The current campaign is cleared first, then the shared branch below drops the feedback
        // count as for the other two answers.
        case eRespo_Campain_Reached: mCampainID = kNone; [[fallthrough]];
        case eRespo_Campain_Viewed:
        case eRespo_Campain_Push_Recieved: ForgetFeedback(RequestOf(inAnswer), inData["c_id"]); break;
        case eRespo_Campain_Converted:
            // Conversion ends the campaign's A/B test. The order of the two conditions matters:
            // the test is removed only when a conversion was still outstanding, so a repeated
            // answer leaves the dictionary alone, and the file is written only when an entry
            // really went.
            if (ForgetFeedback(RequestOf(inAnswer), inData["c_id"]) && mOVABTestIDDict.Remove(inData["c_id"].ToText()))
                OVUtilities::SaveDictionaryToFile(mOVABTestIDDict, kABTestFile);
            break;
        case eRespo_Analytics: SetSessionCounters(0, 0); [[fallthrough]];
        case eRespo_Set_UserDetails: OVUtilities::SaveDictionaryToFile(mUserdataDict, kUserDataFile); break;
        case eRespo_Settings:
            // Both kinds of settings request use the same message type, so the shape of the answer
            // tells them apart: a fingerprint object lists versions, anything else is taken as
            // configurations.
            inData["fingerprint"].IsObject() ? TakeFingerprint(inData) : TakeConfigs(inData["game_config"]);
            break;
        case eRespo_Is_Push_Registered: DeviceRegisteredForPushNotification.Raise(true); break;
        case eRespo_ChurnDetails:
            if (const Value* details = inData.Find("churn_details");
                details && OnDidRecieveChurnDetails.HasSubscribers()) {
                OnDidRecieveChurnDetails.Raise(*details);
                Log("getChurnDetails : churn data dictionary {0}", OVUtilities::ToJson(*details));
            }
            break;
        default: break;
    }
}

// A refused "reached" report is not sent again; it just clears the current campaign. The other
// three feedback types are resent. Types not listed leave no more than the log entry written by
// OnAnswer.
void OVEventsManager::OnRefusal(eOVMessageType inAnswer) {
    switch (inAnswer) {
        case eRespo_InitSDK:
            if (mIsEnableConsoleLogs) log::Info("Orvistan couldn't initialize SDK");
            OnSDKInitalizationComplete.Raise(false);
            break;
        case eRespo_Campain_Reached: mCampainID = kNone; break;
        case eRespo_Campain_Viewed:
        case eRespo_Campain_Converted:
        case eRespo_Campain_Push_Recieved: ResendFailedOVServiceEvents(RequestOf(inAnswer)); break;
        case eRespo_Is_Push_Registered: DeviceRegisteredForPushNotification.Raise(false); break;
        default: break;
    }
}

void OVEventsManager::TakeToken(const Value& inToken) {
    const auto token = text::ParseInt(inToken.ToText());
    if (!token) return;
    // Token and flag have to be set before the calls below: the fingerprint request copies the
    // token into its message, and CheckForCampain returns at once without the flag. Subscribers
    // hear of it last, when the manager already counts as initialized.
    mDeviceToken = *token;
    mIsSDKInitialzed = true;
    FetchSettingsFingerprint();
    FlushBatchedEvents(/*inIsForced*/ true);
    OnSDKInitalizationComplete.Raise(true);
}

void OVEventsManager::FetchSettingsFingerprint() {
    FetchSettings(Value::Object({{"token", mDeviceToken}, {"need_fingerprint", true}}));
}

void OVEventsManager::FetchSettings(Value inMessage, OVServerInterface::Completion inAfterwards) {
    // Has to stay ahead of the post, which moves the message away.
    Log("fetchSettingsFingerprint : {0} configs {1}", inMessage.Contains("need_fingerprint"),
        OVUtilities::ToJson(inMessage["required_configs"]));
    PostEvent(eReq_Settings, std::move(inMessage), std::move(inAfterwards));
    mServerLogs.clear();
}

// Asks only for configurations whose version differs from the saved one. With events 3 and
// settings 5 on file, an answer of events 4 and settings 5 requests just events.
void OVEventsManager::TakeFingerprint(const Value& inData) {
    // Without the field the present setting stays. With it, any value other than 1, even one that
    // is not a number, turns server logging off.
    if (inData.Contains("should_log")) mIsEnableServerLogs = Number(inData["should_log"]) == 1;

    const Value& fingerprint = inData["fingerprint"];
    const Value held = OVUtilities::ReadDictionaryFromFile(kFingerprintFile);
    json::Array changed;
    for (const auto& [name, version] : fingerprint.Members()) {
        // Versions are compared as text, which makes a quoted and an unquoted number equal.
        if (!held.Contains(name) || held[name].ToText() != version.ToText()) changed.push_back(name);
    }

    if (changed.empty()) {
        // Written even without a change, so names the server no longer sends disappear from the
        // file.
        OVUtilities::SaveDictionaryToFile(fingerprint, kFingerprintFile);
    } else {
        // Saved only once its configurations are here, so that they are asked for again when this request fails.
        FetchSettings(
            Value::Object({{"token", mDeviceToken}, {"required_configs", changed}}),
            [fingerprint](const OVServerResponse& response) {
                // The callback owns a copy of the fingerprint, because the answer it was taken
                // from may be gone by then. Success alone is not enough: without a configuration
                // object the old versions stay on file.
                if (response.Says(eOVResponseStatus::Success) && response.MessageData()["game_config"].IsObject())
                    OVUtilities::SaveDictionaryToFile(fingerprint, kFingerprintFile);
            });
    }

    const Value* campaign = inData.Find("campaign");
    campaign ? GetCampainInfo(*campaign) : CheckForCampain();
}

// Each part is applied and saved on its own. One without members leaves both the values in use and
// its file as they were.
void OVEventsManager::TakeConfigs(const Value& inConfigs) {
    if (const Value& lists = inConfigs["events"]; !lists.Members().empty()) {
        GetConfigEventsInfo(lists);
        OVUtilities::SaveDictionaryToFile(lists, kEventListFile);
    }
    if (const Value& settings = inConfigs["settings"]; !settings.Members().empty()) {
        GetSettingsInfo(settings);
        OVUtilities::SaveDictionaryToFile(settings, kSettingsFile);
    }
}

// A list that arrives replaces the previous one as a whole; one that is missing leaves it in
// force.
void OVEventsManager::GetConfigEventsInfo(const Value& inLists) {
    if (const Value* triggers = inLists.Find("triggers")) mTriggeredEventNames = triggers->Items();
    if (const Value* blocked = inLists.Find("blocked")) mBlockedEventNames = blocked->Items();
    Log("getConfigEventsInfo triggeredEventNames:  {0}", OVUtilities::ToJson(mTriggeredEventNames));
    Log("getConfigEventsInfo blockedEventNames :  {0}", OVUtilities::ToJson(mBlockedEventNames));
}

void OVEventsManager::GetSettingsInfo(const Value& inSettings) {
    // A missing or unreadable count keeps the value in use.
    mSendEventFlushCount = Number(inSettings["cache_count"]).value_or(mSendEventFlushCount);
    mServerLogFlushCount = Number(inSettings["log_count"]).value_or(mServerLogFlushCount);
    Log("getSettingsInfo flushCachecount :  {0}", mSendEventFlushCount);
    Log("getSettingsInfo serverLogCount :  {0}", mServerLogFlushCount);
}

void OVEventsManager::CheckForCampain() {
    if (!mIsSDKInitialzed) return;
    Log("checkForCampain");
    PostEvent(eReq_HasCampain, WithToken());
    mServerLogs.clear();
}

void OVEventsManager::GetCampainInfo(const Value& inCampaign) {
    // Anything but an object is handed on as null.
    const Value campaign = inCampaign.IsObject() ? inCampaign : Value();
    if (const auto id = Number(campaign["id"])) {
        mCampainID = *id;
        const std::string key = std::to_string(*id);
        // The first test stored for a campaign holds until its conversion is acknowledged;
        // receiving the campaign again does not change it.
        if (const auto test = Number(campaign["what"]["ab_test"]); test && !mOVABTestIDDict.Contains(key)) {
            mOVABTestIDDict.Set(key, *test);
            OVUtilities::SaveDictionaryToFile(mOVABTestIDDict, kABTestFile);
            Log("abtest maped {0} abtestid : {1}", key, *test);
        }
    }
    if (!OnDidRecieveOrvistanData.HasSubscribers()) return;
    OnDidRecieveOrvistanData.Raise(campaign);
    Log("getCampainInfo : campain dict dictionary {0}", OVUtilities::ToJson(campaign));
}

OVResult OVEventsManager::OVReached(int inCampaignId) {
    return SendFeedback("OVReached", eReq_Campain_Reached, inCampaignId);
}

OVResult OVEventsManager::OVViewed(int inCampaignId) {
    return SendFeedback("OVViewed", eReq_Campain_Viewed, inCampaignId);
}

OVResult OVEventsManager::OVConverted(int inCampaignId) {
    return SendFeedback("OVConverted", eReq_Campain_Converted, inCampaignId);
}

OVResult OVEventsManager::OVPushReceived(int inCampaignId) {
    return SendFeedback("OVPushReceived", eReq_Campain_Push_Recieved, inCampaignId);
}

OVResult OVEventsManager::SendFeedback(std::string_view inOperation, eOVMessageType inType, int inCampaignId) {
    ServerLog("{0} : campainID {1} networkstate {2} sdkSate {3}", inOperation, inCampaignId, NetworkState(),
              mIsSDKInitialzed);
    if (!mIsSDKInitialzed) return OVResult::SDKNotInitialized;
    if (inCampaignId == kNone) return OVResult::InvalidParameters;
    return SendOVServiceEvent(inType, inCampaignId);
}

OVResult OVEventsManager::SendOVServiceEvent(eOVMessageType inType, int inCampaignId) {
    std::map<int, int>& sendCounts = mOutstandingFeedback[inType];
    // The count is compared before it grows. With a limit of 3, the calls see 0, 1, 2 and 3 and go
    // on, which is one send and three resends; the fifth sees 4, drops the entry and fails. A
    // later call for that campaign starts again from 0.
    if (sendCounts[inCampaignId]++ > mMaxResendTries) {
        sendCounts.erase(inCampaignId);
        return OVResult::Failure;
    }
    // Comes after the counting on purpose of the bookkeeping: an attempt without network uses up a
    // try, yet stays outstanding, so the next resend of this type includes it.
    if (!IsOnline()) return OVResult::NoNetwork;

    Value message = Value::Object({{"c_id", inCampaignId}});
    if (const Value* test = mOVABTestIDDict.Find(std::to_string(inCampaignId))) {
        message.Set("ab_test", *test);
        Log("sendOVServiceEvent abtest added for campinID : {0} abtestid :  {1}", inCampaignId, test->ToText());
    }
    PostEvent(inType, std::move(message));
    return OVResult::Success;
}

// Resends whatever is outstanding for the type, not just the refused campaign, and each resend
// counts towards the limit. The loop runs over a copy because SendOVServiceEvent can erase the
// very entry being visited.
void OVEventsManager::ResendFailedOVServiceEvents(eOVMessageType inType) {
    const std::map<int, int> outstanding = mOutstandingFeedback[inType];  // sending changes it
    for (const auto& [campaignId, sendCount] : outstanding) SendOVServiceEvent(inType, campaignId);
}

// True only when a count was really removed. An unreadable id or a second answer for the same
// campaign gives false, on which the conversion branch of OnSuccess relies.
bool OVEventsManager::ForgetFeedback(eOVMessageType inType, const Value& inCampaignId) {
    const auto id = text::ParseInt(inCampaignId.ToText());
    return id && mOutstandingFeedback[inType].erase(*id) > 0;
}

}  // namespace wb::platform
