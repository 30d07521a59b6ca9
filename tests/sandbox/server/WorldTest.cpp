/*
 * Checks the world around a player: filled lists, open tournaments, residents who answer, chat
 * notices, odd input and the world's file on disk. Most tests talk to the server in process and
 * use `Advance` to let residents act or time run out, so nothing happens in a chat until the clock
 * is moved. `PersonalRoom` is tested as a plain function, and the file test starts its own
 * servers, one after the other, on the same file.
 */
#include <fstream>
#include <set>

#include <unistd.h>

#include "sandbox/server/world/Social.h"
#include "tests/sandbox/server/SandboxTest.h"

namespace wb::sandbox {
namespace {

using json::Value;
using World = SandboxTest;

TEST_F(World, ANewAccountFindsNoListEmpty) {
    const auto player = server.CreateAccount({.welcomed = true});
    const auto cash = Value::Object({{"type", 4}});
    const auto global = Value::Object({{"rid", "global"}});
    // Each row is a message, its body and the list in the reply that must have entries. Message
    // 204 appears twice because its reply holds two such lists.
    const std::tuple<int, Value, const char*> lists[] = {
        {198, {}, "trn_details"}, {136, {}, "history"},     {200, {}, "challenges"},    {196, {}, "history"},
        {231, {}, "details"},     {124, cash, "history"},   {207, {}, "coupons"},       {138, {}, "quests"},
        {204, {}, "details"},     {204, {}, "requests_to"}, {217, {}, "likers"},        {180, {}, "details"},
        {120, global, "chats"},   {220, {}, "chats"},       {183, {}, "announcements"}, {141, {}, "winners"}};
    for (const auto& [message, body, key] : lists)
        EXPECT_GT(server.Ask(player, message, body)[key].Size(), 0u) << message;
}

TEST_F(World, TournamentsOfEveryKindStayOpen) {
    const auto player = Player({.deposit = 10000, .tokens = 10000, .tickets = 100});
    // The waits add up: the checks run at 0, 590, 86,990 and 2,678,990 seconds. A tournament that
    // ended in between must have been replaced by then.
    for (const int wait : {0, 590, 86400, 30 * 86400}) {
        server.Advance(wait);
        std::set<std::int64_t> kinds;
        const Value list = Ask(player, 198);
        for (const Value& each : list["trn_details"].Items()) {
            // 201 counts as well, since the player may have entered the same tournament in an
            // earlier round. The large wallet keeps a lack of funds from hiding a kind.
            if (StatusOf(player, 108, {{"tid", each["id"]}}) <= 201) kinds.insert(each["type"].AsInt());
        }
        EXPECT_EQ(kinds, (std::set<std::int64_t>{1, 2, 8, 16})) << wait;
    }
}

TEST_F(World, ResidentsKeepALonePlayerCompany) {
    const auto player = Player(), resident = server.AccountOf("919000000001");
    // Must be the id that both sides derive for this pair; the test of `PersonalRoom` below shows
    // the order.
    const auto room = resident + "_" + player;
    const auto from = Value::Object({{"account_id", player}});
    const Value match = Ask(player, 188, {{"id", "zone-free"}})["rid"];
    Ask(player, 118, {{"push_token", "device"}});
    Ask(player, 163, {{"id_to", resident}});
    Ask(player, 222, {{"rid", room}, {"from", from}, {"type", 1}, {"text", "Hello"}});
    Ask(player, 222, {{"rid", room}, {"from", from}, {"type", 4}, {"challenge_rid", match}});
    // The resident acts only as time passes, and five seconds are enough for its answers.
    server.Advance(5);

    EXPECT_EQ(server.TakePhoneMessages("device").size(), 2u);
    EXPECT_EQ(Ask(player, 220)["chats"].At(0)["unread"].AsInt(), 1);
    EXPECT_EQ(Ask(player, 221, {{"rid", room}})["chats"].At(1)["g_state"].AsInt(), 8);
    EXPECT_EQ(StatusOf(Player(), 221, {{"rid", room}}), 404) << "a room is private to its two players";

    // Nobody else enters this duel, so the second of the two players must be a resident. The
    // second request names the room to ask about it again.
    const Value duel = Ask(player, 188, {{"id", "duel-free"}})["rid"];
    EXPECT_EQ(Ask(player, 188, {{"id", "duel-free"}, {"rid", duel}})["players"].Size(), 2u);
}

TEST_F(World, AReplyToAnOpenConversationRaisesNoNotice) {
    const auto player = Player(), resident = server.AccountOf("919000000001");
    const auto room = resident + "_" + player;
    const auto from = Value::Object({{"account_id", player}});
    Ask(player, 118, {{"push_token", "device"}});
    // Sends a line and leaves the resident time to reply.
    const auto say = [&](const char* text) {
        Ask(player, 222, {{"rid", room}, {"from", from}, {"type", 1}, {"text", text}});
        server.Advance(5);
    };

    // Fetching the chats marks the conversation as open, which holds back notices for a while.
    Ask(player, 221, {{"rid", room}});
    say("Hello");
    EXPECT_EQ(server.TakePhoneMessages("device").size(), 0u) << "the conversation is open";
    EXPECT_EQ(Ask(player, 221, {{"rid", room}})["chats"].Size(), 2u) << "the reply is there all the same";

    // The fetch just above opened the conversation again, so the ten minutes run from there.
    server.Advance(10 * 60);
    say("Still there?");
    EXPECT_EQ(server.TakePhoneMessages("device").size(), 1u) << "the conversation was closed long ago";
}

// The ids are compared as text and not as numbers, so "1000" comes before "999", and digits come
// before letters. Swapping the arguments must give the same room, or the two players would end up
// in different ones.
TEST(PersonalRoom, OrdersTheIdsAsTheClientDoes) {
    // By byte "ABD" would come first; the language's order puts lower case first.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"abc", "ABD", "abc_ABD"},
                                                                       {"ABD", "abc", "abc_ABD"},
                                                                       {"1000", "999", "1000_999"},
                                                                       {"bot_7", "1000", "1000_bot_7"}};
    for (const auto& [one, other, room] : cases)
        EXPECT_EQ(social::PersonalRoom(one, other), room) << one << " " << other;
}

TEST_F(World, NoBodyBreaksAnyMessage) {
    // An admin, so that messages reserved for admins get past that check and their handling is
    // tried too.
    const auto player = server.CreateAccount({.wallet = {.deposit = 500}, .admin = true, .welcomed = true});
    const auto other = server.AccountOf("919000000001");
    const Value tournament = Ask(player, 198)["tournaments"].At(0);
    // Wrong types, extreme numbers, a quote that would break SQL text, and ids that really exist,
    // so that some requests get beyond the first lookup.
    const Value values[] = {nullptr,  "'; --", -1,         1e300,    Value::List({1, other}), Value::Object({{"a", 1}}),
                            "global", other,   tournament, "duel-5", other + "_" + player,    4};
    for (const Value& value : values) {
        Value body;
        // All keys get the same value, so a message finds its fields whatever their names, though
        // mostly of the wrong kind.
        for (const char* key : {"id",       "rid",      "tid",       "t_id",         "t_ids",     "c_ids",   "msg_ids",
                                "user_ids", "contacts", "friend_id", "id_to",        "type",      "page",    "count",
                                "score",    "amount",   "order_id",  "text",         "name",      "photo",   "code",
                                "data",     "details",  "t_count",   "play_details", "d_coupons", "user_id", "hash"}) {
            body.Set(key, value);
        }
        for (int message = 100; message <= 235; ++message) {
            EXPECT_NO_THROW(server.Ask(player, message, body)) << message << " with " << json::Write(value);
        }
    }
    // Whatever the requests did, no purse may have gone below zero.
    EXPECT_EQ(server.Query("SELECT 1 FROM ledger GROUP BY account, purse HAVING SUM(amount) < 0").Size(), 0u);
}

TEST(WorldFile, OutlastsARestartAndIsPutAsideWhenDamaged) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("sandbox-" + std::to_string(getpid()));
    auto options = ServerOptions::ForTests();
    options.databaseFile = folder / "world.sqlite";
    // The temporary server is destroyed at the end of the statement, so the next one opens a file
    // that nobody else holds.
    const auto player = Server(options).CreateAccount({.wallet = {.winnings = 12}});
    EXPECT_EQ(Server(options).WalletOf(player).winnings, 12);

    // The stream is closed at the end of the statement too, so the damage is on disk before the
    // next start.
    std::ofstream(options.databaseFile) << std::string(4096, 'x');
    // The server starts with a new world that does not have the 12, and the damaged file is kept
    // under another name.
    EXPECT_EQ(Server(options).WalletOf(player).winnings, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "world.sqlite.old"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace wb::sandbox
