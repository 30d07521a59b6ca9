#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. See also Unicode.h, Format.h, DateTime.h and Regex.h.
namespace wb::text {

/// White space is Unicode's.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Trims any of the given characters instead.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class Empty { Keep, Skip };

/// An empty text gives one empty piece, unless those are skipped.
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// As the device's language sorts words, case-sensitively: letters before their case ("abc" before "ABD", "abc" before
/// "ABC"), and digits one by one ("12" before "9"). Below 0 when `a` comes first.
int CompareCultureAware(std::string_view a, std::string_view b);

/// Not empty, and only 0 to 9.
bool IsDigits(std::string_view text);

/// The whole text must be the number, with an optional sign and white space around; nothing when it is out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text, int base = 10);
/// With '.' and an optional exponent; never infinite or NaN.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace wb::text
