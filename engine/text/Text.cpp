/*
 * Trims, splits, joins, compares and parses UTF-8 text. Trimming and case changes decode whole
 * characters with NextCodePoint, while splitting and searching compare bytes. The private trimming
 * helpers return views into their argument, which the public trimming functions copy into strings.
 * Replace is a Split followed by a Join, and the number parsers share ParseNumber.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/Unicode.h"

namespace wb::text {
namespace {

template <class Unwanted>
std::string_view WithoutStart(std::string_view text, Unwanted unwanted) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!unwanted(NextCodePoint(text, offset))) return text.substr(start);
    }
    return {};
}

// Decoding runs only forwards, so this walks the whole text and remembers where the last wanted
// character ended: " a b " gives end 2, then 4.
template <class Unwanted>
std::string_view WithoutEnd(std::string_view text, Unwanted unwanted) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!unwanted(NextCodePoint(text, offset))) end = offset;
    }
    return text.substr(0, end);
}

// The closure owns the decoded set, and a character of several bytes is compared as a whole.
auto OneOf(std::string_view characters) {
    return [set = ToCodePoints(characters)](char32_t codePoint) { return set.find(codePoint) != set.npos; };
}

// One code point becomes exactly one other, though it may take a different number of bytes.
// Malformed bytes come out as U+FFFD.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    for (std::size_t offset = 0; offset < text.size();) AppendCodePoint(mapped, map(NextCodePoint(text, offset)));
    return mapped;
}

template <class Number, class Style>
std::optional<Number> ParseNumber(std::string_view text, Style style) {
    text = WithoutEnd(WithoutStart(text, IsSpace), IsSpace);
    // from_chars takes a minus but no plus. "+5" loses its sign here, while "+-5" keeps it and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, style);
    // Leftover characters fail the parse, so "12px" gives nothing. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutStart(text, IsSpace));
}
std::string TrimStart(std::string_view text) {
    return std::string(WithoutStart(text, IsSpace));
}
std::string TrimEnd(std::string_view text) {
    return std::string(WithoutEnd(text, IsSpace));
}
bool IsBlank(std::string_view text) {
    return WithoutStart(text, IsSpace).empty();
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(WithoutStart(text, OneOf(characters)));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(WithoutEnd(text, OneOf(characters)));
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 for ever, so it leaves the text whole. "a,,b" on
        // "," gives "a", "" and "b", or "a" and "b" with Skip.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == Empty::Keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

// Relies on Split keeping empty pieces, which mark matches at the ends or side by side. Matches
// are taken from the left without overlap, so replacing "aa" by "b" in "aaa" gives "ba". An empty
// `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}
std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text, 10);
}
// `base` must be 2 to 36. A prefix isn't understood: "0x1F" gives nothing even in base 16.
std::optional<std::int64_t> ParseInt64(std::string_view text, int base) {
    return ParseNumber<std::int64_t>(text, base);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, std::chars_format::general);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text, std::chars_format::general);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace wb::text
