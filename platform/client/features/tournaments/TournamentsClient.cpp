/*
 * Sends the player's tournament requests to the server and works out the prizes of pooled
 * tournaments on the device. Registrations, scores, leaderboard pages and history go through the
 * queue, and the answers return to the caller's callback, some of them also starting a profile or
 * balance refresh or raising an event. A score takes the longest path: it is tied to the active
 * tournament, its play pattern is trimmed, it is queued, and the leaderboard that comes back is
 * searched for the player's own row. The pooled figures all start from PrizesAt and need no
 * request.
 */
#include "platform/client/features/tournaments/TournamentsClient.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/Truncate.h"
#include "platform/client/features/tournaments/PooledPrizes.h"

namespace wb::platform {

// The common course of both registrations, which differ in message kind, reply type and way of
// refreshing the profile. T is deduced from the callback. On a successful request the refreshes
// are started and OnRegistrationAnswered is raised before the caller hears; on any other outcome
// the caller alone is told.
template <class T, class RefreshProfile>
void TournamentsClient::Register(ServerMessageType inKind, const std::string& inTournamentId,
                                 RefreshProfile inRefreshProfile, Reply<T> inCallback) {
    mQueue.Send<T>(inKind, TournamentRequestInfo{PlayerAndGame(), inTournamentId},
                   [=, this](RequestStatus status, const T* reply) {
                       // Two verdicts are at work: status tells how the request itself fared,
                       // while reply->Status() is the server's decision about the registration.
                       if (status == RequestStatus::eSuccess) {
                           // After an error of the server's own the fee may have been taken all the same.
                           if (reply && (reply->Status() == ServerStatusCode::eOk ||
                                         reply->Status() == ServerStatusCode::eUnAuthorized)) {
                               inRefreshProfile();
                               // The event ignores both arguments of the balance answer, so it is
                               // raised after a failed balance request too and does not prove that
                               // a new balance has arrived.
                               mManager.Balance().GetBalanceInfo(
                                   [this](RequestStatus, const auto*) { OnBalanceAfterRegistration.Raise(); });
                           }
                           // Raised for a refusal by the server as well, since it depends on the
                           // request status alone.
                           OnRegistrationAnswered.Raise();
                       }
                       inCallback(status, reply);
                   });
}

void TournamentsClient::RegisterForTournament(const std::string& inTournamentId, Reply<ServerBasicData> inCallback) {
    const auto refreshProfile = [this] { mManager.Profile().GetPlayerProfileInfo({}); };
    Register(ServerMessageType::eRegisterForTournament, inTournamentId, refreshProfile, std::move(inCallback));
}

// The caller names no tournament, so the request carries no id.
void TournamentsClient::RegisterForFirstCashTournament(Reply<FirstCashTournamentServerResponse> inCallback) {
    const auto refreshProfile = [this] { mManager.Profile().UpdatePlayerProfileInfo(); };
    Register(ServerMessageType::eRegisterForFirstCashTournament, {}, refreshProfile, std::move(inCallback));
}

// Takes the tournament from the contest client rather than from the caller. Without an active one
// the callback gets eFailed at once and nothing is sent.
void TournamentsClient::SubmitTournamentScore(std::int64_t inScore, double inSeconds, std::int64_t inLevel,
                                              ScorePoints inPlayPattern, std::int64_t inStartTimestamp,
                                              std::int64_t inEndTimestamp, Reply<TournamentLeaderboard> inCallback) {
    const TournamentBasicDetails* tournament = mManager.Contest().ActiveTournament();
    if (!tournament) return inCallback(RequestStatus::eFailed, nullptr);

    const auto onAnswer = [this, inCallback](RequestStatus status, const TournamentLeaderboard* reply) {
        // The caller is answered before the profile refresh, which follows a failed request too;
        // the rank is reported only from a reply that passes IsOk.
        inCallback(status, reply);
        mManager.Profile().UpdatePlayerProfileInfo();
        if (IsOk(status, reply)) ReportOwnRank(*reply);
    };
    // The id is copied because SetLeaderboardNew still reads it when it raises its event at the
    // end, by which time the active tournament may have changed.
    SetLeaderboardNew(std::string(tournament->Id()), inScore, inSeconds, inLevel, std::move(inPlayPattern),
                      inStartTimestamp, inEndTimestamp, onAnswer);
}

// Raises the rank from the row whose id is the player's account. If the returned rows do not
// include the player, no event is raised.
void TournamentsClient::ReportOwnRank(const TournamentLeaderboard& inLeaderboard) const {
    const auto& rows = inLeaderboard.Leaderboard();
    const auto own = std::ranges::find(rows, AccountId(), &LeaderboardElement::mId);
    if (own != rows.end()) OnRankReached.Raise(own->Rank());
}

void TournamentsClient::SetLeaderboardNew(const std::string& inTournamentId, std::int64_t inScore, double inSeconds,
                                          std::int64_t inLevel, ScorePoints inPlayPattern,
                                          std::int64_t inStartTimestamp, std::int64_t inEndTimestamp,
                                          Reply<TournamentLeaderboard> inCallback) {
    // When logged out this returns without running the callback or raising OnScoreQueued, so a
    // caller must not count on an answer.
    if (!IsLoggedIn()) return;
    // A negative setting counts as 0. The value is subtracted from end() below, and a negative one
    // would move that iterator past the end.
    const int maxPoints = std::max(Settings().MaxScoreTimePoints(), 0);
    if (inPlayPattern && std::ssize(*inPlayPattern) > maxPoints) {
        // Cuts from the front, so the last points survive: with 500 points and a maximum of 200
        // the first 300 go. A maximum of 0 empties the pattern, and an absent pattern is left
        // absent.
        inPlayPattern->erase(inPlayPattern->begin(), inPlayPattern->end() - maxPoints);
    }

    TournamentLeaderboardRequestInfo body = LeaderboardRequest(inTournamentId);
    body.mScore = inScore;
    body.mTotalSeconds = inSeconds;
    body.mLevelNo = inLevel;
    body.mGameStartTimestamp = inStartTimestamp;
    body.mGameEndTimestamp = inEndTimestamp;
    // The play info takes the seconds rounded to a whole number, while mTotalSeconds above keeps
    // the fraction. The pattern is moved away here, so it has to be trimmed before this point.
    body.mPlayInfo =
        mManager.Contest().OwnPlayInfo(inScore, text::RoundToInt(inSeconds), inLevel, std::move(inPlayPattern));
    mQueue.Send(ServerMessageType::eSetLeaderboardNew, body, std::move(inCallback));
    // Tells that the score was handed to the queue, not that the server has accepted it.
    OnScoreQueued.Raise(inTournamentId);
}

// Fills in just the player, the game and the tournament; the paging and score fields keep their
// defaults until a caller sets them.
TournamentLeaderboardRequestInfo TournamentsClient::LeaderboardRequest(const std::string& inTournamentId) const {
    return {{PlayerAndGame(), inTournamentId}};
}

// The count comes before the page, and the previous score before the previous rank. Neighbours
// share a type, so swapped arguments would compile without a warning. GetTournamentsHistory takes
// the page first.
TournamentLeaderboardRequestInfo TournamentsClient::PageRequest(const std::string& inTournamentId, int inCount,
                                                                int inPage, std::int64_t inPrevScore,
                                                                std::int64_t inPrevRank,
                                                                std::int64_t inPrevEntries) const {
    TournamentLeaderboardRequestInfo body = LeaderboardRequest(inTournamentId);
    body.mPage = inPage;
    body.mCount = inCount;
    body.mPrevRank = inPrevRank;
    body.mPrevScore = inPrevScore;
    body.mPrevScoreTotalEntries = inPrevEntries;
    return body;
}

void TournamentsClient::GetLeaderboard(const std::string& inTournamentId, Reply<TournamentLeaderboard> inCallback) {
    mQueue.Send(ServerMessageType::eGetLeaderboard, LeaderboardRequest(inTournamentId), std::move(inCallback));
}

void TournamentsClient::GetGlobalLeaderboard(const std::string& inTournamentId, int inCount, int inPage,
                                             std::int64_t inPrevScore, std::int64_t inPrevRank,
                                             std::int64_t inPrevEntries, Reply<TournamentLeaderboard> inCallback) {
    mQueue.Send(ServerMessageType::eGetGlobalLeaderboard,
                PageRequest(inTournamentId, inCount, inPage, inPrevScore, inPrevRank, inPrevEntries),
                std::move(inCallback));
}

void TournamentsClient::GetGlobalWinnersLeaderboard(const std::string& inTournamentId, int inCount, int inPage,
                                                    std::int64_t inPrevScore, std::int64_t inPrevRank,
                                                    std::int64_t inPrevEntries,
                                                    Reply<TournamentLeaderboardWinners> inCallback) {
    // The request body is built the same way as for the global leaderboard; only the message kind
    // and the reply type differ.
    mQueue.Send(ServerMessageType::eGetGlobalWinnersLeaderboard,
                PageRequest(inTournamentId, inCount, inPage, inPrevScore, inPrevRank, inPrevEntries),
                std::move(inCallback));
}

void TournamentsClient::GetTournamentsHistory(int inPage, int inCount,
                                              std::optional<std::vector<std::string>> inTournamentIds,
                                              Reply<TournamentsHistoryServerDetails> inCallback) {
    mQueue.Send(ServerMessageType::eGetTournamentHistoryDetail,
                TournamentHistoryRequestInfo{PlayerAndGame(), inPage, inCount, std::move(inTournamentIds)},
                std::move(inCallback));
    // Started as soon as the history request is queued, without waiting for its answer.
    mManager.Balance().UpdateBalanceInfo();
}

// Asks for the history with a list of one id, and so refreshes the balance too. The callback runs
// only for a reply that passes IsOk and gets null when that reply has no rows. Otherwise the
// pointer leads into the reply, so copy the record to keep it.
void TournamentsClient::GetTournamentsHistoryForID(int inPage, int inCount, const std::string& inTournamentId,
                                                   Reply<TournamentHistoryDetail> inCallback) {
    GetTournamentsHistory(inPage, inCount, std::vector<std::string>{inTournamentId},
                          [inCallback](RequestStatus status, const TournamentsHistoryServerDetails* reply) {
                              if (IsOk(status, reply))
                                  inCallback(status,
                                             reply->Tournaments().empty() ? nullptr : &reply->Tournaments().front());
                          });
}

std::optional<std::vector<std::string>> TournamentsClient::GetTournamentRules(TournamentType inType) const {
    return Settings().GetTournamentRules(inType);
}

// Builds the calculator afresh on each call, so the current settings apply. The participant count
// is a separate argument, which lets prizes be worked out for a turnout other than the present
// one.
PooledPrizes TournamentsClient::PrizesAt(const TournamentBasicDetails& inTournament, int inParticipants) const {
    return {inTournament, inParticipants, Settings().PooledTournamentStageInfo()};
}

std::vector<TournamentCombinedRewardDistribution> TournamentsClient::FetchPooledTournamentStages(
    const TournamentBasicDetails& inTournament, int inParticipants) const {
    return PrizesAt(inTournament, inParticipants).Stages();
}

// The total as plain digits, without currency or grouping.
std::string TournamentsClient::GetPooledTournamentPrizePool(const TournamentBasicDetails& inTournament,
                                                            int inParticipants) const {
    return std::to_string(PrizesAt(inTournament, inParticipants).Total());
}

// Uses the record's own participant count instead of one from the caller, so the amount is only as
// current as that record. The 64-bit count is brought down to the int that PrizesAt takes.
int TournamentsClient::GetPooledTournamentPrizePoolForIndivisual(const TournamentBasicDetails& inTournament,
                                                                 std::int64_t inRank) const {
    return PrizesAt(inTournament, Truncate<int>(static_cast<double>(inTournament.CurrentParticipatesCount())))
        .CashForRank(inRank);
}

int TournamentsClient::GetPercentageOfCashWinnerForPooledTournament(const TournamentBasicDetails& inTournament,
                                                                    int inParticipants) const {
    return PrizesAt(inTournament, inParticipants).PercentageOfWinners();
}

}  // namespace wb::platform
