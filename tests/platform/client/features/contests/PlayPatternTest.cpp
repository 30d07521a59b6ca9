/*
 * Checks how an opponent's run is ordered, written out and replayed. The points are tidied when
 * the record is built; the replay then reads scores from them, or from a straight line when there
 * are none.
 */
#include <gtest/gtest.h>

#include "platform/client/features/GamePlayInfo.h"

namespace wb::platform {
namespace {

using Points = std::vector<ScoreTimeHolder>;

GamePlayInfo Race(std::int64_t score, std::int64_t seconds, ScorePoints points) {
    return {score, seconds, 0, "", "", "", std::move(points)};
}

TEST(PlayPattern, IsOrderedAndEndsWithTheFinalScore) {
    // Points are time, then score. The one at 5 is dropped because the score is still 100, and no
    // end point is added as 250 is already reached.
    EXPECT_EQ(Race(250, 10, Points{{5, 100}, {3, 100}, {8, 250}}).PlayPattern(), (Points{{3, 100}, {8, 250}}));
    EXPECT_EQ(Race(120, 10, Points{{2, 40}, {12, 90}}).PlayPattern(), (Points{{2, 40}, {12, 90}}));
    EXPECT_EQ(json::Serialize(Race(9, 4, Points{{0, 0}})),
              R"({"score":9,"dur":4,"play_ptrn":[{"time":0,"score":0},{"time":4,"score":9}]})");
    EXPECT_EQ(json::Serialize(Race(9, 4, std::nullopt)), R"({"score":9,"dur":4})");
    EXPECT_EQ(Race(9, 4, Points{}).PlayPattern(), (Points{{4, 9}}));
    Points given{{5, 100}, {3, 100}, {8, 250}};
    const GamePlayInfo race{250, 10, 0, "", "", "", given};
    EXPECT_EQ(given, (Points{{3, 100}, {8, 250}})) << "the caller's list is normalised with the record's";
    EXPECT_EQ(race.PlayPattern(), given);
    // Order goes by score, so -1 comes before 3 although its time is later. Negative values are
    // left out of the text, while zero is written.
    EXPECT_EQ(json::Serialize(Race(9, 4, Points{{-1, 3}, {2, -1}})),
              R"({"score":9,"dur":4,"play_ptrn":[{"time":2},{"score":3},{"time":4,"score":9}]})");
}

TEST(PlayPattern, ReplaysSmoothlyOrInSteps) {
    const GamePlayInfo race = Race(100, 10, Points{{4, 40}});
    // At 7 the smooth score is 40 + 60 * 3 / 6 = 70, and at 9.99 it is 99.9 cut to 99. The stepped
    // score stays at 40 until second 10.
    const std::array<double, 3> secondsSmoothStepped[] = {{0, 0, 0},      {2, 20, 0},     {4, 40, 40},   {7, 70, 40},
                                                          {9.99, 99, 40}, {10, 100, 100}, {99, 100, 100}};
    for (const auto [seconds, smooth, stepped] : secondsSmoothStepped) {
        EXPECT_EQ(race.GetOpponentScoreInTime(seconds), smooth);
        EXPECT_EQ(race.GetOpponentNearestMinimumScoreInTime(seconds), stepped);
    }
    EXPECT_EQ(Race(1000, 100, std::nullopt).GetOpponentScoreInTime(50), 500);
    EXPECT_EQ(Race(1000, 100, std::nullopt).GetOpponentScoreInTime(1e30), 1000);
    // With a duration below zero the run counts as over at once, so the full score shows at 0.
    EXPECT_EQ(Race(1000, -1, std::nullopt).GetOpponentScoreInTime(0), 1000);
    EXPECT_TRUE(Race(1000, -1, std::nullopt).IsOpponentGameDone(0));
    EXPECT_FALSE(Race(1000, 100, std::nullopt).IsOpponentGameDone(99.9));
    EXPECT_TRUE(Race(1000, 100, std::nullopt).IsOpponentGameDone(100));
}

}  // namespace
}  // namespace wb::platform
