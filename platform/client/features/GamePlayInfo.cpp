/*
 * Prepares the recorded points of a race and answers what score it had reached at a given second.
 * The constructor sorts and thins the points, and the lookups then walk them in list order or,
 * when there are none, spread the final score over the duration. A record filled through Fields
 * skips that preparation, so its points are used in the order they arrived.
 */
#include "platform/client/features/GamePlayInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/client/features/Truncate.h"

namespace wb::platform {
namespace {

double Seconds(const ScoreTimeHolder& inPoint) {
    return static_cast<double>(inPoint.mTime);
}

std::int64_t Blend(const ScoreTimeHolder& inFrom, const ScoreTimeHolder& inTo, double inSeconds) {
    const double gap = Seconds(inTo) - Seconds(inFrom);
    // Two points at the same time count as fully crossed, which avoids a division by zero.
    const float fraction =
        gap == 0 ? 1 : std::clamp(static_cast<float>((inSeconds - Seconds(inFrom)) / gap), 0.0f, 1.0f);
    const auto from = static_cast<float>(inFrom.mScore);
    return Truncate<std::int64_t>(from + (static_cast<float>(inTo.mScore) - from) * fraction);
}

}  // namespace

GamePlayInfo::GamePlayInfo(std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel, std::string inPicHash,
                           std::string inPicUrl, std::string inPlayerName, ScorePoints inPlayPattern)
    : mScore(inScore),
      mDuration(inDuration),
      mLevel(inLevel),
      mPicUrl(std::move(inPicUrl)),
      mPicHash(std::move(inPicHash)),
      mPlayerName(std::move(inPlayerName)),
      mPlayPattern(std::move(inPlayPattern)) {
    if (!mPlayPattern) return;
    std::vector<ScoreTimeHolder>& points = *mPlayPattern;
    std::ranges::sort(points, {}, [](const ScoreTimeHolder& point) { return std::pair(point.mScore, point.mTime); });
    // With score 50 and duration 60, a last point of 40 at second 55 is followed by 50 at second
    // 60.
    if (points.empty() || (points.back().mScore < mScore && points.back().mTime <= mDuration)) {
        points.push_back({mDuration, mScore});
    }
    // Of points with equal scores the earliest stays, because the sort put it first: 10 at seconds
    // 3 and 5 leaves only second 3.
    points.erase(std::ranges::unique(points, {}, &ScoreTimeHolder::mScore).begin(), points.end());
}

std::int64_t GamePlayInfo::GetOpponentScoreInTime(double inSeconds) const {
    if (!HasPoints()) return EvenScoreInTime(inSeconds);
    if (inSeconds >= Seconds(mPlayPattern->back())) return mPlayPattern->back().mScore;
    // The race starts from zero at second 0, so a first point of 40 at second 10 gives 20 at
    // second 5.
    ScoreTimeHolder previous{0, 0};
    for (const ScoreTimeHolder& point : *mPlayPattern) {
        if (Seconds(point) > inSeconds) return Blend(previous, point, inSeconds);
        if (Seconds(point) == inSeconds) return point.mScore;
        previous = point;
    }
    // Reached only when the time is not a number; otherwise the last point lies later and ends the
    // loop.
    return 0;
}

std::int64_t GamePlayInfo::GetOpponentNearestMinimumScoreInTime(double inSeconds) const {
    if (!HasPoints()) return EvenScoreInTime(inSeconds);
    // Searching from the back finds the last point already reached; before the first one the score
    // is 0.
    const auto reached = std::find_if(mPlayPattern->rbegin(), mPlayPattern->rend(),
                                      [&](const ScoreTimeHolder& point) { return Seconds(point) <= inSeconds; });
    return reached == mPlayPattern->rend() ? 0 : reached->mScore;
}

std::int64_t GamePlayInfo::EvenScoreInTime(double inSeconds) const {
    if (mDuration <= 0) return mScore;
    const float ramp = static_cast<float>(mScore) / static_cast<float>(mDuration) * static_cast<float>(inSeconds);
    // The cap holds the score once the clock passes the duration. 100 points over 60 seconds give
    // 50 at second 30.5.
    return std::min<std::int64_t>(Truncate<int>(std::floor(ramp)), mScore);
}

}  // namespace wb::platform
