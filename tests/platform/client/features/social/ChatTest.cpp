/*
 * Drives the group and personal chat clients against a sandbox server and checks the JSON they
 * write, the pages they keep on disk and what a call hands back at once. Asha is signed in through
 * the client, while Ravi acts straight on the server, so his messages reach the client only when
 * it asks for them. A read call returns a kept page, if there is one, before its reply has come.
 * Replies, Answer objects and kept files are therefore looked at after Settle(), and kept pages
 * are read from the return value.
 */
#include <functional>
#include <vector>

#include "engine/text/Text.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/social/PersonalChatClient.h"
#include "tests/support/client/ClientTest.h"

namespace wb::platform {
namespace {

using enum ServerMessageType;
using json::Value;
using sandbox::Fault;
using test::Answer;

constexpr auto kGlobal = ChatRoomType::eGlobalChatRoom;
constexpr auto kText = ChatMessageType::eTextMessage;

class Chat : public test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        ravi = server.CreateAccount({.name = "Ravi"});
        me = SignIn({.name = "Asha", .admin = true});
        // The smaller id comes first so that both players arrive at the same room. The ids are
        // compared as text, not as numbers: "12" and "9" give "12_9".
        room = std::min(me, ravi) + "_" + std::max(me, ravi);
    }

    static ChatClient& Group() { return Manager().Chat(); }
    static PersonalChatClient& Personal() { return Manager().PersonalChat(); }

    // The name is relative to the pz folder and goes without its extension. Only the existence of
    // the file is checked, not what it holds.
    bool IsKept(const std::string& name) const { return std::filesystem::exists(DataPath() / "pz" / (name + ".vq")); }

    // Type 1 is the number that kText is written as. Ravi gives only his account id as the sender,
    // and the inbox is still expected to show his name.
    void RaviSays(const std::string& text) {
        const Value from = Value::Object({{"account_id", ravi}});
        server.Ask(ravi, eSendMessagesForThreads,
                   Value::Object({{"rid", room}, {"from", from}, {"type", 1}, {"text", text}}));
    }

    std::string me, ravi, room;
};

// A flag that is false, an empty text and an id that was not given are left out of the body
// altogether. ReportMessage with false, for example, has no key for the flag, and a page asked
// without a last id has no "id".
TEST_F(Chat, EachRequestWritesOnlyWhatItSets) {
    const std::string both = R"("game_id":"$game","account_id":"$me")";
    const std::vector<RequestCase> cases = {
        // $me, $game and $room stand for the ids
        {[] { Group().GetMessagesForTournament("t1", ChatRoomType::eTournamentChatRoom, 10, 1, {}); },
         eGetMessagesForTournament, "{" + both + R"(,"page":1,"count":10,"rid":"t1","r_type":1,"direct":true})"},
        {[] { Group().GetMessagesForTournament("t1", ChatRoomType::eTournamentChatRoom, 10, 1, "m5", {}); },
         eGetMessagesForTournament,
         "{" + both + R"(,"page":1,"count":10,"rid":"t1","r_type":1,"id":"m5","direct":true})"},
        {[] { Group().GetNewMessagesCountForTournament("t1", ChatRoomType::eTournamentChatRoom, 1, 1, "m5", {}); },
         eGetNewMessagesCount, "{" + both + R"(,"page":1,"count":1,"rid":"t1","r_type":1,"id":"m5","direct":true})"},
        {[] { Group().SendChatMessage("t1", "hi", ChatRoomType::eTournamentChatRoom, kText, false, {}); },
         eSetMessagesForTournament, "{" + both + R"(,"rid":"t1","r_type":1,"type":1,"text":"hi","name":"Asha"})"},
        {[] { Group().ReportMessage("t1", false, ChatRoomType::eTournamentChatRoom, "m5", {}); }, eReportMessage,
         R"({"rid":"t1","id":"m5","r_type":1,"account_id":"$me","game_id":"$game"})"},
        {[] { Group().GetAllAnnouncements({}); }, eAnnouncements, R"({"account_id":"$me","game_id":"$game"})"},
        {[] { Personal().GetAllPersonalChatThreads(1, 50, true, {}); }, eGetAllChatThreads,
         "{" + both + R"(,"page":1,"count":50,"r_type":3,"bot":true,"direct":true})"},
        {[&] { Personal().GetPersonalMessagesForThread(2, 10, room, {}); }, eGetMessagesForThreads,
         "{" + both + R"(,"page":2,"count":10,"rid":"$room","r_type":3,"direct":true})"},
        {[&] {
             // The ids go out as an array in the order given, and this request carries neither
             // page nor count.
             Personal().GetPersonalThreadMessagesForID(room, {"m1", "m2"}, {});
         },
         eGetThreadMessagesForID, "{" + both + R"(,"rid":"$room","r_type":3,"direct":true,"msg_ids":["m1","m2"]})"},
        // A card goes without text; the sender is named only inside "from", the receiver as the caller gave it.
        {[&] {
             // The trailing arguments land in different places: picture, name and pro flag go into
             // "to", while "c1" and "r9" become challenge_id and challenge_rid at the top level.
             Personal().SendPersonalMessageForThread(room, "", ChatRoomType::ePersonalChatRoom,
                                                     ChatMessageType::eSendChallenge, ravi,
                                                     "https://pics.example/r.jpg", "Ravi", true, "c1", "r9", {});
         },
         eSendMessagesForThreads,
         R"({"game_id":"$game","rid":"$room","r_type":3,"type":4,"from":{"account_id":"$me","name":"Asha"},)"
         R"("to":{"account_id":"$ravi","pic_url":"https://pics.example/r.jpg","pro":true,"name":"Ravi"},)"
         R"("challenge_id":"c1","challenge_rid":"r9"})"},
    };
    // The ids exist only once SetUp has run, so the expected texts hold placeholders that are
    // filled in here.
    ExpectBodies(cases, me, {{"$room", room}, {"$ravi", ravi}});
}

