#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Record.h"

namespace wb::platform {

/// The score at one moment of a race.
struct ScoreTimeHolder {
    std::int64_t mTime = -1;  // seconds since the race started
    std::int64_t mScore = -1;

    void Fields(json::Visitor& field) {
        field("time", mTime, -1);
        field("score", mScore, -1);
    }

    std::int64_t Time() const { return mTime; }
    std::int64_t Score() const { return mScore; }

    bool operator==(const ScoreTimeHolder&) const = default;
};

/// Absent when the game recorded none.
using ScorePoints = std::optional<std::vector<ScoreTimeHolder>>;

/// How the score of one race grew, so that it can be replayed as an opponent.
struct GamePlayInfo {
    GamePlayInfo() = default;
    /// Orders the points, drops those that add nothing, and ends them with the final score.
    GamePlayInfo(std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel, std::string inPicHash,
                 std::string inPicUrl, std::string inPlayerName, ScorePoints inPlayPattern);
    /// The same, and the caller's list is put in that order too.
    GamePlayInfo(std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel, std::string inPicHash,
                 std::string inPicUrl, std::string inPlayerName, std::vector<ScoreTimeHolder>& inPlayPattern)
        : GamePlayInfo(inScore, inDuration, inLevel, std::move(inPicHash), std::move(inPicUrl), std::move(inPlayerName),
                       ScorePoints(inPlayPattern)) {
        inPlayPattern = *mPlayPattern;
    }

    std::int64_t mScore = 0;
    std::int64_t mDuration = 0;  // seconds
    std::int64_t mLevel = 0;
    std::string mPicUrl;
    std::string mPicHash;
    std::string mPlayerName;
    ScorePoints mPlayPattern;

    void Fields(json::Visitor& field) {
        field("score", mScore);
        field("dur", mDuration);
        field("level", mLevel);
        field("pic_url", mPicUrl);
        field("pic_hash", mPicHash);
        field("name", mPlayerName);
        field("play_ptrn", mPlayPattern);
    }

    std::int64_t MaxScore() const { return mScore; }
    const std::string& PicUrl() const { return mPicUrl; }
    const std::string& PicHash() const { return mPicHash; }
    const std::string& PlayerName() const { return mPlayerName; }
    const ScorePoints& PlayPattern() const { return mPlayPattern; }

    bool IsOpponentGameDone(double inSeconds) const { return inSeconds >= static_cast<double>(mDuration); }
    /// Rises smoothly from point to point; without points, evenly over the whole race.
    std::int64_t GetOpponentScoreInTime(double inSeconds) const;
    /// Steps from point to point instead.
    std::int64_t GetOpponentNearestMinimumScoreInTime(double inSeconds) const;
    /// The same at whole seconds.
    template <std::integral Seconds>
    std::int64_t GetOpponentScoreInTime(Seconds inSeconds) const {
        return GetOpponentScoreInTime(static_cast<double>(static_cast<std::int64_t>(inSeconds)));
    }
    template <std::integral Seconds>
    std::int64_t GetOpponentNearestMinimumScoreInTime(Seconds inSeconds) const {
        return GetOpponentNearestMinimumScoreInTime(static_cast<double>(static_cast<std::int64_t>(inSeconds)));
    }

private:
    bool HasPoints() const { return mPlayPattern && !mPlayPattern->empty(); }
    std::int64_t EvenScoreInTime(double inSeconds) const;
};

}  // namespace wb::platform
