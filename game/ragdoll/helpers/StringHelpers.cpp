#include "game/ragdoll/helpers/StringHelpers.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace wb::game::StringHelpers {

std::string CamelCaseToWords(std::string_view camelCase) {
    static const text::Regex kInnerCapital(R"(\B[A-Z])");
    std::string words(camelCase);
    const auto capitals = kInnerCapital.FindAll(camelCase);
    for (auto capital = capitals.rbegin(); capital != capitals.rend(); ++capital) words.insert(capital->offset, " ");
    return text::ToUpper(text::Substring(words, 0, 1)) + text::Substring(words, 1);
}

// Both of these round first and split after, so that the smaller unit carries over.

std::string FloatToTimeString(float time) {
    const std::int64_t hundredths = std::llround(time * 100.0) % 360'000;
    return text::Format("{0}:{1:00.00}", hundredths / 6000, static_cast<double>(hundredths % 6000) / 100);
}

std::string MetersToFeetInches(float meters) {
    const std::int64_t inches = std::llround(meters * 39.37008);
    return text::Format("{0}' {1:0}\"", inches / 12, inches % 12);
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
            if (text::Length(row) + text::Length(word) >= atColumn) wrapped += std::exchange(row, {}) + '\n';
            row += word + ' ';
        }
        wrapped += row + '\n';
    }
    return wrapped;
}

}  // namespace wb::game::StringHelpers
