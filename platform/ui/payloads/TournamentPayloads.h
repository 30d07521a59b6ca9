#pragma once

#include <cstdint>
#include <string>

#include "platform/client/features/GamePlayInfo.h"
#include "platform/client/features/tournaments/TournamentRecords.h"

namespace wb::platform {

/// Opens a tournament's result, after a race or from the history.
struct TournamentResultUIData {
    std::string mID;
    TournamentBasicDetails mTournamentDetails;
    std::int64_t mLatestScore = -1;  // negative when there is no race to show
    bool mSubmitScore = false;
    double mTimeTaken = 0;  // seconds
    std::int64_t mLevelNo = 0;
    ScorePoints mScores;
    std::int64_t mGameStartTimestamp = 0;
    std::int64_t mGameEndTimestamp = 0;

    const std::string& TournamentID() const { return mID; }
    const TournamentBasicDetails& TournamentDetails() const { return mTournamentDetails; }
    std::int64_t LatestScore() const { return mLatestScore; }
    bool ShouldSubmitScore() const { return mSubmitScore; }
    double TimeTakenInSeconds() const { return mTimeTaken; }
    std::int64_t LevelNo() const { return mLevelNo; }
    const ScorePoints& Scores() const { return mScores; }
    std::int64_t GameStartTimestamp() const { return mGameStartTimestamp; }
    std::int64_t GameEndTimestamp() const { return mGameEndTimestamp; }
    void UpdateScore(std::int64_t inScore) { mLatestScore = inScore; }
};

/// Opens a tournament's result from a notification; the screen fetches the tournament itself.
struct TournamentResultPushNotification {
    std::string mTrnId;
    std::string mGameId;

    const std::string& TournmentId() const { return mTrnId; }
    const std::string& GameId() const { return mGameId; }
};

}  // namespace wb::platform
