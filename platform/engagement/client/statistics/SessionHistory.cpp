/*
 * Splits each play session into seconds and counts per UTC hour of its day, and sums the held days
 * up as the least and most active hour and weekday. Start notes the time and makes sure the day
 * has a record; End takes that time back out, spreads the session over the hours it touched and
 * trims the history. Digest reads the records without changing them. A moved clock can leave the
 * records out of date order, so the trim sorts before it cuts.
 */
#include "platform/engagement/client/statistics/SessionHistory.h"

#include <algorithm>
#include <map>

namespace wb::platform {
namespace {

constexpr std::int64_t kHourSeconds = 3600;

using Totals = std::map<int, std::int64_t>;

/// Of equal totals the lowest key wins.
int KeyOfSmallest(const Totals& inTotals) {
    return inTotals.empty() ? -1 : std::ranges::min_element(inTotals, {}, &Totals::value_type::second)->first;
}

// max_element returns the first of equal maxima, so here too a tie goes to the lowest key.
int KeyOfLargest(const Totals& inTotals) {
    return inTotals.empty() ? -1 : std::ranges::max_element(inTotals, {}, &Totals::value_type::second)->first;
}

/// The seconds of the hour from the start of its minute.
std::int64_t SecondsIntoHour(DateTime inTime) {
    return 60 * inTime.Minute() + inTime.Second();
}

// Both lists are indexed without a check, so the hour has to lie in 0 to 23.
void AddToHour(SessionDayData& day, int inHour, std::int64_t inSeconds) {
    day.mHrSlotSessionLengths[inHour] += inSeconds;
    ++day.mHrSlotSessionCount[inHour];
}

// An empty range does nothing: a session that begins in hour 23 asks for 24 to 23. The length is
// assigned, not added, so the slot ends at 3600 seconds whatever it held.
void FillHours(SessionDayData& day, int inFirstHour, int inLastHour) {
    for (int hour = inFirstHour; hour <= inLastHour; ++hour) {
        day.mHrSlotSessionLengths[hour] = kHourSeconds;
        ++day.mHrSlotSessionCount[hour];
    }
}

}  // namespace

void SessionDayData::Fields(json::Visitor& field) {
    field("date", mDate);
    field("lengths", mHrSlotSessionLengths);
    field("counts", mHrSlotSessionCount);
    // A stored list of another length is brought back to 24 slots, new ones at zero, because the
    // hours index it unchecked.
    mHrSlotSessionLengths.resize(kHours);
    mHrSlotSessionCount.resize(kHours);
}

void SessionHistory::Start(DateTime inNow) {
    mSessionStartDateTime = inNow;
    const std::int64_t date = inNow.Date().ToUnixSeconds();
    if (std::ranges::find(mSessionDays, date, &SessionDayData::mDate) == mSessionDays.end())
        mSessionDays.push_back({.mDate = date});
}

void SessionHistory::End(DateTime inNow) {
    // Taking the start out means that a second End without a Start between them records nothing.
    const std::optional<DateTime> start = std::exchange(mSessionStartDateTime, std::nullopt);
    if (!start) return;
    const auto day = std::ranges::find(mSessionDays, start->Date().ToUnixSeconds(), &SessionDayData::mDate);
    if (day != mSessionDays.end() && inNow.Date() < start->Date()) {
        mSessionDays.clear();  // the clock went back a day or more: nothing held can be trusted
        return;
    }
    if (inNow < *start) return;
    if (day != mSessionDays.end()) {
        const int startHour = start->Hour();
        const int endHour = inNow.Hour();
        // From 22:50 to 01:10 the first day gets 600 seconds in hour 22 and 3600 in hour 23, the
        // next day 3600 in hour 0 and 600 in hour 1.
        if (start->Date() < inNow.Date()) {
            // Whole days in between are more likely a changed clock than play, and get no record.
            AddToHour(*day, startHour, kHourSeconds - SecondsIntoHour(*start));
            FillHours(*day, startHour + 1, SessionDayData::kHours - 1);
            // Adding a record may move the whole vector, so day must not be used after this.
            SessionDayData& endDay = mSessionDays.emplace_back(SessionDayData{.mDate = inNow.Date().ToUnixSeconds()});
            AddToHour(endDay, endHour, SecondsIntoHour(inNow));
            FillHours(endDay, 0, endHour - 1);
        } else if (startHour == endHour) {
            AddToHour(*day, startHour, static_cast<std::int64_t>((inNow - *start).TotalSeconds()));
        } else {
            AddToHour(*day, startHour, kHourSeconds - SecondsIntoHour(*start));
            FillHours(*day, startHour + 1, endHour - 1);
            AddToHour(*day, endHour, SecondsIntoHour(inNow));
        }
    }
    DiscardAdditionalDays();
}

void SessionHistory::SortSessionDays() {
    std::ranges::stable_sort(mSessionDays, {}, &SessionDayData::mDate);
}

void SessionHistory::DiscardAdditionalDays() {
    if (mSessionDays.size() <= kStatisticsDays) return;
    SortSessionDays();
    // With 17 days held the first two go.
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
            // Hours without play stay out of the maps, so the least active hour is one that had
            // some.
            if (seconds <= 0) continue;
            byWeekday[weekday] += seconds;
            byHour[hour] += seconds;
            ++daysWithHour[hour];
        }
    }
    // Hours are averaged over the days that used them: 3600 and 1800 seconds give 2700. Weekdays
    // stay plain sums.
    for (auto& [hour, seconds] : byHour) seconds /= daysWithHour[hour];
    return json::Value::Object({{"l_a_h", KeyOfSmallest(byHour)},
                                {"m_a_h", KeyOfLargest(byHour)},
                                {"l_a_d", KeyOfSmallest(byWeekday)},
                                {"m_a_d", KeyOfLargest(byWeekday)}});
}

}  // namespace wb::platform
