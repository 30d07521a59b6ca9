#include "platform/engagement/client/statistics/SessionHistory.h"

#include <algorithm>
#include <map>

namespace wb::platform {
namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = SessionDayData::kHours * kHourSeconds;

using Totals = std::map<int, std::int64_t>;

/// Of equal totals the lowest key wins.
int KeyOfSmallest(const Totals& inTotals) {
    return inTotals.empty() ? -1 : std::ranges::min_element(inTotals, {}, &Totals::value_type::second)->first;
}

int KeyOfLargest(const Totals& inTotals) {
    return inTotals.empty() ? -1 : std::ranges::max_element(inTotals, {}, &Totals::value_type::second)->first;
}

/// The times are seconds since the day's midnight.
void AddTime(SessionDayData& day, std::int64_t inFrom, std::int64_t inTo) {
    const std::int64_t lastHour = std::min<std::int64_t>(inTo / kHourSeconds, SessionDayData::kHours - 1);
    for (std::int64_t hour = inFrom / kHourSeconds; hour <= lastHour; ++hour) {
        const std::int64_t seconds = std::min(inTo, (hour + 1) * kHourSeconds) - std::max(inFrom, hour * kHourSeconds);
        std::int64_t& length = day.mHrSlotSessionLengths[hour];
        length = seconds == kHourSeconds ? seconds : length + seconds;
        ++day.mHrSlotSessionCount[hour];
    }
}

std::int64_t SecondOfDay(DateTime inTime) {
    return inTime.ToUnixSeconds() - inTime.Date().ToUnixSeconds();
}

}  // namespace

void SessionDayData::Fields(json::Visitor& field) {
    field("date", mDate);
    field("lengths", mHrSlotSessionLengths);
    field("counts", mHrSlotSessionCount);
    mHrSlotSessionLengths.resize(kHours);
    mHrSlotSessionCount.resize(kHours);
}

void SessionHistory::Start(DateTime inNow) {
    mSessionStartDateTime = inNow;
    DayOf(inNow);
}

void SessionHistory::End(DateTime inNow) {
    const std::optional<DateTime> start = std::exchange(mSessionStartDateTime, std::nullopt);
    if (!start) return;
    if (inNow.Date() < start->Date()) {
        mSessionDays.clear();  // the clock went back a day or more: nothing held can be trusted
        return;
    }
    if (inNow < *start) return;
    if (start->Date() == inNow.Date()) {
        AddTime(DayOf(inNow), SecondOfDay(*start), SecondOfDay(inNow));
    } else {
        // Whole days in between are more likely a changed clock than play, and get no record.
        AddTime(DayOf(*start), SecondOfDay(*start), kDaySeconds);
        AddTime(DayOf(inNow), 0, SecondOfDay(inNow));
    }
    DiscardAdditionalDays();
}

SessionDayData& SessionHistory::DayOf(DateTime inTime) {
    const std::int64_t date = inTime.Date().ToUnixSeconds();
    const auto day = std::ranges::find_if(mSessionDays, [&](const SessionDayData& each) { return each.mDate >= date; });
    return day != mSessionDays.end() && day->mDate == date ? *day : *mSessionDays.insert(day, {.mDate = date});
}

void SessionHistory::DiscardAdditionalDays() {
    if (mSessionDays.size() > kStatisticsDays)
        mSessionDays.erase(mSessionDays.begin(), mSessionDays.end() - kStatisticsDays);
}

json::Value SessionHistory::Digest() const {
    Totals byWeekday;
    Totals byHour;
    Totals daysWithHour;
    for (const SessionDayData& day : mSessionDays) {
        const int weekday = DateTime::FromUnixSeconds(static_cast<double>(day.mDate)).DayOfWeek();
        for (int hour = 0; hour < SessionDayData::kHours; ++hour) {
            const std::int64_t seconds = day.mHrSlotSessionLengths[hour];
            if (seconds <= 0) continue;
            byWeekday[weekday] += seconds;
            byHour[hour] += seconds;
            ++daysWithHour[hour];
        }
    }
    for (auto& [hour, seconds] : byHour) seconds /= daysWithHour[hour];
    return json::Value::Object({{"l_a_h", KeyOfSmallest(byHour)},
                                {"m_a_h", KeyOfLargest(byHour)},
                                {"l_a_d", KeyOfSmallest(byWeekday)},
                                {"m_a_d", KeyOfLargest(byWeekday)}});
}

}  // namespace wb::platform
