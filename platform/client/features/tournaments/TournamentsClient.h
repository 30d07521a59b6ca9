#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/tournaments/LeaderboardRecords.h"

namespace wb::platform {

class PooledPrizes;

/// Entering tournaments, their scores, leaderboards and history. Listing them is TournamentStore's work, and the
/// active one is ContestClient's.
class TournamentsClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void RegisterForTournament(const std::string& inTournamentId, Reply<ServerBasicData> inCallback);
    /// The server chooses the tournament.
    void RegisterForFirstCashTournament(Reply<FirstCashTournamentServerResponse> inCallback);

    /// For the active tournament; answers `eFailed` when there is none.
    void SubmitTournamentScore(std::int64_t inScore, double inSeconds, std::int64_t inLevel, ScorePoints inPlayPattern,
                               std::int64_t inStartTimestamp, std::int64_t inEndTimestamp,
                               Reply<TournamentLeaderboard> inCallback);
    /// Does nothing, and never calls back, while nobody is signed in.
    void SetLeaderboardNew(const std::string& inTournamentId, std::int64_t inScore, double inSeconds,
                           std::int64_t inLevel, ScorePoints inPlayPattern, std::int64_t inStartTimestamp,
                           std::int64_t inEndTimestamp, Reply<TournamentLeaderboard> inCallback);

    /// The rows around the player.
    void GetLeaderboard(const std::string& inTournamentId, Reply<TournamentLeaderboard> inCallback);
    /// The page after the caller's last row; `inPrevEntries` counts the rows it has with that row's score.
    void GetGlobalLeaderboard(const std::string& inTournamentId, int inCount, int inPage, std::int64_t inPrevScore,
                              std::int64_t inPrevRank, std::int64_t inPrevEntries,
                              Reply<TournamentLeaderboard> inCallback);
    void GetGlobalWinnersLeaderboard(const std::string& inTournamentId, int inCount, int inPage,
                                     std::int64_t inPrevScore, std::int64_t inPrevRank, std::int64_t inPrevEntries,
                                     Reply<TournamentLeaderboardWinners> inCallback);

    /// Without a list of ids, the whole history.
    void GetTournamentsHistory(int inPage, int inCount, std::optional<std::vector<std::string>> inTournamentIds,
                               Reply<TournamentsHistoryServerDetails> inCallback);
    /// Calls back only for status 200, with null when the history has no such row.
    void GetTournamentsHistoryForID(int inPage, int inCount, const std::string& inTournamentId,
                                    Reply<TournamentHistoryDetail> inCallback);

    std::optional<std::vector<std::string>> GetTournamentRules(TournamentType inType) const;

    /// The prizes of a pooled tournament, by the settings' stage table.
    std::vector<TournamentCombinedRewardDistribution> FetchPooledTournamentStages(
        const TournamentBasicDetails& inTournament, int inParticipants) const;
    std::string GetPooledTournamentPrizePool(const TournamentBasicDetails& inTournament, int inParticipants) const;
    /// At the present number of participants.
    int GetPooledTournamentPrizePoolForIndivisual(const TournamentBasicDetails& inTournament,
                                                  std::int64_t inRank) const;
    int GetPercentageOfCashWinnerForPooledTournament(const TournamentBasicDetails& inTournament,
                                                     int inParticipants) const;

    // For the engagement reports.
    Event<> OnRegistrationAnswered;  ///< Whatever the server's verdict.
    Event<> OnBalanceAfterRegistration;
    Event<const std::string&> OnScoreQueued;  ///< With the tournament's id.
    Event<std::int64_t> OnRankReached;

private:
    template <class T, class RefreshProfile>
    void Register(ServerMessageType inKind, const std::string& inTournamentId, RefreshProfile inRefreshProfile,
                  Reply<T> inCallback);
    void ReportOwnRank(const TournamentLeaderboard& inLeaderboard) const;
    TournamentLeaderboardRequestInfo LeaderboardRequest(const std::string& inTournamentId) const;
    TournamentLeaderboardRequestInfo PageRequest(const std::string& inTournamentId, int inCount, int inPage,
                                                 std::int64_t inPrevScore, std::int64_t inPrevRank,
                                                 std::int64_t inPrevEntries) const;
    PooledPrizes PrizesAt(const TournamentBasicDetails& inTournament, int inParticipants) const;
};

}  // namespace wb::platform
