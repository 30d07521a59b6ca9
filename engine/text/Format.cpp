/*
 * Writes values as text by a picture and fills numbered placeholders with them. FormatList finds
 * the braces, Fill picks the argument, and the argument's held type picks the Writer overload. A
 * number with a decimal picture becomes a Decimal, which WriteDecimal rounds and sets out by the
 * Layout read from that picture. Round and RoundToInt stand apart and work on the binary value.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace wb::text {
namespace {

// A float such as 0.1f is 0.100000001490116 once widened to double; seven digits hide that tail.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 come out as 2.68.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    // The sign is cut from the text rather than negated away, since the lowest int64 has no
    // positive counterpart.
    static Decimal Of(std::int64_t number) { return {number < 0, TrimStart(std::to_string(number), "-"), {}}; }

    // `number` must be finite, as "inf" and "nan" have no exponent to split off. 1234.5 has
    // exponent 3, so the point falls after 3 + 1 = 4 digits; 0.05 has exponent -2, so one zero
    // goes before its digits.
    static Decimal Of(double number, int significantDigits) {
        const auto parts = Split(fmt::format("{:.{}e}", std::abs(number), significantDigits - 1), 'e');
        const int point = *ParseInt(parts[1]) + 1;
        const std::string digits = Replace(parts[0], ".", "");
        if (point <= 0) return {number < 0, {}, std::string(-point, '0') + digits};
        return {number < 0, Substring(PadRight(digits, point, '0'), 0, point), Substring(digits, point)};
    }

    // Only the first dropped digit decides: 2.675 to two decimals keeps 267, sees the 5 and
    // becomes 268. The "0" put in front takes a last carry, as when 9.99 to one decimal turns 099
    // into 100. A result of zero leaves both parts empty and loses its minus.
    void RoundTo(std::size_t decimals) {
        fraction.resize(decimals + 1, '0');
        std::string digits = "0" + whole + fraction.substr(0, decimals);
        if (fraction.back() >= '5') {
            auto digit = digits.rbegin();
            while (*digit == '9') *digit++ = '0';
            ++*digit;
        }
        whole = TrimStart(digits.substr(0, digits.size() - decimals), "0");
        fraction = TrimEnd(digits.substr(digits.size() - decimals), "0");
        negative = negative && !(whole.empty() && fraction.empty());
    }
};

struct Layout {
    std::string_view prefix, suffix;
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

/// The count after the letter of a short picture such as "n0"; nothing when the picture is not of that kind.
std::optional<int> ShortPictureCount(std::string_view picture, std::string_view letters, int fallback) {
    // `picture` must not be empty. A count has at most two digits; anything longer is taken as
    // spelled.
    if (picture.size() > 3 || letters.find(picture.front()) == letters.npos) return std::nullopt;
    if (picture.size() == 1) return fallback;
    return IsDigits(picture.substr(1)) ? ParseInt(picture.substr(1)) : std::nullopt;
}

// "$#,##0.0#" gives the prefix "$", one whole digit, one to two decimals and grouping. With #
// alone before the point no whole digit is required, and 0.5 comes out as ".5".
Layout SpelledLayout(std::string_view picture) {
    const std::size_t first = std::min(picture.find_first_of("0#."), picture.size());
    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const auto sides = Split(picture.substr(first, end - first), '.');
    const std::string whole = Replace(sides[0], ",", "");
    const std::string fraction = sides.size() > 1 ? sides[1] : "";
    return {.prefix = picture.substr(0, first),
            .suffix = picture.substr(end),
            .wholeDigits = Length(TrimStart(whole, "#")),
            .minDecimals = Length(TrimEnd(fraction, "#")),
            .maxDecimals = Length(fraction),
            .grouped = Contains(sides[0], ",")};
}

Layout LayoutOf(std::string_view picture) {
    if (const auto count = ShortPictureCount(picture, "nN", 2)) {
        return {.minDecimals = *count, .maxDecimals = *count, .grouped = true};
    }
    if (const auto count = ShortPictureCount(picture, "fF", 2)) return {.minDecimals = *count, .maxDecimals = *count};
    // "D0" still asks for one digit, or a zero would come out empty.
    if (const auto count = ShortPictureCount(picture, "dD", 1)) return {.wholeDigits = std::max(*count, 1)};
    return SpelledLayout(picture);
}

std::string WriteDecimal(Decimal number, std::string_view picture) {
    const Layout layout = LayoutOf(picture);
    number.RoundTo(layout.maxDecimals);
    std::string whole = PadLeft(number.whole, layout.wholeDigits, '0');
    if (layout.grouped) {
        // Goes from right to left, so that a comma moves no position still to come: 1234567 gets
        // one at 4, then at 1.
        for (int at = Length(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    const std::string fraction = PadRight(number.fraction, layout.minDecimals, '0');
    // The minus stands before the prefix: -5 with "$0" is "-$5".
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

std::string WriteReal(double number, int significantDigits, std::string_view picture) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (!picture.empty()) return WriteDecimal(Decimal::Of(number, significantDigits), picture);
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
}

struct Writer {
    std::string_view picture;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(DateTime time) const { return time.ToString(picture); }
    std::string operator()(float number) const { return WriteReal(number, kFloatDigits, picture); }
    std::string operator()(double number) const { return WriteReal(number, kDoubleDigits, picture); }

    std::string operator()(std::int64_t number) const {
        if (picture.empty()) return std::to_string(number);
        // Negative numbers show as 64-bit two's complement: -1 is sixteen f's.
        if (const auto count = ShortPictureCount(picture, "xX", 1)) {
            const std::string digits = PadLeft(fmt::format("{:x}", static_cast<std::uint64_t>(number)), *count, '0');
            return picture.front() == 'X' ? ToUpper(digits) : digits;
        }
        return WriteDecimal(Decimal::Of(number), picture);
    }
};

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<Argument> arguments) {
    // Only the first colon divides, so in "0:HH:mm" the picture is "HH:mm".
    const std::size_t colon = placeholder.find(':');
    const std::string_view number = placeholder.substr(0, colon);
    const auto index = IsDigits(number) ? ParseInt(number) : std::nullopt;
    if (!index || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments.begin()[*index].Write(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string Argument::Write(std::string_view picture) const {
    return std::visit(Writer{picture}, mValue);
}

std::string ToString(const Argument& value, std::string_view picture) {
    return value.Write(picture);
}

// Filled-in text is not scanned again, so braces inside an argument stay as they are.
std::string FormatList(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (pattern.front() == '{') {
            // When filling fails, just the '{' is copied and the search goes on behind it: in "{x
            // {0}" the {0} is still filled.
            const std::size_t close = pattern.find('}');
            if (const auto filled =
                    close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives
    // 4. When scaling overflows, the value comes back as it was.
    return std::isfinite(scaled) ? std::nearbyint(scaled) / scale : value;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting a value outside int's range is undefined; NaN
    // would pass through clamp and so is caught first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(Round(value), Limits::min(), Limits::max()));
}

}  // namespace wb::text
