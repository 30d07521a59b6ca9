#include "platform/engagement/analytics/UserAnalyticsProgressManager.h"

#include "engine/storage/Storage.h"
#include "platform/client/core/storage/FileUtilities.h"
#include "platform/engagement/analytics/AnalyticPrefKey.h"
#include "platform/engagement/analytics/GameForAnalytics.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

constexpr char kAnalyticsUserProgressFileName[] = "anltycs_junk_data.json";

}  // namespace

void Ranks::Fields(json::Visitor& field) {
    for (std::size_t index = 0; index < mCounts.size(); ++index)
        field(fmt::format("Rank{:02}", index + 1), mCounts[index]);
}

void IndividualTournamentProgress::Fields(json::Visitor& field) {
    field("Ranks", Ranks);
    field("Attempt", Attempt);
    field("UserRank", UserRank);
    field("BestScore", BestScore);
    field("BestScoreAttempt", BestScoreAttempt);
}

UserAnalyticsProgressManager& UserAnalyticsProgressManager::SharedInstance() {
    static RunLocal<UserAnalyticsProgressManager> sGlobalRef;
    return *sGlobalRef;
}

UserAnalyticsProgressManager::UserAnalyticsProgressManager() {
    LoadCurrentProgress();
    GameForAnalytics::Current().RegisterConfigHandler("collectables",
                                                      Guard(this, &UserAnalyticsProgressManager::OnConfigUpdated));
}

// A copy in the configuration store overrides what this device has saved.
void UserAnalyticsProgressManager::LoadCurrentProgress() {
    // The first file of this name found is an older build's, not to be trusted; it goes once.
    if (storage::prefs::GetInt("file_delete_userdata", -1) != 1 && storage::Exists(kAnalyticsUserProgressFileName)) {
        storage::Remove(kAnalyticsUserProgressFileName);
        storage::prefs::SetInt("file_delete_userdata", 1);
    }
    std::string text = GameForAnalytics::Current().LoadConfigFile(kAnalyticsUserProgressFileName).value_or("");
    const bool isOwnFile = text.empty();
    if (isOwnFile) {
        const auto stored = storage::Read(kAnalyticsUserProgressFileName);
        // One that cannot be read goes aside as well, or every later save would fail on it.
        if (!stored && storage::Exists(kAnalyticsUserProgressFileName)) {
            storage::KeepAside(kAnalyticsUserProgressFileName);
        }
        text = stored.value_or("");
    }
    if (text.empty()) return;

    auto progress = json::TryDeserialize<UserAnalyticsProgress>(text);
    if (!progress) {
        // The results in memory stay in use.
        if (isOwnFile) storage::KeepAside(kAnalyticsUserProgressFileName);
        return;
    }
    mAnalyticalProgress = std::move(*progress);
}

void UserAnalyticsProgressManager::SaveAnalyticalProgress() const {
    FileUtilities::SaveToFile(json::Serialize(mAnalyticalProgress), kAnalyticsUserProgressFileName,
                              EncryptionType::eNone);
    // The file is this build's own from now on: the next load must not take it for an older build's and delete it.
    storage::prefs::SetInt("file_delete_userdata", 1);
}

const IndividualTournamentProgress* UserAnalyticsProgressManager::GetTournamentProgress(
    const std::string& inTournamentId) const {
    const auto entry = mAnalyticalProgress.TournamentsProgress.find(inTournamentId);
    return entry == mAnalyticalProgress.TournamentsProgress.end() ? nullptr : &entry->second;
}

void UserAnalyticsProgressManager::UpdateTournamentProgress(const std::string& inTournamentId, std::int64_t inRank,
                                                            std::int64_t inBestScore) {
    const auto best = static_cast<int>(inBestScore);  // its low 32 bits
    auto [entry, isNew] = mAnalyticalProgress.TournamentsProgress.try_emplace(inTournamentId);
    IndividualTournamentProgress& progress = entry->second;
    ++progress.Attempt;
    progress.UserRank = inRank;
    // A stored entry takes a new best only when it beats the one it holds.
    if (isNew || progress.BestScore < best) {
        progress.BestScore = best;
        progress.BestScoreAttempt = progress.Attempt;
    }
    if (inRank >= 1 && inRank <= std::ssize(progress.Ranks.mCounts)) ++progress.Ranks.mCounts[inRank - 1];
    SaveAnalyticalProgress();

    if (ReachesMilestone(3, "play_3_trnmnt_zorvane")) Events().OnThreeTournamentsCompletion();
    if (ReachesMilestone(10, "play_10_trnmnt_zorvane")) Events().OnTenTournamentsCompletion();
}

bool UserAnalyticsProgressManager::ReachesMilestone(std::size_t inTournaments, std::string_view inPreference) const {
    return mAnalyticalProgress.TournamentsProgress.size() == inTournaments && IsFirstTime(inPreference);
}

}  // namespace wb::platform
