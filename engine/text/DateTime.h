#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wb {

/// A signed duration, exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The components, all of one sign: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return static_cast<int>(mMilliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(mMilliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(mMilliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(mMilliseconds / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(mMilliseconds % 1000); }

    double TotalDays() const { return TotalHours() / 24; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalSeconds() const { return static_cast<double>(mMilliseconds) / 1000; }
    std::int64_t TotalMilliseconds() const { return mMilliseconds; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(mMilliseconds + other.mMilliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(mMilliseconds - other.mMilliseconds); }
    TimeSpan operator-() const { return TimeSpan(-mMilliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    explicit constexpr TimeSpan(std::int64_t milliseconds) : mMilliseconds(milliseconds) {}

    std::int64_t mMilliseconds = 0;
};

/// The names that MMMM and MMM spell, January first.
struct MonthNames {
    std::array<std::string, 12> full;
    std::array<std::string, 12> abbreviated;
};

/// What a calendar and a clock show, without a time zone: UTC or local, as its maker says. It stays within the years
/// 1 to 9999, and starts as the first moment of year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Nothing when there is no such date or time.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    /// What the clocks show at that moment in a zone `utcOffset` ahead of UTC.
    static DateTime FromUnixSeconds(double seconds, TimeSpan utcOffset = {});
    /// Reads exactly what ToString writes with that picture; without one, its own default form or ISO 8601.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view picture = {});
    static int DaysInMonth(int year, int month);

    /// The inverse of FromUnixSeconds, rounded down.
    std::int64_t ToUnixSeconds(TimeSpan utcOffset = {}) const;
    std::int64_t ToUnixMilliseconds(TimeSpan utcOffset = {}) const;

    int Year() const;
    int Month() const;  ///< 1 to 12.
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfWeek() const;  ///< 0 is Sunday.
    DateTime Date() const;  ///< That day's midnight.
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The picture spells d dd ddd dddd, M MM MMM MMMM, yy yyy yyyy, H HH h hh, m mm, s ss, fff and tt, with English
    /// names; anything else, and text in single quotes, is literal. The default is "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view picture = {}) const;
    /// The same with the month names of another language.
    std::string ToString(std::string_view picture, const MonthNames& months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(mMilliseconds - other.mMilliseconds); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kFirst = -62'135'596'800'000;
    static constexpr std::int64_t kLast = 253'402'300'799'999;
    explicit DateTime(std::int64_t milliseconds);

    std::int64_t mMilliseconds = kFirst;  // since 1970
};

}  // namespace wb
