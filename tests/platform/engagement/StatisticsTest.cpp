#include "engine/codec/Codec.h"
#include "platform/engagement/client/statistics/GameLearningDataManager.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::test {
namespace {

using namespace platform;
using json::Value;

/// The 1st of March 2026 is a Sunday.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second);
}

/// "day/hour=seconds" for every hour with time in it.
std::string Hours(const SessionHistory& history) {
    std::string text;
    for (const SessionDayData& day : history.Days()) {
        for (int hour = 0; hour < 24; ++hour) {
            if (const auto seconds = day.mHrSlotSessionLengths[hour])
                text += fmt::format("{}/{}={} ", DateTime::FromUnixSeconds(day.mDate).Day(), hour, seconds);
        }
    }
    return text;
}

TEST(Sessions, AreSplitIntoHoursAndAClockSetBackADayEmptiesThem) {
    const struct {
        DateTime start, end;
        std::string hours;
    } cases[] = {
        {At(2, 10, 59, 30), At(2, 11, 0, 10), "1/5=60 2/10=30 2/11=10 "},
        {At(2, 10, 15), At(2, 13, 5), "1/5=60 2/10=2700 2/11=3600 2/12=3600 2/13=300 "},
        {At(2, 23, 30), At(3, 0, 20), "1/5=60 2/23=1800 3/0=1200 "},
        {At(2, 10, 30), At(2, 10, 10), "1/5=60 "},
        {At(2, 10), At(1, 10), ""},
    };
    for (const auto& each : cases) {
        SessionHistory history;
        history.Start(At(1, 5));
        history.End(At(1, 5, 1));
        history.Start(each.start);
        history.End(each.end);
        EXPECT_EQ(Hours(history), each.hours);
    }

    // Elapsed time within an hour is counted in whole seconds; a session that ends past midnight starts a record of
    // its own for the new day, even beside one that the day already has.
    SessionHistory history;
    history.Start(At(3, 1) + TimeSpan::FromSeconds(0.7));
    history.End(At(3, 1, 0, 10) + TimeSpan::FromSeconds(0.2));
    history.Start(At(2, 23, 30));
    history.End(At(3, 0, 20));
    EXPECT_EQ(Hours(history), "3/1=9 2/23=1800 3/0=1200 ");
    ASSERT_EQ(history.Days().size(), 3);
    EXPECT_EQ(history.Days()[0].mHrSlotSessionCount[1], 1);
    EXPECT_EQ(history.Days()[1].mHrSlotSessionCount[23], 1);
    EXPECT_EQ(history.Days()[2].mHrSlotSessionCount[0], 1);

    // A session whose day has been trimmed away records nothing, and a clock set back then empties nothing either.
    SessionHistory trimmed;
    for (int day = 2; day <= 16; ++day) trimmed.Start(At(day, 5));
    trimmed.Start(At(1, 5));
    trimmed.DiscardAdditionalDays();
    trimmed.End(*DateTime::FromCivil(2026, 2, 28, 5, 0, 0));
    EXPECT_EQ(trimmed.Days().size(), 15u);
}

TEST(Sessions, TheDigestCoversFifteenDaysAndPrefersTheEarlierOfEquals) {
    SessionHistory history;
    for (int day = 1; day <= 16; ++day) {
        const int hour = day == 1 ? 3 : 8 + day % 2;
        history.Start(At(day, hour));
        history.End(At(day, hour, hour));
    }
    EXPECT_EQ(history.Digest(), json::Parse(R"({"l_a_h": 8, "m_a_h": 9, "l_a_d": 0, "m_a_d": 1})"));

    // A Sunday and a Monday of equal time: Sunday is both the least and the most active day.
    SessionHistory equals;
    for (const int day : {1, 2}) {
        equals.Start(At(day, 10));
        equals.End(At(day, 10, 5));
    }
    EXPECT_EQ(equals.Digest(), json::Parse(R"({"l_a_h": 10, "m_a_h": 10, "l_a_d": 0, "m_a_d": 0})"));
}

