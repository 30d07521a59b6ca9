#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

namespace wb::platform {

/// How many days with sessions or activities the statistics keep.
inline constexpr std::size_t kStatisticsDays = 15;

struct SessionDayData {
    static constexpr int kHours = 24;

    std::int64_t mDate = 0;  // the UTC day's midnight, in Unix seconds
    std::vector<std::int64_t> mHrSlotSessionLengths = std::vector<std::int64_t>(kHours);  // seconds
    std::vector<int> mHrSlotSessionCount = std::vector<int>(kHours);

    void Fields(json::Visitor& field);
};

/// Session time by UTC hour, over the last days that had sessions.
class SessionHistory {
public:
    void Fields(json::Visitor& field) { field("days", mSessionDays); }

    void Start(DateTime inNow);
    /// A session whose day is no longer held records nothing. One that ends on an earlier day than it began empties
    /// the history; one that ends earlier on its own day, because the clock was set back, counts for nothing.
    void End(DateTime inNow);

    /// In the order they were added; a load sorts them by date.
    const std::vector<SessionDayData>& Days() const { return mSessionDays; }
    void SortSessionDays();
    /// Keeps the 15 latest days.
    void DiscardAdditionalDays();
    /// The least and the most active hour and day of the week; -1 where there is no session time at all.
    json::Value Digest() const;

private:
    std::vector<SessionDayData> mSessionDays;
    std::optional<DateTime> mSessionStartDateTime;  // while one runs
};

}  // namespace wb::platform