TEST_F(Chat, TheGlobalRoomIsReadWrittenAndTidied) {
    const std::string global = Group().GlobalChatRoomId();
    Answer<ChatMessagesServerInfo> page;
    Group().GetMessagesForTournament(global, kGlobal, 10, 1, page);
    Settle();
    // This must stop the test on a short page, because the next line reads the first message.
    ASSERT_EQ(page->Chats().size(), 10u);
    const std::string newest = page->Chats()[0].Id();

    // Quotes, an ampersand, a percent sign, Devanagari and a character of four UTF-8 bytes must
    // all come back unchanged from the trip through JSON and the server.
    const std::string text = "नमस्ते \"all\" & 100% 🌊";
    Answer<ChatMessagesServerInfo> unread;
    Group().SendChatMessage(global, text, kGlobal, kText, false, {});
    Group().SendChatMessage(global, "Be kind", kGlobal, kText, true, {});
    // Both messages and both reads are queued before one Settle(), so the reads see the messages
    // only because requests are handled in the order they were made. The count asks for one
    // message per page and still expects 2: it is not cut to the page size.
    Group().GetNewMessagesCountForTournament(global, kGlobal, 1, 1, newest, unread);
    Group().GetMessagesForTournament(global, kGlobal, 10, 1, newest, page);
    Settle();
    EXPECT_EQ(LastBody(eSetMessagesForTournament)["name"].AsString(), "Wake Blitz team");
    EXPECT_TRUE(LastBody(eSetMessagesForTournament)["admin"].AsBool());
    EXPECT_EQ(unread->Count(), 2);
    // Pages run from newest to oldest. "Be kind" was sent last and is at 0, so the long text is at
    // 1.
    EXPECT_EQ(page->Chats().at(1).Message(), text);
    EXPECT_EQ(page->Chats().at(1).SenderAccountId(), me);

    // The flag makes the difference: the message reported with false stays, the one reported with
    // true is gone. Of the two messages newer than the first page, one is left.
    Group().ReportMessage(global, false, kGlobal, page->Chats()[0].Id(), {});
    Group().ReportMessage(global, true, kGlobal, page->Chats()[1].Id(), {});
    Group().GetMessagesForTournament(global, kGlobal, 10, 1, newest, page);
    Settle();
    ASSERT_EQ(page->Chats().size(), 1u);
    EXPECT_EQ(page->Chats()[0].Message(), "Be kind");
}

