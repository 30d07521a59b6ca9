/*
 * Tests JSON from plain values to typed records. A record lists its members once in Fields, and
 * that one list serves reading and writing, so the tests compare texts before and after a round
 * trip. Bad input throws an Error that names the place, either a line and column or the path to a
 * member.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "common/JsonWrapper.h"
#include "engine/codec/OrderedMap.h"
#include "engine/codec/Record.h"

namespace wb::json {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, KeepsOrderAndNumberKinds) {
    // Starts with a byte order mark, which is skipped. The whole number is 2^53 + 1, which a
    // double can't hold, so whole numbers must be kept apart from fractions. The repeated "z"
    // keeps its first place but takes its last value.
    const Value value = Parse("\uFEFF{\"z\": 1, \"a\": [9007199254740993, 2.5, 15.0, null, \"é\\n\"], \"z\": true}");
    EXPECT_EQ(Write(value), R"({"z":true,"a":[9007199254740993,2.5,15,null,"é\n"]})");
    EXPECT_EQ(Write(Value::List({"😀", 0.1f}), {.asciiOnly = true}), R"(["\ud83d\ude00",0.1])");
    // Looking into missing members is allowed at any depth here and ends in the fallback.
    EXPECT_EQ(value["missing"]["deeper"].At(3).AsInt(7), 7);
    // Equality ignores the order of members and treats 2.0 as 2.
    EXPECT_EQ(Parse(R"({"a": 1, "b": 2.0})"), Value::Object({{"b", 2}, {"a", 1}}));
}

TEST(Json, AValueCanTakeOneOfItsOwnParts) {
    Value value = Parse(R"({"data": {"list": [1, 2]}})");
    // The source lies inside the value being replaced, so it must be taken out before the old tree
    // is released.
    value = value["data"];
    value = std::move(*value.Find("list"));
    EXPECT_EQ(Write(value), "[1,2]");
}

TEST(Json, RefusesBadTextWithItsPlaceButNotItsContent) {
    // The line break inside the text is the error. The message may end up in a log, so it must not
    // quote the token.
    EXPECT_THAT([] { Parse("{\n  \"token\": \"secret\n}"); }, ThrowsMessage<Error>(Not(HasSubstr("secret"))));
    EXPECT_THAT([] { Parse("{\n  \"a\": 1,\n  ]"); }, ThrowsMessage<Error>(StartsWith("line 3, column 3: ")));
    // 128 levels are accepted and the 129th bracket is refused, which bounds the nesting whatever
    // the length of the text.
    EXPECT_THAT([] { Parse(std::string(1'000'000, '[')); },
                ThrowsMessage<Error>(AllOf(StartsWith("line 1, column 129"), HasSubstr("deeply"))));
    for (const char* bad : {"", "{} x", "1e999", "// note\n1"}) EXPECT_FALSE(TryParse(bad)) << bad;
    EXPECT_EQ(Parse("// note\n1", {.allowComments = true}), 1);
    // An invalid byte is replaced by U+FFFD, both in reading and in writing.
    EXPECT_EQ(Parse("\"a\xFF\""), "a\uFFFD");
    EXPECT_EQ(Write("a\xFF"), "\"a\uFFFD\"");
}

enum class Currency { None, Cash = 4 };

struct Reward {
    int amount = 0;
    Currency currency = Currency::None;

    void Fields(Visitor& field) {
        field("amount", amount);
        field("currency", currency);
    }
};

struct Reply : Record {
    int status = 0;

    void Fields(Visitor& field) override { field("status", status); }
};

struct Contest : Reply {
    std::string name;
    std::optional<std::string> note;
    bool open = false;
    float fee = 0;
    int pattern = -1;
    std::vector<Reward> rewards;
    std::shared_ptr<Reward> bonus;
    OrderedMap<std::string, int> scores;
    std::optional<std::map<Currency, std::set<int>>> ranks;

    void Fields(Visitor& field) override {
        // Called first, so that the inherited status comes before the record's own members.
        Reply::Fields(field);
        field("name", name);
        field("note", note);
        field("open", open);
        field("fee", fee);
        // The default is named because it isn't zero: -1 is left out and 0 is written.
        field("pattern", pattern, -1);
        field("rewards", rewards);
        field("bonus", bonus);
        field("scores", scores);
        field("ranks", ranks);
    }
};

TEST(Records, LeaveOutDefaultsAndRoundTrip) {
    // Empty lists and maps are written even so, unlike empty texts, zeros and unset optionals.
    EXPECT_EQ(Serialize(Contest()), R"({"rewards":[],"scores":{}})");

    // The empty note is kept because the optional is set. "z" stays before "a" in the ordered map,
    // and the enum appears as its number, even as a key.
    const std::string text = R"({"status":200,"name":"Cup","note":"","open":true,"fee":0.1,"pattern":0,)"
                             R"("rewards":[{"amount":5,"currency":4},{}],"bonus":{},"scores":{"z":0,"a":1},)"
                             R"("ranks":{"4":[1,2]}})";
    const auto contest = Deserialize<Contest>(text);
    // Written by way of the base type, yet the virtual Fields still brings in all of the contest's
    // members.
    EXPECT_EQ(Serialize<Reply>(contest), text);
}

TEST(Records, ConvertScalarsAsServersExpect) {
    // Numbers and texts convert both ways, 1 counts as true, null leaves the default, an empty
    // list stands for an empty map, and unknown members are ignored.
    const auto contest = Deserialize<Contest>(
        R"({"status": "200", "name": 12, "open": 1, "fee": "2.5", "pattern": null, "scores": [], "unknown": {}})");
    EXPECT_EQ(Serialize(contest), R"({"status":200,"name":"12","open":true,"fee":2.5,"rewards":[],"scores":{}})");
}

TEST(Records, SayWhereAValueDoesNotFit) {
    // The path counts from zero, so rewards[1] is the second reward. 3,000,000,000 is a whole
    // number but beyond the int maximum of 2,147,483,647.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewards": [{}, {"amount": "many"}]})", "rewards[1].amount: expected a whole number"},
        {R"({"status": 3000000000})", "status: expected a number from"},
        {R"({"status": 1e30})", "status: expected a number from"},
        {R"({"ranks": {"cash": []}})", "ranks.cash: expected a whole number"},
        {R"({"name": {}})", "name: expected a text"},
        {"[1]", "expected an object"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Deserialize<Contest>(text); }, ThrowsMessage<Error>(StartsWith(message)));
    }
}

TEST(JsonWrapper, GivesNothingForEmptyTextAndFailsOnBadText) {
    const JsonWrapper wrapper;
    EXPECT_FALSE(wrapper.Deserialize<Contest>(""));
    EXPECT_EQ(wrapper.Deserialize<Contest>("{}")->pattern, -1);
    EXPECT_THROW(wrapper.Deserialize<Contest>("{"), Error);
    EXPECT_EQ(wrapper.Serialize(Reward{.amount = 3}), R"({"amount":3})");
}

}  // namespace
}  // namespace wb::json
