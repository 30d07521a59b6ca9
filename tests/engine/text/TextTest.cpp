/*
 * Pins down the edge cases of the text helpers: trimming and splitting, number parsing, UTF-8 and
 * UTF-16 conversion, number and date pictures, and regular expressions. The tests share no state
 * and call the functions directly with literals. Parsers answer bad input with an empty result,
 * while converters repair it and formatters leave what they cannot fill as it was written.
 */
#include "engine/text/Text.h"

#include <gmock/gmock.h>

#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "engine/text/Unicode.h"

namespace wb::text {
namespace {

using testing::ElementsAre;

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Trim("\u00A0 नमस्ते \r\n"), "नमस्ते");
    EXPECT_EQ(Trim("\uFEFF{}\uFEFF", kByteOrderMark), "{}");
    EXPECT_TRUE(IsBlank(" \t"));
    // Neighbouring separators enclose an empty part, and a separator at the end is followed by
    // one.
    EXPECT_THAT(Split("a>>b>", '>'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split(", a, , b", ", ", Empty::Skip), ElementsAre("a", "b"));
    // The inserted text contains the searched one, so the search has to go on after the insertion
    // or it would never end.
    EXPECT_EQ(Replace("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    // An empty search text would match at every position; it is defined to change nothing.
    EXPECT_EQ(Replace("abc", "", "-"), "abc");
    EXPECT_EQ(ToUpper("élan"), "ÉLAN");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt(" +007 "), 7);
    EXPECT_EQ(ParseInt64("-3000000000"), -3'000'000'000);
    EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    // The last number has the right form but exceeds the largest int, 2,147,483,647.
    for (const char* bad : {"", "+", "+-1", "1.0", "12a", "3000000000"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(Unicode, CountsUtf16UnitsAndNeverSplitsACharacter) {
    const std::string text = "a😀é";
    // The emoji takes two UTF-16 units and the other two characters one each, which makes four.
    EXPECT_EQ(Length(text), 4);
    // Two units would end in the middle of the emoji, so it is left out whole.
    EXPECT_EQ(Substring(text, 0, 2), "a");
    EXPECT_EQ(Substring(text, 1), "😀é");
    EXPECT_EQ(Substring(text, 9, 2), "");
    EXPECT_EQ(Reverse(text), "é😀a");
    EXPECT_EQ(ToUtf16(text), u"a😀é");
    // The low byte comes first: U+0915 is written as 15 09.
    EXPECT_EQ(ToUtf16Bytes("aक"), std::string("a\0\x15\x09", 4));
    EXPECT_EQ(FromUtf16Bytes(ToUtf16Bytes(text)), text);
}

TEST(Unicode, ReplacesBadInput) {
    // A stray continuation byte, an overlong form, an encoded surrogate, a value above U+10FFFF
    // and a sequence cut short. Each becomes one replacement character as a whole, not one for
    // each byte, and the ">" after it survives.
    for (const char* bad : {"\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_EQ(ToValidUtf8(std::string("<") + bad + ">"), "<\uFFFD>");
    }
    EXPECT_EQ(ToValidUtf8("\uFFFD"), "\uFFFD");
    EXPECT_EQ(FromUtf16(std::u16string{0xD800, u'a'}), "\uFFFDa");
}

TEST(Unicode, ShowsOthersTextWithoutControlsOrTurnsOfDirection) {
    // Direction marks and control characters vanish, but the printable rest of an escape sequence
    // stays. Runs of white space shrink to one space unless line breaks are kept. The joiners in
    // the last row must stay, because Indic scripts and joined emoji depend on them.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        // written, shown as a name, shown with its line breaks
        {"\u202Elive", "live", "live"},
        {"Asha\u2067\u200F Rao\u2069\u202C\u061C", "Asha Rao", "Asha Rao"},
        {"bell\a\x1B[31m\x7F\u0085\u009B", "bell[31m ", "bell[31m "},
        {"Line\r\n\n\tbreaks", "Line breaks", "Line\n\n breaks"},
        {"राजा 👑 \u200D\u200C", "राजा 👑 \u200D\u200C", "राजा 👑 \u200D\u200C"},
    };
    for (const auto& [written, name, message] : cases) {
        EXPECT_EQ(Displayable(written), name) << written;
        EXPECT_EQ(Displayable(written, /*keepsLineBreaks*/ true), message) << written;
    }
}

TEST(Format, WritesNumbersByPicture) {
    const struct {
        Argument value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {3.0f, "", "3"},
        {0.1f, "", "0.1"},
        {1.23456789f, "", "1.234568"},
        {1e21, "", "1E+21"},
        {true, "", "True"},
        {1234567.891, "#,0.##", "1,234,567.89"},
        {999.999, "#,0.##", "1,000"},
        {-0.001, "#,0.##", "0"},
        {2.675, "0.00", "2.68"},
        {0.005f, "0.00", "0.01"},
        {5.5, "00.00", "05.50"},
        {0, "#", ""},
        {-123456, "n0", "-123,456"},
        {1e18, "n0", "1,000,000,000,000,000,000"},
        {7, "D2", "07"},
        {0.25, "F1", "0.3"},
        {10, "X2", "0A"},
    };
    // Halves round away from zero on the decimal digits as written: 2.675 gives 2.68 although the
    // nearest double lies just below it. A result that rounds to zero loses its minus sign, and
    // 999.999 carries over to 1,000 without decimals.
    for (const auto& [value, picture, expected] : cases) EXPECT_EQ(ToString(value, picture), expected);
}

TEST(Format, FillsPatternsAndKeepsWhatItCannotFill) {
    // Filled text is not scanned again, so the argument "{1}" appears as it is. Doubled braces
    // give single ones: "{{{0}}}" becomes "{", the argument and "}".
    EXPECT_EQ(Format("{1:00}:{0} {{{0}}}", "{1}", 5), "05:{1} {{1}}");
    EXPECT_EQ(Format("{2} {x} {-1} } {0", 1), "{2} {x} {-1} } {0");
    // Only the first colon ends the argument's number; the second belongs to the picture. Five
    // minutes past midnight shows as hour 12.
    EXPECT_EQ(Format("{0:hh:mm tt}", DateTime::FromUnixSeconds(300)), "12:05 AM");
}

TEST(Format, RoundsHalvesToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // Here 0.125 goes to the even 0.12, unlike the pictures above, which round halves away from
    // zero.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(DateTime, ConvertsFormatsAndCounts) {
    const TimeSpan india = TimeSpan::FromMinutes(330);
    const DateTime time = DateTime::FromUnixSeconds(1'709'200'800, india);
    // The time stamp is 10:00 UTC, and 330 minutes more make 15:30. Quoted letters are copied
    // instead of being read as parts of the picture.
    EXPECT_EQ(time.ToString("ddd dd MMM yyy, hh:mm tt 'at' HH"), "Thu 29 Feb 2024, 03:30 PM at 15");
    EXPECT_EQ(time.ToUnixSeconds(india), 1'709'200'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "12/31/1969 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSeconds(1e300).Year(), 9999);
    // Going below the earliest date stops there instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());

    const TimeSpan span = time - (time + TimeSpan::FromHours(26.5));
    // Minus 26.5 hours is split as -1 day, -2 hours and -30 minutes, with the sign on each part.
    EXPECT_THAT((std::array{span.Days(), span.Hours(), span.Minutes()}), ElementsAre(-1, -2, -30));
}

TEST(DateTime, ParsesOnlyRealDates) {
    const auto time = DateTime::FromCivil(1999, 3, 7, 12, 5, 0);
    EXPECT_EQ(DateTime::Parse("07-mar-99 12:05 PM", "dd-MMM-yy hh:mm tt"), time);
    EXPECT_EQ(DateTime::Parse(time->ToString()), time);
    EXPECT_EQ(DateTime::Parse("1999-03-07T12:05:00Z"), time);
    // No leap day in 2023, a day with one digit for "dd", a trailing space, and a month 13.
    for (const char* bad : {"", "29/02/2023", "7/03/1999", "07/03/1999 ", "07/13/1999"}) {
        EXPECT_FALSE(DateTime::Parse(bad, "dd/MM/yyyy")) << bad;
    }
}

TEST(Regex, MatchesUnicodeAndSurvivesBadInput) {
    // A group that took no part in the match still holds its place, as an empty text.
    EXPECT_THAT(Regex("(\\d+)(x)?-(É)", Regex::Case::Ignore).Find("no 12-é")->groups, ElementsAre("12", "", "é"));
    EXPECT_EQ(Regex("\\p{Extended_Pictographic}").Replace("hi 😀!", "$0"), "hi $0!");
    // The pattern matches emptily before each character and at the end. Steps go by whole
    // characters, so the two bytes of "é" are not parted.
    EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
    EXPECT_FALSE(Regex("^\\d+$").Find("12\n"));
    EXPECT_TRUE(Regex("a\\$\\$\\(").Find("\xFF a$$("));
    EXPECT_FALSE(Regex("(").Find("("));
    // A matcher that recurses for each repetition could run out of stack on a text this long.
    EXPECT_TRUE(Regex("^(a|b)*$").Find(std::string(100'000, 'a')));
}

}  // namespace
}  // namespace wb::text