// Leaving out the last id and giving an empty one are different requests. The overload without it
// writes no "id", while the one that takes it writes even an empty string.
TEST_F(Chat, ANewerThanPollSendsItsLastIdEvenEmpty) {
    const std::string global = Group().GlobalChatRoomId();
    struct Case {
        const char* call;
        ServerMessageType kind;
        std::function<void()> send;
        bool sendsId;
    };
    const std::vector<Case> cases = {
        {"group page", eGetMessagesForTournament, [&] { Group().GetMessagesForTournament(global, kGlobal, 10, 1, {}); },
         false},
        {"group newer", eGetMessagesForTournament,
         [&] { Group().GetMessagesForTournament(global, kGlobal, 10, 1, std::string(), {}); }, true},
        {"group count", eGetNewMessagesCount,
         [&] { Group().GetNewMessagesCountForTournament(global, kGlobal, 1, 1, std::string(), {}); }, true},
        {"personal page", eGetMessagesForThreads, [&] { Personal().GetPersonalMessagesForThread(1, 10, room, {}); },
         false},
        {"personal newer", eGetMessagesForThreads,
         [&] { Personal().GetPersonalMessagesForThread(1, 10, room, std::string(), {}); }, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.call);
        each.send();
        // Several cases share a message type, so each must be settled and read before the next is
        // sent, or LastBody would show another case's request.
        Settle();
        const Value body = LastBody(each.kind);
        ASSERT_EQ(body.Contains("id"), each.sendsId);
        if (each.sendsId) {
            EXPECT_EQ(body["id"].AsString(), "");
        }
    }
    // The first page asked as "newer than nothing" is kept like the plain first page.
    EXPECT_TRUE(Personal().GetPersonalMessagesForThread(1, 10, room, std::string(), {}).has_value());
}

TEST_F(Chat, OnlyWholeGoodPagesOfAGroupRoomAreKept) {
    // One request meets an error status and the other asks only for what is newer than id "1", so
    // neither may leave a file.
    server.Inject(Fault::Status(406));
    Group().GetMessagesForTournament("global", kGlobal, 10, 1, {});
    Group().GetMessagesForTournament("global", kGlobal, 10, 1, "1", {});
    Settle();
    EXPECT_FALSE(IsKept("cachemsgs42/global_1_10") || IsKept("cachemsgs/global_1_10"));

    // Both calls return nothing, the second too, because no reply has come in between. Their files
    // are named room_page_count, here global_1_10.
    EXPECT_FALSE(Group().GetMessagesForTournament("global", kGlobal, 10, 1, {}));
    EXPECT_FALSE(Group().GetMessagesForTournament("global", kGlobal, 10, 1, "", {}));
    Settle();
    EXPECT_TRUE(IsKept("cachemsgs42/global_1_10") && IsKept("cachemsgs/global_1_10"));
    EXPECT_EQ(Group().GetMessagesForTournament("global", kGlobal, 10, 1, {}).value().Chats().size(), 10u);
    // The whole first page is on disk by now, but a poll for messages after a real id must not be
    // answered with it.
    EXPECT_FALSE(Group().GetMessagesForTournament("global", kGlobal, 10, 1, "1", {}));
}

TEST_F(Chat, ARoomIdCannotLeadOutOfTheCache) {
    // A bare 200 without any messages is enough for the page to be kept, so the test needs no such
    // room on the server.
    server.Inject(Fault::Status(200));
    Group().GetMessagesForTournament("../../user", kGlobal, 10, 1, {});
    Settle();
    // Each slash of the id is written as %2F. The dots stay, but the result is one file name
    // inside the cache folder instead of a path that climbs out of it.
    EXPECT_TRUE(IsKept("cachemsgs42/..%2F..%2Fuser_1_10"));
}

TEST_F(Chat, AnAnnouncementIsUnreadUntilItsTimeIsStored) {
    Answer<AnnouncementServerInfo> all;
    Group().GetAllAnnouncements(all);
    Settle();
    // Announcements are expected newest first, so 0 holds the later time and 1 the earlier.
    const std::string newer = all->Announcements().at(0).TimeStamp();
    const std::string older = all->Announcements().at(1).TimeStamp();
    EXPECT_TRUE(Group().IsUnReadAnnouncement(older));
    Group().SetAnnouncementTimeStamp(older);
    EXPECT_FALSE(Group().IsUnReadAnnouncement(older));
    EXPECT_TRUE(Group().IsUnReadAnnouncement(newer));
    // An announcement without a time counts as unread even when a time is stored.
    EXPECT_TRUE(Group().IsUnReadAnnouncement(""));

    // A second later is new; an earlier time read afterwards does not make the later ones new again.
    Group().SetAnnouncementTimeStamp("1800000000");
    EXPECT_TRUE(Group().IsUnReadAnnouncement("1800000001"));
    EXPECT_FALSE(Group().IsUnReadAnnouncement("1800000000"));
    // The stored time only moves forward: 1799999999 is below the stored 1800000000 and changes
    // nothing.
    Group().SetAnnouncementTimeStamp("1799999999");
    EXPECT_FALSE(Group().IsUnReadAnnouncement("1800000000"));
}

