/*
 * Checks the text in which saved tables are kept and the enciphered file around it. The first
 * tests send tables through XmlParser to text and back, and pin how a value may change kind on the
 * way and which reads convert or refuse it. The later ones take a file from writeToDisk apart with
 * the tail, openssl and iconv commands, which must be installed, and try the edge cases of
 * ZVEncoding.
 */
#include <cstdlib>

#include "engine/codec/Codec.h"
#include "engine/text/Unicode.h"
#include "game/shell/save/ZVEncoding.h"
#include "tests/game/shell/GameStateTest.h"

namespace wb::game {
namespace {

using SaveFormat = GameStateTest;

const SaveTable kNested{
    {"a", 1}, {"b", SaveList{2, 3}}, {"c", SaveTable{{"x", true}, {"y", SaveList{SaveTable{{"z", "t₹"}}}}}}};
// A nested container carries one # per level before its opening bracket, after its commas and
// after its closing bracket; colons carry none. The list in b, at depth 1, is thus #[2,#3]#, and
// the one in y, at depth 2, opens with ##[.
constexpr char kNestedText[] = "{a:1,b:#[2,#3]#,c:#{x:True,#y:##[###{z:t₹}###]##}#}";

TEST_F(SaveFormat, ContainersAreMarkedWithTheirDepth) {
    const std::pair<SaveTable, std::string> cases[] = {
        {kNested, kNestedText},
        {{}, "{}"},
        {{{"list", SaveList{}}, {"table", SaveTable{}}}, "{list:#[]#,table:#{}#}"},
        {{{"l", SaveList{SaveList{1, 2}, SaveList{}}}}, "{l:#[##[1,##2]##,###[]##]#}"},
    };
    for (const auto& [table, text] : cases) {
        EXPECT_EQ(XmlParser::getStringFromDictionary(table), text);
        EXPECT_EQ(XmlParser::getDictionaryFromString(text), table) << text;
    }
    // The first colon ends a key, so the rest of a key that holds one joins its value.
    EXPECT_EQ(XmlParser::getStringFromDictionary({{"a:b", 1}}), "{a:b:1}");
    EXPECT_EQ(XmlParser::getDictionaryFromString("{a:b:1}"), (SaveTable{{"a", "b:1"}}));
}

TEST_F(SaveFormat, ScalarsComeBackAsWhatTheirTextSays) {
    // The text holds no kind, so a value may come back as another: 3.0f is written as 3 and read
    // as an int. Floats are written to seven digits, and 5000000000, too big for an int, is read
    // as a float.
    const struct {
        SaveValue written;
        std::string text;
        SaveValue read;
    } cases[] = {
        {-12, "-12", -12},
        {3.0f, "3", 3},
        {0.1f, "0.1", 0.1f},
        {1.23456789f, "1.234568", 1.234568f},
        {12345678.0f, "1.234568E+07", 12345680.0f},
        {0.00001f, "1E-05", 0.00001f},
        {false, "False", false},
        {"007", "007", 7},
        {" +7 ", " +7 ", 7},
        {"1e3", "1e3", 1000.0f},
        {"5000000000", "5000000000", 5e9f},
        {"TRUE", "TRUE", true},
        {"", "", ""},
        {"nan", "nan", "nan"},
        {"b:1", "b:1", "b:1"},
        {"{0}% more", "{0}% more", "{0}% more"},
    };
    for (const auto& each : cases) {
        const std::string text = XmlParser::getStringFromDictionary({{"k", each.written}});
        EXPECT_EQ(text, "{k:" + each.text + "}");
        EXPECT_EQ(XmlParser::getDictionaryFromString(text)["k"], each.read) << text;
    }
}

TEST_F(SaveFormat, NumberReadsTruncateOrRoundHalvesToEvenAndExactReadsRefuseAnotherKind) {
    const struct {
        SaveValue stored;
        int truncated;
        int rounded;
    } cases[] = {
        {2.7f, 2, 3},    {-2.7f, -2, -3}, {2.5f, 2, 2},  {3.5f, 3, 4},
        {-2.5f, -2, -2}, {"3.9", 3, 4},   {" 7 ", 7, 7}, {12, 12, 12},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.stored.ToInt(), each.truncated) << each.stored.ToText();
        EXPECT_EQ(each.stored.ToRoundedInt(), each.rounded) << each.stored.ToText();
    }
    EXPECT_EQ(SaveValue("0.1").ToFloat(), 0.1f);
    // AsInt does not convert: it throws even for 3.0f and for the text 3, which ToInt would take.
    EXPECT_THROW(SaveValue(3.0f).AsInt(), SaveDataError);
    EXPECT_THROW(SaveValue("3").AsInt(), SaveDataError);
    EXPECT_THROW(SaveValue(1).AsBool(), SaveDataError);
    EXPECT_THROW(SaveValue(true).AsText(), SaveDataError);
    EXPECT_THROW(SaveValue("many").ToInt(), SaveDataError);
}

TEST_F(SaveFormat, TextCutAnywhereReadsOrFailsCleanly) {
    const std::string_view whole = kNestedText;
    // The cuts fall on bytes, so some land inside the UTF-8 bytes of the rupee sign. Each must
    // throw SaveDataError or give another table; any other exception fails the test.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        try {
            EXPECT_NE(XmlParser::getDictionaryFromString(whole.substr(0, length)), kNested);
        } catch (const SaveDataError&) {
        }
    }
}

TEST_F(SaveFormat, OpensslDeciphersAFileWithTheKeyAndVectorOfTheSettings) {
    ASSERT_TRUE(XmlParser::SharedInstance().writeToDisk("table.txt", kNested, true));
    const std::string file = storage::Read("table.txt").value();
    EXPECT_TRUE(file.starts_with(text::kByteOrderMark));
    EXPECT_EQ(file.find('\n'), std::string::npos);

    // tail skips the three bytes of the byte order mark, -A makes openssl read the Base64 as one
    // line, which is why the file may hold no line break, and iconv turns the UTF-16LE plain text
    // into UTF-8.
    const std::string command = fmt::format(
        "cd '{}' && tail -c +4 table.txt | openssl enc -d -aes-256-cbc -a -A -K {} -iv {}"
        " | iconv -f UTF-16LE -t UTF-8 > plain.txt",
        DataPath().string(), codec::HexEncode(storage::settings::Text("saves.key")),
        codec::HexEncode(storage::settings::Text("saves.iv")));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(storage::Read("plain.txt"), kNestedText);

    storage::Write("unmarked.txt", text::WithoutByteOrderMark(file));
    EXPECT_EQ(Stored("unmarked.txt"), kNested);
}

TEST_F(SaveFormat, CipherKeepsNumbersAndEmptyTextAndRefusesShortInput) {
    const ZVEncoding& cipher = ZVEncoding::SharedInstance();
    EXPECT_EQ(cipher.Encrypt(""), "");
    EXPECT_EQ(cipher.Decrypt(""), "");
    EXPECT_EQ(cipher.GetInt(""), 0);
    EXPECT_EQ(cipher.GetInt(cipher.SetInt(-41)), -41);
    EXPECT_EQ(cipher.GetFloat(cipher.SetFloat(2.5f)), 2.5f);
    // Seven bytes encode to valid Base64 but fall short of one 16-byte AES block.
    EXPECT_THAT([&] { cipher.Decrypt(codec::Base64Encode("7 bytes")); },
                testing::ThrowsMessage<SaveDataError>(testing::StrEq("Invalid input data")));
}

}  // namespace
}  // namespace wb::game
