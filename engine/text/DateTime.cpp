/*
 * Turns one count of milliseconds since 1970 into calendar fields and text, and back. The fields
 * are not stored; std::chrono works them out from the count on request. TakeToken cuts a picture
 * into tokens for writing and reading alike: WriteToken spells a token, while DateReader consumes
 * it from the text and ends in FromCivil. Arithmetic is held at the range's two ends, whereas
 * FromCivil and Parse return nothing for a date that does not exist.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/text/Text.h"

namespace wb {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::string_view kDefaultPicture = "MM/dd/yyyy HH:mm:ss";
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kDayHalves = {"AM", "PM"};

// Floors, so that a moment before 1970 falls on its own day: -1 ms is day -1, where plain division
// would give 0.
chrono::sys_days DayOf(DateTime time) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(time.ToUnixMilliseconds())));
}

/// A run of one pattern letter, or literal text (letter 0).
struct Token {
    char letter = 0;
    std::string_view text;

    std::size_t Width() const { return text.size(); }
    std::string_view Spell(std::string_view name) const { return Width() == 3 ? name.substr(0, 3) : name; }
};

// `picture` must not be empty. At least one character goes each time, so the callers' loops end.
Token TakeToken(std::string_view& picture) {
    const char first = picture.front();
    if (first == '\'') {
        const std::string_view quoted = picture.substr(1, picture.find('\'', 1) - 1);
        picture.remove_prefix(std::min(quoted.size() + 2, picture.size()));
        return {0, quoted};
    }
    const std::string_view run = picture.substr(0, picture.find_first_not_of(first));
    picture.remove_prefix(run.size());
    return {text::Contains("dMyHhmsft", run.substr(0, 1)) ? first : '\0', run};
}

std::string WriteToken(Token token, DateTime time, const MonthNames* months = nullptr) {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, token.Width()); };
    const bool named = token.Width() >= 3;
    switch (token.letter) {
        case 'd': return named ? std::string(token.Spell(kWeekdays[time.DayOfWeek()])) : padded(time.Day());
        case 'M':
            if (!named) return padded(time.Month());
            if (months)
                return token.Width() == 3 ? months->abbreviated[time.Month() - 1] : months->full[time.Month() - 1];
            return std::string(token.Spell(kMonths[time.Month() - 1]));
        case 'y': return padded(named ? time.Year() : time.Year() % 100);
        case 'H': return padded(time.Hour());
        // Maps 0 and 12 to 12, and 13 to 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Cut, not rounded: 987 ms is "9" for f and "98" for ff.
        case 'f': return fmt::format("{:03}", time.Millisecond()).substr(0, token.Width());
        case 't': return std::string(kDayHalves[time.Hour() / 12]);
        default: return std::string(token.text);
    }
}

// A cursor through the text. It serves one attempt, since a failed picture leaves it part-way.
class DateReader {
public:
    explicit DateReader(std::string_view text) : mRest(text) {}

    std::optional<DateTime> Read(std::string_view picture) {
        while (mMatches && !picture.empty()) Take(TakeToken(picture));
        // The match is tested first: a failed TakeName leaves an index past its list in mDayHalf.
        if (!mMatches || !mRest.empty() || (mDayHalf && mHour > 12)) return std::nullopt;
        // 12 AM gives 0, 12 PM 12 and 3 PM 15. It waits until the end because a picture may put tt
        // before the hour.
        if (mDayHalf) mHour = mHour % 12 + *mDayHalf * 12;
        const auto time = DateTime::FromCivil(mYear, mMonth, mDay, mHour, mMinute, mSecond);
        return time ? std::optional(time->AddSeconds(mFraction)) : std::nullopt;
    }

private:
    static constexpr int kLastShortYear = 2049;

    // The helpers set mMatches afresh for each token, so Read has to test it after every one; a
    // later success would otherwise hide a failure.
    void Take(Token token) {
        const bool named = token.Width() >= 3;
        const auto twoDigits = [&] { return TakeNumber(token.Width(), 2); };
        switch (token.letter) {
            case 'd': named ? TakeName(token, kWeekdays) : mDay = twoDigits(); break;
            case 'M': mMonth = named ? TakeName(token, kMonths) + 1 : twoDigits(); break;
            case 'y': mYear = named ? TakeNumber(token.Width(), 4) : FullYear(twoDigits()); break;
            case 'H':
            case 'h': mHour = twoDigits(); break;
            case 'm': mMinute = twoDigits(); break;
            case 's': mSecond = twoDigits(); break;
            // Takes exactly as many digits as there are letters: "250" for fff is 250 / 1000 =
            // 0.25 s.
            case 'f': mFraction = TakeNumber(token.Width(), token.Width()) / std::pow(10.0, token.Width()); break;
            case 't': mDayHalf = TakeName(token, kDayHalves); break;
            default: mMatches = TakeText(token.text);
        }
    }

    // 49 becomes 2049 and 50 becomes 1950.
    static int FullYear(int shortYear) {
        return 2000 + shortYear > kLastShortYear ? 1900 + shortYear : 2000 + shortYear;
    }

    // On a mismatch the cursor stays put, which lets TakeName try one name after another.
    bool TakeText(std::string_view expected) {
        if (!text::EqualsIgnoreCase(mRest.substr(0, expected.size()), expected)) return false;
        mRest.remove_prefix(std::min(expected.size(), mRest.size()));
        return true;
    }

    // With no name found it returns the list's length, which counts for nothing because mMatches
    // is then false.
    int TakeName(Token token, std::span<const std::string_view> names) {
        const auto name = std::ranges::find_if(names, [&](auto candidate) { return TakeText(token.Spell(candidate)); });
        mMatches = name != names.end();
        return static_cast<int>(name - names.begin());
    }

    // d accepts "5" and "05", dd only "05". Further digits stay for the next token: "123/" under
    // M/ yields 12, and the slash then fails on the 3.
    int TakeNumber(std::size_t minDigits, std::size_t maxDigits) {
        const std::string_view digits = mRest.substr(0, std::min(mRest.find_first_not_of("0123456789"), maxDigits));
        mRest.remove_prefix(digits.size());
        mMatches = digits.size() >= minDigits;
        return text::ParseInt(digits).value_or(0);
    }

    std::string_view mRest;
    bool mMatches = true;
    // Fields the picture does not mention keep these values, so a time alone lands on the first
    // day of year 1.
    int mYear = 1, mMonth = 1, mDay = 1, mHour = 0, mMinute = 0, mSecond = 0;
    double mFraction = 0;
    std::optional<int> mDayHalf;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Far beyond the calendar's range, yet small enough that sums cannot overflow, whatever a server sends.
    constexpr double kLimit = 1e16;
    // NaN has to be caught first, since clamp would pass it on and llround has no defined result
    // for it.
    return TimeSpan(std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, -kLimit, kLimit)));
}

// Arithmetic that reaches past an end stays there, so adding a span and taking it off again need
// not lead back.
DateTime::DateTime(std::int64_t milliseconds) : mMilliseconds(std::clamp(milliseconds, kFirst, kLast)) {}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::milliseconds midnight = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch();
    return DateTime(midnight.count()).AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds, TimeSpan utcOffset) {
    return DateTime(0) + (TimeSpan::FromSeconds(seconds) + utcOffset);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view picture) {
    if (!picture.empty()) return DateReader(text).Read(picture);
    // A picture must use up the whole text, so "1/2/2024 3:04:05 PM" fails the first one on its
    // leftover " PM" and matches the second as 15:04:05. The Z is only literal text and shifts
    // nothing.
    for (const std::string_view usual : {"M/d/yyyy H:mm:ss", "M/d/yyyy h:mm:ss tt", "M/d/yyyy", "yyyy-MM-dd",
                                         "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm:ssZ"}) {
        if (const auto time = DateReader(text).Read(usual)) return time;
    }
    return std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    const auto last = chrono::year(year) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Floored, so half a second before the epoch is -1, not 0.
std::int64_t DateTime::ToUnixSeconds(TimeSpan utcOffset) const {
    return chrono::floor<chrono::seconds>(chrono::milliseconds(ToUnixMilliseconds(utcOffset))).count();
}

// Takes the offset off again: 12:00 in a zone two hours ahead is 10:00 UTC.
std::int64_t DateTime::ToUnixMilliseconds(TimeSpan utcOffset) const {
    return mMilliseconds - utcOffset.mMilliseconds;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}
DateTime DateTime::Date() const {
    return DateTime(chrono::milliseconds(DayOf(*this).time_since_epoch()).count());
}
// Date() is floored, so this is never negative, also before 1970, and Hour() to Millisecond() can
// rely on that.
TimeSpan DateTime::TimeOfDay() const {
    return *this - Date();
}
DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(mMilliseconds + span.mMilliseconds);
}

std::string DateTime::ToString(std::string_view picture) const {
    if (picture.empty()) picture = kDefaultPicture;
    std::string text;
    while (!picture.empty()) text += WriteToken(TakeToken(picture), *this);
    return text;
}

// Only MMM and MMMM use `months`; weekdays and AM or PM stay English.
std::string DateTime::ToString(std::string_view picture, const MonthNames& months) const {
    if (picture.empty()) picture = kDefaultPicture;
    std::string text;
    while (!picture.empty()) text += WriteToken(TakeToken(picture), *this, &months);
    return text;
}

}  // namespace wb
