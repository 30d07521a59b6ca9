#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/client/features/GamePlayInfo.h"
#include "platform/client/features/tournaments/LeaderboardRecords.h"

namespace wb::platform {

/// Opens a tournament's details by the ids of a notification. Everyone else passes a `DataHolder`.
struct TournamentDetailUIFromNotification {
    std::string mTid;
    std::string mGameId;

    const std::string& TournamentId() const { return mTid; }
    const std::string& GameId() const { return mGameId; }
};

/// Opens the entry confirmation. Read-only once built.
class ConfirmationData {
public:
    ConfirmationData() = default;
    ConfirmationData(TournamentBasicDetails inDet, VirtualCurrency inCurrency, double inAmount,
                     std::string inTournamentId, double inBonusCashLimit)
        : mCurrencyType(inCurrency),
          mAmount(inAmount),
          mTournamentId(std::move(inTournamentId)),
          mBonusCashLimit(inBonusCashLimit),
          mTournamentDetail(std::move(inDet)) {}

    const TournamentBasicDetails& TournamentDetail() const { return mTournamentDetail; }
    VirtualCurrency CurrencyType() const { return mCurrencyType; }
    double Amount() const { return mAmount; }
    const std::string& TournamentId() const { return mTournamentId; }
    double BonusCashLimit() const { return mBonusCashLimit; }

private:
    VirtualCurrency mCurrencyType{};
    double mAmount = 0;
    std::string mTournamentId;
    double mBonusCashLimit = 0;  // the most bonus cash that may pay this entry
    TournamentBasicDetails mTournamentDetail;
};

/// What the entry confirmation closes with. Read-only once built.
class ConfirmationResultData {
public:
    ConfirmationResultData() = default;
    ConfirmationResultData(bool isRegistered, bool isEarnMoreClicked, VirtualCurrency inCur)
        : mRegistered(isRegistered), mEarnMore(isEarnMoreClicked), mCurrencyType(inCur) {}

    bool Registered() const { return mRegistered; }
    bool EarnMoreClicked() const { return mEarnMore; }
    VirtualCurrency Currency() const { return mCurrencyType; }

private:
    bool mRegistered = false;
    bool mEarnMore = false;
    VirtualCurrency mCurrencyType{};
};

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
};

/// Opens a tournament's result from a notification; the screen fetches the tournament itself.
struct TournamentResultPushNotification {
    std::string mTrnId;
    std::string mGameId;

    const std::string& TournmentId() const { return mTrnId; }
    const std::string& GameId() const { return mGameId; }
};

/// Opens a tournament's whole leaderboard.
struct TournamentGlobalLeaderboardUIData {
    TournamentBasicDetails mTournamentDetail;
    std::optional<LeaderboardElementWinners> mPlayerEntry;  // with rewards only once the tournament is over
    bool mIsCompleted = false;

    const TournamentBasicDetails& TournamentDetail() const { return mTournamentDetail; }
    const std::optional<LeaderboardElementWinners>& PlayerEntry() const { return mPlayerEntry; }
    bool IsCompleted() const { return mIsCompleted; }
};

/// What the finished tournament's screen closes with.
struct TournamentFinishUIFeedback {
    bool homeClicked = false;
    bool couponsClaimed = false;

    bool HomeClicked() const { return homeClicked; }
    bool CouponsExistAndClaimed() const { return couponsClaimed; }
};

}  // namespace wb::platform
