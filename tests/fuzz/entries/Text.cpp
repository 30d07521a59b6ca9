#include <array>
#include <cstdint>
#include <cstring>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

template <class T>
T Take(std::string_view& bytes) {
    T value{};
    const std::size_t size = std::min(sizeof(T), bytes.size());
    std::memcpy(&value, bytes.data(), size);
    bytes.remove_prefix(size);
    return value;
}

}  // namespace

// Numbers, dates and patterns as servers and their text tables send them: a double and six whole numbers in the
// first bytes, then a picture up to the first line break, then the text.
void Text(std::string_view bytes) {
    const auto seconds = Take<double>(bytes);
    const auto whole = Take<std::int64_t>(bytes);
    std::array<int, 6> civil{};
    for (int& part : civil) part = Take<std::int32_t>(bytes);
    const std::size_t lineBreak = std::min(bytes.find('\n'), bytes.size());
    const std::string_view picture = bytes.substr(0, lineBreak);
    const std::string_view words = bytes.substr(std::min(lineBreak + 1, bytes.size()));

    const DateTime moment = DateTime::FromUnixSeconds(seconds, TimeSpan::FromMinutes(whole % (24 * 60)));
    (void)moment.ToUnixSeconds();
    const auto date = DateTime::FromCivil(civil[0], civil[1], civil[2], civil[3], civil[4], civil[5]);
    (void)DateTime::Parse(words);
    (void)DateTime::Parse(words, picture);
    for (const text::Argument& value : {text::Argument(seconds), text::Argument(static_cast<float>(seconds)),
                                        text::Argument(whole), text::Argument(moment), text::Argument(words)}) {
        (void)text::ToString(value, picture);
    }
    if (date) (void)text::ToString(*date, picture);
    (void)text::FormatList(words, {whole, seconds, picture, moment});
    (void)text::ParseInt(words);
    (void)text::ParseInt64(words, 16);
    (void)text::ParseFloat(words);
    (void)text::ParseDouble(words);
    (void)text::Round(seconds, static_cast<int>(whole % 32));
    (void)text::RoundToInt(seconds);
}

}  // namespace wb::fuzz
