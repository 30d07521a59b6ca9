#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/codec/Record.h"
#include "engine/core/Handle.h"

namespace wb::platform {

/// How many results had each of the first ten ranks, under the keys Rank01 to Rank10.
struct Ranks {
    std::array<std::int64_t, 10> mCounts{};

    void Fields(json::Visitor& field);
};

struct IndividualTournamentProgress {
    platform::Ranks Ranks;
    int Attempt = 0;
    std::int64_t UserRank = 0;  // of the latest result
    int BestScore = 0;
    int BestScoreAttempt = 0;

    void Fields(json::Visitor& field);
};

struct UserAnalyticsProgress {
    std::map<std::string, IndividualTournamentProgress> TournamentsProgress;  // by tournament id

    void Fields(json::Visitor& field) { field("TournamentsProgress", TournamentsProgress); }
};

/// Keeps the player's tournament results, and raises the milestones of three and ten tournaments, each once.
class UserAnalyticsProgressManager : public Tracked {
public:
    static UserAnalyticsProgressManager& SharedInstance();
    UserAnalyticsProgressManager();

    /// Null for a tournament without a result.
    const IndividualTournamentProgress* GetTournamentProgress(const std::string& inTournamentId) const;
    void UpdateTournamentProgress(const std::string& inTournamentId, std::int64_t inRank, std::int64_t inBestScore);

private:
    void OnConfigUpdated(const std::string& /*configName*/) { LoadCurrentProgress(); }
    void LoadCurrentProgress();
    void SaveAnalyticalProgress() const;
    /// True, once in an installation, when there are results in exactly that many tournaments.
    bool ReachesMilestone(std::size_t inTournaments, std::string_view inPreference) const;

    UserAnalyticsProgress mAnalyticalProgress;
};

}  // namespace wb::platform
