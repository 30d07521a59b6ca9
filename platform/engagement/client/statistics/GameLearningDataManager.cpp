/*
 * Keeps the player's session history, activity totals and reporting algorithms, and sends digests
 * of them to the server. InitManager loads all three before tracking begins; going to the
 * background closes the session, posts the digests and saves. Posting needs an initialized events
 * manager, whereas tracking and saving do not.
 */
#include "platform/engagement/client/statistics/GameLearningDataManager.h"

#include "engine/codec/Codec.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "platform/engagement/client/OVUtilities.h"
#include "platform/engagement/client/events/OVEventsManager.h"

namespace wb::platform {
namespace {

constexpr std::string_view kSessionsFile = "sessioninfolive.dat";
constexpr std::string_view kActivitiesFile = "gameactivitylive.dat";
constexpr std::string_view kAlgorithmsFile = "gameactivityalgolive.dat";
constexpr std::string_view kLastReportKey = "lastprocessedDate";

/// The files are compressed JSON, whose checksum shows any damage.
template <class T>
void SaveRecord(std::string_view inFile, const T& inRecord) {
    storage::Write(inFile, codec::Gzip(json::Serialize(inRecord)));
}

// A missing and a damaged file both yield a default-built record, so callers start empty and need
// no error path. Only the damaged one is moved aside.
template <class T>
T LoadRecord(std::string_view inFile) {
    if (!storage::Exists(inFile)) return {};
    // One that cannot be read goes aside as well, or every later save would fail on it or replace it.
    const auto bytes = storage::Read(inFile);
    if (auto record = json::TryDeserialize<T>(codec::Gunzip(bytes.value_or("")).value_or("")))
        return std::move(*record);
    storage::KeepAside(inFile);
    return {};
}

}  // namespace

// Each load replaces the whole object, so all of them must precede Start and StartRecording, whose
// effects would otherwise be overwritten.
void GameLearningDataManager::InitManager() {
    mSessionDays = LoadRecord<SessionHistory>(kSessionsFile);
    mSessionDays.SortSessionDays();
    mGameLearningAcivityDict = LoadRecord<ActivityStore>(kActivitiesFile);
    mGameActivityAlgoMapDict = LoadRecord<ActivityAlgorithms>(kAlgorithmsFile);
    mSessionDays.Start(OVUtilities::UtcNow());
    // The selected day is not among the saved fields and has to be set anew at every start.
    mGameLearningAcivityDict.StartRecording(OVUtilities::UtcNow());
}

void GameLearningDataManager::Save() const {
    // An emptied history leaves the file as it was.
    if (!mSessionDays.Days().empty()) SaveRecord(kSessionsFile, mSessionDays);
    SaveRecord(kActivitiesFile, mGameLearningAcivityDict);
    SaveRecord(kAlgorithmsFile, mGameActivityAlgoMapDict);
}

// The session is ended first so that the digests include it. Saving comes last because building
// the digests sorts and trims the data, and the files should hold that state.
void GameLearningDataManager::OnBackground() {
    SessionEnded();
    PostMLDetails();
    PostGameActivityDetails();
    Save();
}

// A window that is closed quits without going to the background first. In the background no session runs.
void GameLearningDataManager::OnQuit() {
    SessionEnded();
    Save();
}

// Return to the foreground: nothing is loaded again, the data in memory goes on.
void GameLearningDataManager::SessionStarted() {
    mSessionDays.Start(OVUtilities::UtcNow());
    mGameLearningAcivityDict.CheckAndUpdateTodaysActivityInfoDict(OVUtilities::UtcNow());
}

void GameLearningDataManager::SessionEnded() {
    mSessionDays.End(OVUtilities::UtcNow());
    DiscardAdditionalDays();
}

void GameLearningDataManager::DiscardAdditionalDays() {
    mSessionDays.DiscardAdditionalDays();
    mGameLearningAcivityDict.DiscardAdditionalDays();
}

// These keys name the activities in the saved totals, the algorithm map and the digest. Changing
// one would separate new samples from those already stored.
std::string GameLearningDataManager::GetMLKeyForGameActivity(eGameActivityType inType) {
    switch (inType) {
        case eGameActivityType::eCoreLoop: return "c_f";
        case eGameActivityType::eTrading: return "t_f";
        case eGameActivityType::eSocial: return "s_f";
        case eGameActivityType::ePayer: return "p_f";
        case eGameActivityType::eAdView: return "a_f";
    }
    return {};
}

// Built-in activities share one set of names with the custom ones, so a custom activity called
// "c_f" adds to the core loop's totals.
void GameLearningDataManager::TrackGameActivity(eGameActivityType inType, double inWeight) {
    TrackCustomGameActivity(GetMLKeyForGameActivity(inType), inWeight);
}

void GameLearningDataManager::TrackCustomGameActivity(const std::string& inName, double inWeight) {
    mGameLearningAcivityDict.TrackActivity(inName, inWeight);
}

void GameLearningDataManager::TrackCurrencyActivity(std::uint32_t inCurrencyType, eGameCurrencyActivityType inType,
                                                    double inWeight) {
    mGameLearningAcivityDict.TrackCurrency(inCurrencyType, inType, inWeight);
}

void GameLearningDataManager::TrackIAPActivity() {
    mGameLearningAcivityDict.TrackPurchase(OVUtilities::UtcNow());
}

void GameLearningDataManager::SetGameActivityReportingAlgorithm(eGameActivityType inType, eAlgorithm inAlgorithm) {
    SetCustomActivityReportingAlgorithm(GetMLKeyForGameActivity(inType), inAlgorithm);
}

void GameLearningDataManager::SetCustomActivityReportingAlgorithm(const std::string& inName, eAlgorithm inAlgorithm) {
    // Takes effect when a digest is built, not when weights are tracked, so a change also applies
    // to days recorded earlier.
    mGameActivityAlgoMapDict[inName] = inAlgorithm;
}

// Yields a digest at most once per UTC date, and only when at least two session days are held;
// otherwise null, which Post drops.
json::Value GameLearningDataManager::GetMLdetails() {
    const std::string today = OVUtilities::UtcNow().ToString("yyyy-MM-dd");
    if (mSessionDays.Days().size() < 2 || storage::prefs::GetString(kLastReportKey) == today) return {};
    // The date is marked when the digest is built, not when the server accepts it. A request that
    // fails is therefore not repeated until the next date.
    storage::prefs::SetString(kLastReportKey, today);
    mSessionDays.SortSessionDays();
    DiscardAdditionalDays();
    return mSessionDays.Digest();
}

// Has no daily limit, unlike the session digest: each move to the background can post the
// activities again.
json::Value GameLearningDataManager::GetGameActivityDetails() {
    DiscardAdditionalDays();
    return mGameLearningAcivityDict.Digest(mGameActivityAlgoMapDict);
}

void GameLearningDataManager::PostMLDetails() {
    // The check has to come before GetMLdetails is called, since that call marks the date as
    // reported. Without it, a day spent uninitialized would be used up with nothing sent.
    if (OVEventsManager::Instance().IsInitialized())
        Post(eOVMessageType::eReq_MLDetails, GetMLdetails(), "PostMLDetails");
}

void GameLearningDataManager::PostGameActivityDetails() {
    if (OVEventsManager::Instance().IsInitialized())
        Post(eOVMessageType::eReq_GameActivityDetails, GetGameActivityDetails(), "GameActivity");
}

void GameLearningDataManager::Post(eOVMessageType inType, const json::Value& inDigest, std::string_view inLabel) {
    // Null means that no report is due.
    if (inDigest.IsNull()) return;
    const auto message =
        json::Value::Object({{"details", inDigest}, {"token", OVEventsManager::Instance().GetDeviceToken()}});
    // The callback holds only a view of the label and may run after this method returns. The
    // callers pass string literals, which live long enough; a temporary string would not.
    OVServerInterface::Instance().RequestServer(inType, message, [inLabel](const OVServerResponse& response) {
        if (response.Says(eOVResponseStatus::Success)) log::Info("{} : SUCCESS", inLabel);
        if (response.Says(eOVResponseStatus::Failure)) log::Info("{} : FAILED", inLabel);
    });
}

}  // namespace wb::platform
