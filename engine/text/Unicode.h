#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

/// Texts are UTF-8, but lengths and positions count UTF-16 units, as the servers do. Bad input reads as U+FFFD.
namespace wb::text {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int Length(std::string_view text);
/// Clamped to the text; a character that the range cuts in half is left out.
std::string Substring(std::string_view text, int start, int length = std::numeric_limits<int>::max());
std::string PadLeft(std::string_view text, int length, char fill = ' ');
std::string PadRight(std::string_view text, int length, char fill = ' ');
/// Character by character.
std::string Reverse(std::string_view text);

std::string ToValidUtf8(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Reads the character at the byte `offset`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
/// Little-endian, without a byte-order mark.
std::string ToUtf16Bytes(std::string_view text);
std::string FromUtf16Bytes(std::string_view bytes);

bool IsSpace(char32_t codePoint);
/// A digit of any script's decimal system: '7', the Devanagari '७', the full-width '７'.
bool IsDecimalDigit(char32_t codePoint);

/// Text that someone else wrote, as it may be shown: without control characters, which show as boxes, and without the
/// marks that turn the direction of what follows, which make it read otherwise than it is written ("\u202Elive" for
/// "evil"). A run of line breaks and tabs becomes one blank, unless `keepsLineBreaks`, which keeps each '\n'.
std::string Displayable(std::string_view text, bool keepsLineBreaks = false);
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);

}  // namespace wb::text
