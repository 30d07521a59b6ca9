/*
 * Converts between UTF-8, code points and UTF-16, and builds lengths, padding, case changes and
 * display cleaning on top. NextCodePoint decodes and AppendCodePoint encodes; the loops start at
 * offset 0 and call the former until the offset reaches the text's size. Both put U+FFFD in place
 * of what isn't a Unicode scalar value, and NextCodePoint always moves on by at least one byte, so
 * bad input can't stall a loop.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwctype>
#include <utility>

#include <QChar>

namespace wb::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}
bool IsScalar(char32_t value) {
    return value <= 0x10FFFF && !IsHighSurrogate(value) && !IsLowSurrogate(value);
}
int Units(char32_t codePoint) {
    return codePoint >= kFirstSupplementary ? 2 : 1;
}

/// Unicode's character tables, whatever the user's own locale is.
locale_t UnicodeLocale() {
    // Made once and kept for the rest of the run. Without "C.UTF-8" the plain "C" tables serve,
    // which change the case of ASCII letters only.
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// Taking the maximum first gives 0 for a text that is already long enough; a negative count would
// turn into a huge size.
std::string Filler(std::string_view text, int length, char fill) {
    return std::string(std::max(length, Length(text)) - Length(text), fill);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 80 to BF can't begin a character, C0 and C1 could only begin an overlong form, and a lead
    // above F4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // For E2 82 AC the lead leaves 2, then 2 << 6 | 2 is 0x82, and 0x82 << 6 | 0x2C is 0x20AC, the
    // euro sign.
    char32_t value = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that doesn't fit stays unread, so E2 followed by 'A' gives U+FFFD and then 'A'.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (text[offset++] & 0x3F);
    }
    // Overlong forms such as E0 80 80 pass the lead check and are caught here, as are encoded
    // surrogates.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    return value >= kSmallest[following] && IsScalar(value) ? value : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = kReplacement;
    const int following = codePoint >= kFirstSupplementary ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[following] | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();) length += Units(NextCodePoint(text, offset));
    return length;
}

std::string Substring(std::string_view text, int start, int length) {
    // In 64 bits, because the default length added to a positive start would overflow an int.
    const std::int64_t end = std::int64_t{start} + length;
    std::string part;
    std::int64_t position = 0;
    for (std::size_t offset = 0; offset < text.size() && position < end;) {
        const char32_t codePoint = NextCodePoint(text, offset);
        // With start 1 and length 1, a two-unit character at position 1 would end at 3, past the
        // range's end at 2, so it is left out.
        if (position >= start && position + Units(codePoint) <= end) AppendCodePoint(part, codePoint);
        position += Units(codePoint);
    }
    return part;
}

std::string PadLeft(std::string_view text, int length, char fill) {
    return Filler(text, length, fill).append(text);
}

std::string PadRight(std::string_view text, int length, char fill) {
    return std::string(text) + Filler(text, length, fill);
}

std::string Reverse(std::string_view text) {
    std::u32string codePoints = ToCodePoints(text);
    std::ranges::reverse(codePoints);
    return FromCodePoints(codePoints);
}

namespace {

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size();) {
        const std::string_view rest = bytes.substr(offset);
        // A U+FFFD that the text itself spells out as EF BF BD is valid; only one that stands for
        // bad bytes counts against it.
        if (NextCodePoint(bytes, offset) == kReplacement && !rest.starts_with("\xEF\xBF\xBD")) return false;
    }
    return true;
}

}  // namespace

std::string ToValidUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : FromCodePoints(ToCodePoints(bytes));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D, and its low ten,
            // 0x200, give DE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - kFirstSupplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A surrogate without its partner isn't joined, and AppendCodePoint then writes it as
        // U+FFFD.
        if (IsHighSurrogate(codePoint) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            codePoint = kFirstSupplementary + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The masks undo sign extension where char is signed; otherwise a low byte of 0x80 or more
        // would overwrite the high byte.
        units += static_cast<char16_t>((bytes[i] & 0xFF) | (bytes[i + 1] & 0xFF) << 8);
    }
    // An odd last byte is half a unit, so 41 00 42 reads as 'A' and U+FFFD.
    if (bytes.size() % 2 != 0) units += static_cast<char16_t>(kReplacement);
    return FromUtf16(units);
}

// The range ends at U+200A, so the zero-width space U+200B doesn't count and Trim keeps it.
bool IsSpace(char32_t codePoint) {
    constexpr std::u32string_view kOtherSpaces = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (codePoint >= '\t' && codePoint <= '\r') || (codePoint >= 0x2000 && codePoint <= 0x200A) ||
           kOtherSpaces.find(codePoint) != std::u32string_view::npos;
}

bool IsDecimalDigit(char32_t codePoint) {
    return QChar::isDigit(codePoint);
}

namespace {

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool IsDirectionMark(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

bool IsLineBreak(char32_t codePoint) {
    return (codePoint >= '\t' && codePoint <= '\r') || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace

std::string Displayable(std::string_view text, bool keepsLineBreaks) {
    std::string shown;
    bool isInBreak = false;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (keepsLineBreaks && codePoint == '\r') continue;
        if (keepsLineBreaks && codePoint == '\n') {
            shown += '\n';
        } else if (IsLineBreak(codePoint)) {
            // Tested before IsControl, which would drop tabs and line feeds without leaving a
            // blank. Only the first of a run adds one: "a\r\n\tb" becomes "a b".
            if (!std::exchange(isInBreak, true)) shown += ' ';
            continue;
        } else if (!IsControl(codePoint) && !IsDirectionMark(codePoint)) {
            AppendCodePoint(shown, codePoint);
        }
        isInBreak = false;
    }
    return shown;
}

char32_t ToLower(char32_t codePoint) {
    // The locale is passed in, not taken from the program's current one, so 'I' becomes 'i' for a
    // Turkish user too.
    return towlower_l(codePoint, UnicodeLocale());
}
char32_t ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, UnicodeLocale());
}

}  // namespace wb::text