TEST_F(Chat, TwoPlayersTalk) {
    RaviSays("Race?");
    Answer<ChatThreadsServerInfo> inbox;
    Answer<ChatMessagesServerInfo> messages;
    Personal().GetAllPersonalChatThreads(1, 50, true, inbox);
    Personal().GetPersonalMessagesForThread(1, 10, room, messages);
    Settle();
    const ChatThreadInfo thread = inbox->Chats().at(0);
    EXPECT_EQ(thread.SenderName(), "Ravi");
    EXPECT_EQ(thread.RoomId(), room);
    EXPECT_EQ(thread.UnreadCount(), 1);
    // The id is taken out now because the same Answer is filled again by the next two reads.
    const std::string question = messages->Chats().at(0).Id();

    Personal().SendPersonalMessageForThread(room, "Any time", ChatRoomType::ePersonalChatRoom, kText, ravi, "", "Ravi",
                                            false, "", "", {});
    // Asking for what follows the question must leave the question out, so a single message comes
    // back although the room holds two.
    Personal().GetPersonalMessagesForThread(1, 10, room, question, messages);
    Settle();
    ASSERT_EQ(messages->Chats().size(), 1u);
    EXPECT_EQ(messages->Chats()[0].Message(), "Any time");

    // Reading by id gives only the messages named, however old they are, and not the newer reply.
    Personal().GetPersonalThreadMessagesForID(room, {question}, messages);
    Settle();
    ASSERT_EQ(messages->Chats().size(), 1u);
    EXPECT_EQ(messages->Chats()[0].Message(), "Race?");
}

TEST_F(Chat, TheKeptInboxIsNotShownToTheNextPlayer) {
    RaviSays("For your eyes only");
    Personal().GetAllPersonalChatThreads(1, 50, true, {});
    Settle();
    // The first call had filled the cache, so this one returns the inbox at once.
    EXPECT_TRUE(Personal().GetAllPersonalChatThreads(1, 50, true, {}));

    Manager().Session().Logout();
    Settle();
    SignIn();
    // This is checked before Settle(), so an inbox found here could only be the previous player's
    // kept one.
    EXPECT_FALSE(Personal().GetAllPersonalChatThreads(1, 50, true, {}));
}

TEST_F(Chat, ABlockedConversationIsKeptAndNothingIsAskedWhenSignedOut) {
    RaviSays("Bye");
    server.Ask(ravi, eBlockPlayer, Value::Object({{"friend_id", me}, {"is_block", true}}));
    // The third argument is part of the file name, as _1 or _0, so the two inboxes are kept side
    // by side and do not overwrite each other.
    Personal().GetAllPersonalChatThreads(1, 50, true, {});
    Personal().GetAllPersonalChatThreads(1, 50, false, {});
    Personal().GetPersonalMessagesForThread(1, 10, room, {});
    Settle();
    EXPECT_TRUE(IsKept("cacheprc42/prc_1_50_1") && IsKept("cacheprc42/prc_1_50_0"));
    EXPECT_TRUE(IsKept("cacheprcpv42/prc_" + room + "_1_10"));

    Manager().Session().Logout();
    Settle();
    // After a logout, and before anyone else signs in, the kept inbox and conversation can still
    // be read.
    EXPECT_EQ(Personal().GetAllPersonalChatThreads(1, 50, true, {}).value().Chats().at(0).BlockerAccountID(), ravi);
    const auto kept = Personal().GetPersonalMessagesForThread(1, 10, room, {}).value();
    // The blocked status is kept together with the messages, so the page shows both even without a
    // session.
    EXPECT_EQ(kept.Status(), ServerStatusCode::eChatBlocked);
    EXPECT_EQ(kept.Chats().at(0).Message(), "Bye");
    Personal().GetPersonalThreadMessagesForID(room, {"1"}, {});
    Group().GetAllAnnouncements({});
    // There must be no Settle() between the logout's own and this check: it would empty the queue
    // and hide a request made by one of the four calls above.
    EXPECT_TRUE(Queue().IsEmpty());
}

}  // namespace
}  // namespace wb::platform
