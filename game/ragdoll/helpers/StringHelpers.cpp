/*
 * Turns names, times, lengths and long lines into text for display. Times and lengths are split
 * into a whole part and a formatted rest, and the carry is decided on the formatted text, because
 * only that shows what the rounding did.
 */
#include "game/ragdoll/helpers/StringHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace wb::game::StringHelpers {

std::string CamelCaseToWords(std::string_view camelCase) {
    static const text::Regex kInnerCapital(R"(\B[A-Z])");
    std::string words(camelCase);
    const auto capitals = kInnerCapital.FindAll(camelCase);
    // Works from the back so that a new blank does not shift the offsets still to come: in
    // "leftUpperArm" the one at 9 goes in before the one at 4.
    for (auto capital = capitals.rbegin(); capital != capitals.rend(); ++capital) words.insert(capital->offset, " ");
    return text::ToUpper(text::Substring(words, 0, 1)) + text::Substring(words, 1);
}

// Both of these write the smaller unit as a float is written, and carry a whole unit that the rounding makes.

namespace {

// Held to a range that any length or time on screen stays far within.
std::int64_t WholePart(double value) {
    // Converting NaN, infinity or a value out of range to an integer is undefined, hence the test
    // and the clamp.
    return std::isfinite(value) ? static_cast<std::int64_t>(std::clamp(value, -1e15, 1e15)) : 0;
}

}  // namespace

std::string FloatToTimeString(float time) {
    std::int64_t minutes = WholePart(static_cast<double>(std::fmod(time, 3600.0f)) / 60);
    std::string seconds = text::ToString(std::fmod(time, 60.0f), "00.00");
    // 59.996 is written as "60.00" and so becomes "1:00.00". The sign is trimmed for the test
    // because a negative time carries too, downwards.
    if (text::TrimStart(seconds, "-") == "60.00") {
        minutes += time < 0 ? -1 : 1;
        seconds = "00.00";
    }
    if (std::abs(minutes) == 60) minutes = 0;  // the hours are dropped
    return text::Format("{0}:{1}", minutes, seconds);
}

std::string MetersToFeetInches(float meters) {
    const float inches = meters * 39.37008f;
    std::int64_t feet = WholePart(inches * 0.083333336f);
    std::string rest = text::ToString(inches - static_cast<float>(12 * feet), "0");
    // 1.82 m is 71.65 inches, so 5 feet and 11.65, which is written as "12" and carried to 6' 0".
    if (text::TrimStart(rest, "-") == "12") {
        feet += inches < 0 ? -1 : 1;
        rest = "0";
    }
    return text::Format("{0}' {1}\"", feet, rest);
}

std::string Wrap(std::string_view inString, int atColumn) {
    std::string wrapped;
    for (const std::string& line : text::Split(inString, '\n')) {
        if (text::Length(line) <= atColumn) {
            wrapped += line + '\n';
            continue;
        }
        std::string row;
        for (const std::string& word : text::Split(line, ' ')) {
            // The blank that follows the word needs room too, hence >=. At 6 columns "aa bb cc"
            // gives the rows "aa bb " and "cc ".
            if (text::Length(row) + text::Length(word) >= atColumn) wrapped += std::exchange(row, {}) + '\n';
            row += word + ' ';
        }
        wrapped += row + '\n';
    }
    return wrapped;
}

}  // namespace wb::game::StringHelpers