TEST(Activities, AreCondensedByTheirAlgorithm) {
    using enum eAlgorithm;
    ActivityStore store;
    store.TrackActivity("x", 1);  // before the day's map exists
    store.StartRecording(At(1, 9));
    store.TrackActivity("x", 2);
    store.TrackActivity("x", 4);
    store.TrackCurrency(4, eGameCurrencyActivityType::eCurrencySource, 10);
    store.TrackCurrency(5, eGameCurrencyActivityType::eCurrencySource, 10);  // never sunk
    store.StartRecording(At(2, 0));
    store.TrackActivity("x", 3);
    store.TrackCurrency(4, eGameCurrencyActivityType::eCurrencySink, 4);
    for (const auto& [algorithm, value] : {std::pair{eTotalAverage, 3.0}, {eSum, 9}, {eMax, 6}, {eDialyAverage, 4.5}}) {
        const Value digest = store.Digest({{"x", algorithm}});
        EXPECT_EQ(digest["x"], value);
        EXPECT_EQ(digest["x_SmpCnt__"], 1.5);
    }

    for (const int hour : {21, 9, 9, 21}) store.TrackPurchase(At(2, hour));
    EXPECT_EQ(store.Digest({})["currency_4"], 2.5);
    EXPECT_EQ(store.Digest({})["currency_5"], 10);
    EXPECT_EQ(store.Digest({})["b_i_h"], 21);

    for (int day = 3; day <= 16; ++day) store.StartRecording(At(day, 0));
    EXPECT_EQ(store.Digest({{"x", eSum}})["x"], 9) << "a 16th day is held until the next trim";
    store.DiscardAdditionalDays();
    EXPECT_EQ(store.Digest({{"x", eSum}})["x"], 3);

    // Back in the foreground on a later day, the day remembered at start-up is still the one recorded into.
    store.CheckAndUpdateTodaysActivityInfoDict(At(17, 0));
    store.TrackActivity("x", 5);
    EXPECT_EQ(store.Digest({{"x", eSum}})["x"], 8);
}

TEST(Activities, TheSameDayOfTheNextYearIsADayOfItsOwn) {
    ActivityStore store;
    store.StartRecording(At(1, 9));
    store.TrackActivity("x", 2);
    store.StartRecording(*DateTime::FromCivil(2027, 3, 1, 9, 0, 0));
    store.TrackActivity("x", 4);
    EXPECT_EQ(store.Digest({{"x", eAlgorithm::eMax}})["x"], 4);
}

using Statistics = HeadlessTest;

TEST_F(Statistics, SurviveMidnightARestartAndADamagedFile) {
    const auto statistics = []() -> auto& {
        return GameLearningDataManager::Instance();
    };
    Frame();
    statistics().SetCustomActivityReportingAlgorithm("x", eAlgorithm::eMax);
    statistics().TrackCustomGameActivity("x", 5);
    EXPECT_TRUE(statistics().GetMLdetails().IsNull());
    Loop::Current().ShiftWallClock(std::chrono::hours(16));
    statistics().TrackCustomGameActivity("x", 3);
    GoToBackground();

    Restart();
    EXPECT_EQ(statistics().GetGameActivityDetails()["x"], 8) << "the day of the start is recorded into";
    EXPECT_EQ(statistics().GetMLdetails()["m_a_d"], 6);
    EXPECT_TRUE(statistics().GetMLdetails().IsNull()) << "once a day";

    Restart();
    storage::Write("sessioninfolive.dat", "damaged");
    EXPECT_EQ(statistics().GetGameActivityDetails()["x"], 8);
    EXPECT_TRUE(storage::Exists("sessioninfolive.dat.damaged"));

    Restart();
    storage::Remove("gameactivitylive.dat");
    storage::CreateFolder("gameactivitylive.dat");  // as a file that cannot be read
    EXPECT_TRUE(statistics().GetGameActivityDetails()["x"].IsNull());
    EXPECT_TRUE(storage::Exists("gameactivitylive.dat.damaged"));
}

TEST_F(Statistics, ASessionThatEndsByQuittingCounts) {
    Frame();
    GameLearningDataManager::Instance();
    Loop::Current().ShiftWallClock(std::chrono::minutes(10));
    Restart();
    const Value saved = json::Parse(codec::Gunzip(storage::Read("sessioninfolive.dat").value_or("")).value_or(""));
    std::int64_t seconds = 0;
    for (const Value& day : saved["days"].Items()) {
        for (const Value& hour : day["lengths"].Items()) seconds += hour.AsInt();
    }
    EXPECT_EQ(seconds, 600);
}

}  // namespace
}  // namespace wb::test
