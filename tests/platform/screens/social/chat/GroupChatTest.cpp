#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "tests/support/chat/ChatTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using json::Value;
using sandbox::Fault;
using testing::HasSubstr;

class GroupChat : public test::ChatTest {
protected:
    void Fill(int count) {
        for (int number = 0; number < count; ++number) Post(ravi, fmt::format("m{}", number));
    }

    ui::RecyclingList& List() { return Find<ui::RecyclingList>("area/list"); }

    /// Scrolls up to the oldest message, and returns every text that came into sight, oldest first.
    Texts ReadUpToTheOldest() {
        Texts seen;
        for (int step = 0; step < 60 && (seen.empty() || seen.back() != "m0"); ++step) {
            const Texts inSight = Bubbles();
            for (auto text = inSight.rbegin(); text != inSight.rend(); ++text) {
                if (std::ranges::count(seen, *text) == 0) seen.push_back(*text);
            }
            Scroll("area/list", -3);
            Settle();
        }
        std::ranges::reverse(seen);
        return seen;
    }

    /// Once the room's first poll has gone: the polls made over a frame of one and a half poll periods and then one
    /// of 0.6 of a period.
    std::size_t PollsOverALongAndAShortFrame() {
        Rest();
        const auto polls = [this] {
            Settle();
            return server.Received(ServerMessageType::eGetMessagesForTournament).size();
        };
        const std::size_t first = polls();
        EXPECT_TRUE(RunUntil([&] { return polls() > first; }));
        const double period = static_cast<double>(Manager().MirvoSDKSettings().RefreshDuration());
        const std::size_t before = polls();
        for (const double frame : {1.5 * period, 0.6 * period}) {
            frameSeconds = frame;
            Frame();
        }
        frameSeconds = kFrameSeconds;
        return polls() - before;
    }
};

TEST_F(GroupChat, TwoPlayersTalk) {
    Post(ravi, "Hello");
    Show(eGlobalChatUI);
    Send("  crap, hi Ravi ");
    EXPECT_EQ(Bubbles(), (Texts{"Hello", "** hi Ravi"}));
    Settle();
    Post(ravi, "नमस्ते");
    Send("   ");
    AwaitPoll();

    EXPECT_EQ(Bubbles(), (Texts{"Hello", "** hi Ravi", "नमस्ते"}));
    EXPECT_EQ(Stored(), Bubbles());
    EXPECT_EQ(SDK().CurrentUserPreference().GetLastSeenChatForRoomID("global"),
              server.Query("SELECT MAX(id) AS id FROM chat").Items()[0]["id"].ToText());
}

// The balance and the announcements are asked first; the room's first page only at the end of the display's frame.
TEST_F(GroupChat, TheGlobalRoomAsksForItsFirstPageAfterTheBalanceAndTheAnnouncements) {
    Post(ravi, "Hello");
    server.ClearReceived();
    Show(eGlobalChatUI);
    std::vector<int> asked;
    for (const auto& request : server.Received()) {
        using enum ServerMessageType;
        for (const ServerMessageType type : {eGetPlayerBalanceData, eAnnouncements, eGetMessagesForTournament}) {
            if (request.messageType == static_cast<int>(type) && std::ranges::count(asked, request.messageType) == 0)
                asked.push_back(request.messageType);
        }
    }
    EXPECT_THAT(asked, testing::ElementsAre(115, 183, 120));
    EXPECT_EQ(Bubbles(), Texts{"Hello"});
}

// The field grows a line at a time up to four lines and then scrolls. Only a paste of four more lines at once takes it
// to its full height; from two lines, a paste of three more leaves it at two.
TEST_F(GroupChat, TheFieldGrowsALineAtATimeAndOnlyABigPasteFillsItAtOnce) {
    // Each is one change of the text.
    const auto enter = [this](const char* text) { Paste(text); };
    const auto height = [this] { return Find("composer/input").Size().y; };
    Show(eGlobalChatUI);
    Type("composer/input", "1");
    std::vector<float> heights{height()};
    for (const char* line : {"\n2", "\n3", "\n4", "\n5"}) {
        enter(line);
        heights.push_back(height());
    }
    for (int lines = 2; lines <= 4; ++lines) EXPECT_GT(heights[lines - 1], heights[lines - 2]) << lines;
    EXPECT_EQ(heights[4], heights[3]) << "five lines scroll in the height of four";

    Type("composer/input", "");
    EXPECT_EQ(height(), heights[0]);
    enter("1\n2\n3\n4\n5");
    EXPECT_EQ(height(), heights[3]);

    Type("composer/input", "1");
    enter("\n2");
    EXPECT_EQ(height(), heights[1]);
    enter("\n3\n4\n5");
    EXPECT_EQ(height(), heights[1]);
    Tap("composer/send");
    Rest();
    EXPECT_EQ(height(), heights[0]);
    EXPECT_EQ(Bubbles(), Texts{"1\n2\n3\n4\n5"});
}

// Leaving marks the room read up to its newest message, though no poll came while it was open. What was typed and not
// sent is not kept.
TEST_F(GroupChat, LeavingMarksTheNewestMessageSeenAndDropsTheTypedText) {
    Fill(3);
    Show(eGlobalChatUI);
    Settle();
    Type("composer/input", "half");
    EXPECT_EQ(SDK().CurrentUserPreference().GetLastSeenChatForRoomID("global"), "");
    Tap("back");
    EXPECT_EQ(SDK().CurrentUserPreference().GetLastSeenChatForRoomID("global"),
              server.Query("SELECT MAX(id) AS id FROM chat").Items()[0]["id"].ToText());
    Show(eGlobalChatUI);
    EXPECT_EQ(TextOf("composer/input"), "");
}

// Each send polls from the same newest message, so all three polls bring the three sends again, and each goes in front
// as it is. Sent within one second, all three of the player's own messages in a reply take the same, newest echo. The
// list is as long as the server's count, six, so the oldest fall out of it.
TEST_F(GroupChat, PollsThatOverlapEachBringTheirMessagesInFront) {
    const auto write = [this](const std::string& text) { Post(ravi, text); };
    EXPECT_EQ(
        ThroughUnsteadyPolls(ServerMessageType::eGetMessagesForTournament, write, [this] { Show(eGlobalChatUI); }),
        (Texts{"other", "same", "same", "other", "same", "last"}));
}

TEST_F(GroupChat, ScrollingUpPagesInTheWholeRoomOnce) {
    Fill(65);
    Show(eGlobalChatUI);
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eGetMessagesForTournament});
    EXPECT_EQ(ReadUpToTheOldest(), Stored());
    EXPECT_EQ(List().TotalCount(), 65);

    // A new message moves every row down by one, under the rows in sight.
    Texts reading = Bubbles();
    Post(ravi, "new");
    AwaitPoll();
    reading.erase(reading.begin());
    reading.push_back(fmt::format("m{}", std::stoi(reading.back().substr(1)) + 1));
    EXPECT_EQ(Bubbles(), reading);
    Tap("scrollDown");
    EXPECT_EQ(Bubbles().back(), "new");
    EXPECT_FALSE(IsShown("scrollDown"));
}

// The way back to the newest message needs nine rows, and a position past 1.8 rows' share of the list.
TEST_F(GroupChat, TheWayBackToTheNewestNeedsNineRowsAndTwoRowsUp) {
    struct Case {
        int rows;
        float position;
        bool isShown;
    };
    for (const Case& c : {Case{8, 0.9f, false}, Case{9, 0.1f, false}, Case{9, 0.4f, true}, Case{9, 0.9f, true}}) {
        server.Query("DELETE FROM chat");
        // Rows of several lines, so that eight of them already overflow the list.
        for (int row = 0; row < c.rows; ++row) Post(ravi, fmt::format("m{} {}", row, std::string(300, 'w')));
        Show(eGlobalChatUI);
        Settle();
        ASSERT_EQ(List().TotalCount(), c.rows);
        List().SetVerticalPosition(c.position);
        Frame();
        // Row heights are estimated until seen, so the list settles near the position asked for, not at it.
        ASSERT_EQ(List().VerticalPosition() > 0.2f, c.position > 0.2f) << c.rows << " rows at " << c.position;
        EXPECT_EQ(IsShown("scrollDown"), c.isShown) << c.rows << " rows at " << c.position;
        Back();
    }
}

TEST_F(GroupChat, StoredPagesAndNewMessagesOfOneSecondKeepTheirOrder) {
    Fill(45);
    Show(eGlobalChatUI);
    ReadUpToTheOldest();
    Back();

    for (int number = 45; number < 70; ++number) Post(ravi, fmt::format("m{}", number));
    server.Query("UPDATE chat SET date = (SELECT MIN(date) FROM chat)");  // a busy second
    // The stored copies show first, and the server's pages come late.
    server.Inject(Fault::Delay(std::chrono::milliseconds(30)),
                  {.message = ServerMessageType::eGetMessagesForTournament, .times = sandbox::FaultTarget::kAlways});
    Show(eGlobalChatUI);
    EXPECT_EQ(Bubbles().back(), "m69");
    ReadUpToTheOldest();
    // What came in below while the player read on up.
    Tap("scrollDown");
    EXPECT_EQ(ReadUpToTheOldest(), Stored());
    EXPECT_EQ(List().TotalCount(), 70);
}

// Every good first page, the stored one and then the server's, shows the room afresh from its newest message.
TEST_F(GroupChat, TheServersFirstPageShowsTheRoomFromItsNewestMessage) {
    Fill(40);
    Show(eGlobalChatUI);
    Back();
    Post(ravi, "new");
    // The server's first page comes late, while the player scrolls up in the stored one.
    server.Inject(Fault::Hold(), {.message = ServerMessageType::eGetMessagesForTournament});
    patience = std::chrono::milliseconds(50);
    Host().DisplayUI(eGlobalChatUI, 0);
    Frames(5);
    ASSERT_EQ(Bubbles().back(), "m39");
    for (int notch = 0; notch < 3; ++notch) Scroll("area/list", -3);
    const Texts scrolled = Bubbles();
    ASSERT_TRUE(scrolled.empty() || scrolled.back() != "m39");

    server.ClearFaults();
    patience = std::chrono::seconds(20);
    Settle();
    EXPECT_EQ(Bubbles().back(), "new");
    EXPECT_EQ(List().TotalCount(), 41);
}

// A poll's messages go in front just as the server lists them, and each of the player's own takes away the echo
// nearest to it in time.
TEST_F(GroupChat, APollPutsItsMessagesInFrontAndTakesTheNearestEcho) {
    // Polls that bring nothing new, with the count of what is shown.
    const auto quietPolls = [this](int count) {
        server.ClearFaults();
        server.Inject(
            Fault::Reply(Value::Object({{"status", 200}, {"count", count}, {"chats", json::Array{}}})),
            {.message = ServerMessageType::eGetMessagesForTournament, .times = sandbox::FaultTarget::kAlways});
    };
    Post(ravi, "Hello");
    Show(eGlobalChatUI);
    quietPolls(2);
    const std::int64_t first = server.Now();
    Send("one");
    Rest();
    RunFor(60);
    quietPolls(3);
    Send("two");
    Rest();
    ASSERT_EQ(Bubbles(), (Texts{"Hello", "one", "two"}));

    server.ClearFaults();
    const auto message = [](const std::string& id, const std::string& sender, const std::string& text,
                            std::int64_t date) {
        return Value::Object({{"id", id}, {"user", sender}, {"type", 1}, {"text", text}, {"date", date}});
    };
    server.Inject(Fault::Reply(Value::Object({{"status", 200},
                                              {"count", 4},
                                              {"chats", json::Array{message("901", asha, "one", first + 1),
                                                                    message("902", ravi, "Hi", first + 90)}}})),
                  {.message = ServerMessageType::eGetMessagesForTournament});
    AwaitPoll();
    EXPECT_EQ(Bubbles(), (Texts{"Hello", "two", "Hi", "one"}));
    EXPECT_EQ(List().TotalCount(), 4);
}

// A first page that is refused still gives the room's count, so the list has rows that ask for it again.
TEST_F(GroupChat, ARefusedFirstPageGivesItsCountAndIsAskedForAgain) {
    Fill(3);
    server.Inject(Fault::Reply(Value::Object({{"status", 201}, {"count", 3}})),
                  {.message = ServerMessageType::eGetMessagesForTournament});
    Show(eGlobalChatUI);
    std::vector<std::int64_t> pages;
    for (const auto& request : server.Received(ServerMessageType::eGetMessagesForTournament))
        pages.push_back(request.body["page"].AsInt());
    EXPECT_THAT(pages, testing::ElementsAre(1, 1));
    EXPECT_EQ(Bubbles(), (Texts{"m0", "m1", "m2"}));
}

// A page that repeats a message adds it once, with what it says where it first stands: the loaded message of the
// same id and a newcomer alike.
TEST_F(GroupChat, AMessageThatAPageRepeatsCountsAsItFirstStands) {
    const auto message = [this](const char* id, const char* text, int date) {
        return Value::Object(
            {{"id", id}, {"text", text}, {"date", date}, {"user", ravi}, {"name", "Ravi"}, {"type", 1}});
    };
    const auto page = [](json::Array chats) {
        const auto count = std::ssize(chats);
        return Value::Object({{"status", 200}, {"count", count}, {"chats", std::move(chats)}});
    };
    server.Inject(Fault::Reply(page({message("2", "two", 2000), message("1", "one", 1000)})),
                  {.message = ServerMessageType::eGetMessagesForTournament});
    Show(eGlobalChatUI);
    ASSERT_EQ(Bubbles(), (Texts{"one", "two"}));
    Back();
    // The stored copy shows first, and the server's page is merged into it.
    server.Inject(Fault::Reply(page({message("3", "three", 3000), message("3", "three again", 3000),
                                     message("2", "two edited", 2000), message("2", "two again", 2000),
                                     message("1", "one", 1000)})),
                  {.message = ServerMessageType::eGetMessagesForTournament});
    Show(eGlobalChatUI);
    Settle();
    EXPECT_EQ(Bubbles(), (Texts{"one", "two edited", "three"}));
}

TEST_F(GroupChat, ACountThatIsTooHighDoesNotPageForEver) {
    server.Inject(Fault::Reply(Value::Object({{"status", 200}, {"count", 500}})),
                  {.message = ServerMessageType::eGetMessagesForTournament, .times = 50});
    Show(eGlobalChatUI);
    EXPECT_EQ(server.Received(ServerMessageType::eGetMessagesForTournament).size(), 2);
    EXPECT_TRUE(IsShown("empty"));
}

TEST_F(GroupChat, ARefusedMessageGoesBackToTheField) {
    Show(eGlobalChatUI);
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eSetMessagesForTournament});
    Send("again");
    Rest();
    EXPECT_EQ(Bubbles(), Texts{});
    Tap("composer/send");
    Rest();
    EXPECT_EQ(Bubbles(), Texts{"again"});
}

TEST_F(GroupChat, AReportHitsTheTappedMessageAfterItsRowIsReused) {
    Post(ravi, "rude");
    Show(eGlobalChatUI);
    TapText("rude");
    Post(server.CreateAccount({.name = "Meera"}), "kind");
    AwaitPoll();
    Tap("report");
    Rest();
    EXPECT_EQ(server.Query("SELECT subject FROM reports").Items()[0]["subject"].AsString(), ravi);
    EXPECT_EQ(Bubbles(), (Texts{GetLocalizedString("msg_reported"), "kind"}));
    TapText(GetLocalizedString("msg_reported"));
    EXPECT_FALSE(IsShown("reportPanel"));
}

// The menu stands at the tapped row's height: a row below the middle of the screen opens it upwards as it is; a row
// above opens it mirrored downwards, with the report button first and every button mirrored back.
TEST_F(GroupChat, AMessageMenuOpensFromItsRowAndIsMirroredAboveTheMiddle) {
    Fill(12);
    Show(eGlobalChatUI);
    const auto rowOf = [this](const std::string& text) -> ui::Widget& {
        for (Object* cell : List().Cells()) {
            const ui::View row(*cell->Get<ui::Widget>());
            if (row.Item("message").IsVisible() && row.Label("text").Text() == text) return *cell->Get<ui::Widget>();
        }
        throw std::runtime_error("no row " + text);
    };
    const Texts inSight = Bubbles();
    const float middle = GetWindow().Size().y / 2;
    ASSERT_LT(rowOf(inSight.back()).ScreenRect().Center().y, middle);
    ASSERT_GT(rowOf(inSight.front()).ScreenRect().Center().y, middle);

    auto& panel = Find("reportPanel");
    for (const bool isAbove : {false, true}) {
        SCOPED_TRACE(isAbove);
        const std::string text = isAbove ? inSight.front() : inSight.back();
        TapText(text);
        ASSERT_TRUE(IsShown("reportPanel"));
        const float sign = isAbove ? -1 : 1;
        EXPECT_EQ(panel.Owner().LocalScale(), Vec3(1, sign, 1));
        EXPECT_EQ(Find("report").Owner().LocalScale(), Vec3(1, sign, 1));
        EXPECT_EQ(Find(isAbove ? "report" : "viewProfile").Owner().SiblingIndex(), 0);
        const ui::Rect rect = panel.ScreenRect();
        EXPECT_NEAR(isAbove ? rect.max.y : rect.min.y, rowOf(text).ScreenRect().Center().y, 1);
        TapText(text);
        EXPECT_FALSE(IsShown("reportPanel"));
    }
}

// A row tells the day above the first message of each local day, except above the oldest of the global room.
TEST_F(GroupChat, EachDayStartsWithItsDate) {
    const auto headers = [this] {
        Texts seen;
        for (Object* cell : List().Cells()) {
            const ui::View row(*cell->Get<ui::Widget>());
            if (!row.Item("message").IsVisible()) continue;
            seen.insert(seen.begin(), row.Label("date").IsVisible() ? row.Label("date").Text() : "-");
        }
        return seen;
    };
    for (const bool isGlobal : {true, false}) {
        SCOPED_TRACE(isGlobal);
        server.Query("DELETE FROM chat");
        const TournamentChatRoomData room = TournamentRoom(-1, 3600);
        for (const char* text : {"a", "b", "c"}) Post(ravi, text, isGlobal ? "global" : room.RoomId());
        // Noon on 30 December and on the next day in India, then a minute later.
        server.Query(
            "UPDATE chat SET date = CASE text WHEN 'a' THEN 1767076200 WHEN 'b' THEN 1767162600 ELSE 1767162660 END");
        isGlobal ? Show(eGlobalChatUI) : Show(eTournamentChatUI, room);
        EXPECT_EQ(headers(), (Texts{isGlobal ? "-" : "30 Dec 2025", "31 Dec 2025", "-"}));
        Back();
    }
}

// The team's messages are gold with a black name and take no report; the player's own are blue; a reported one turns
// red for good.
TEST_F(GroupChat, ARowsColoursTellWhoWroteIt) {
    const std::string team = server.CreateAccount({.name = "Team"});
    server.Query(fmt::format("UPDATE accounts SET official = 1 WHERE id = '{}'", team));
    Post(team, "Welcome");
    Post(ravi, "rude");
    Show(eGlobalChatUI);
    Send("mine");
    Rest();
    TapText("rude");
    Tap("report");
    Rest();
    const std::string reported = GetLocalizedString("msg_reported");
    ASSERT_EQ(Bubbles(), (Texts{"Welcome", reported, "mine"}));
    const struct {
        std::string text;
        const char *bubble, *letters;
    } rows[] = {{"Welcome", "FFE4A0", "000000"}, {reported, "FFFFFF", "FF3F00"}, {"mine", "A2D4FF", "000000"}};
    for (const auto& expected : rows) {
        SCOPED_TRACE(expected.text);
        int shown = 0;
        for (Object* cell : List().Cells()) {
            const ui::View message = ui::View(*cell->Get<ui::Widget>()).Part("message");
            if (!message.Root().IsVisible() || message.Label("text").Text() != expected.text) continue;
            ++shown;
            EXPECT_EQ(message.Item("bubble").GetColor(), HexToColor(expected.bubble));
            EXPECT_EQ(message.Label("text").GetColor(), HexToColor(expected.letters));
            if (expected.text == "Welcome") {
                EXPECT_EQ(message.Label("name").GetColor(), HexToColor("000000"));
            }
        }
        EXPECT_EQ(shown, 1);
    }
    TapText("Welcome");
    EXPECT_TRUE(IsShown("viewProfile"));
    EXPECT_FALSE(IsShown("report"));
}

TEST_F(GroupChat, AnAdminDeletesAndWritesForTheTeam) {
    SignIn({.admin = true});
    Post(ravi, "spam");
    Show(eGlobalChatUI);
    TapText("spam");
    RunFor(2);
    ASSERT_EQ(PlayingTaps(), 0);
    Tap("delete");
    EXPECT_EQ(PlayingTaps(), 1);
    Rest();
    EXPECT_EQ(Bubbles(), Texts{GetLocalizedString("msg_deleted")});
    EXPECT_FALSE(IsShown("viewProfile"));
    // A deleted message that nobody reported still opens its menu.
    TapText(GetLocalizedString("msg_deleted"));
    EXPECT_TRUE(IsShown("viewProfile"));
    EXPECT_TRUE(IsShown("delete"));
    TapText(GetLocalizedString("msg_deleted"));
    Type("adminComposer/input", "Behave");
    Tap("adminComposer/send");
    Rest();
    EXPECT_EQ(Stored(), Texts{"Behave"});
    const json::Value sent = server.Received(ServerMessageType::eSetMessagesForTournament).back().body;
    EXPECT_EQ(sent["name"].AsString(), GetLocalizedString("pz_team"));
    EXPECT_TRUE(sent["admin"].AsBool());
    // It comes back under the team's account, so its echo stays; the list is as long as the room, one message.
    EXPECT_EQ(Bubbles(), Texts{"Behave"});
    TapText("Behave");
    EXPECT_TRUE(IsShown("viewProfile"));
    EXPECT_FALSE(IsShown("report"));
}

// In the global room a send empties both of an admin's fields. In a tournament's room each field keeps to itself, and
// the admin's field stands still until its message is answered.
TEST_F(GroupChat, AnAdminsTwoFieldsSendEachInTheirRoomsWay) {
    SignIn({.admin = true});
    Show(eGlobalChatUI);
    Type("adminComposer/input", "half");
    Type("composer/input", "Hello");
    Tap("composer/send");
    Rest();
    EXPECT_EQ(TextOf("adminComposer/input"), "");
    Type("composer/input", "half");
    Type("adminComposer/input", "Behave");
    Tap("adminComposer/send");
    Rest();
    EXPECT_EQ(TextOf("composer/input"), "");
    EXPECT_EQ(Stored(), (Texts{"Hello", "Behave"}));
    Back();

    const TournamentChatRoomData room = TournamentRoom(-1, 3600);
    Show(eTournamentChatUI, room);
    Type("composer/input", "half");
    Type("adminComposer/input", "Good luck");
    server.Inject(Fault::Delay(std::chrono::milliseconds(30)),
                  {.message = ServerMessageType::eSetMessagesForTournament});
    Tap("adminComposer/send");
    EXPECT_FALSE(CanTap("adminComposer/send"));
    Rest();
    EXPECT_TRUE(CanTap("adminComposer/send"));
    EXPECT_EQ(TextOf("composer/input"), "half");
    EXPECT_EQ(Stored(room.RoomId()), Texts{"Good luck"});
    EXPECT_TRUE(server.Received(ServerMessageType::eSetMessagesForTournament).back().body["admin"].AsBool());
}

TEST_F(GroupChat, OtherPlayersTextsAreLiteral) {
    const std::string name = "<sprite=1><size=900>Team", text = "<b>{0}</b> <img src=x> &amp; %1";
    Post(server.CreateAccount({.name = name}), text);
    Show(eGlobalChatUI);
    EXPECT_EQ(TextOf("message/name"), name);
    EXPECT_EQ(Bubbles(), Texts{text});
}

struct BanWitness : Tracked, IMirvoSDKEventObserver {
    void OnUIImpressionChatBan() override { ++impressions; }
    void OnOpenChatUI(const std::string&, ChatRoomType) override { ++openings; }

    int impressions = 0;
    int openings = 0;
};

TEST_F(GroupChat, ABanTakesTheFieldAwayUntilItIsLifted) {
    const auto witness = std::make_shared<BanWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    server.Ban(asha, static_cast<int>(BanType::eTemporaryChatBan));
    Show(eGlobalChatUI);
    EXPECT_FALSE(IsShown("composer"));
    // The screen's first countdown tells the time left on its first frame.
    EXPECT_THAT(TextOf("ban/duration"), testing::StartsWith(GetLocalizedString("ban_lift_in") + ":\n"));
    const int impressions = witness->impressions;
    EXPECT_GE(impressions, 1);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_GT(witness->impressions, impressions) << "each time the ban is told again";

    // A temporary ban made permanent stops telling when it lifts.
    server.Ban(asha, static_cast<int>(BanType::ePermanentChatBan));
    Host().GetBalanceInfo();
    Rest();
    EXPECT_EQ(TextOf("ban/description"), GetLocalizedString("perm_chat_ban_desc"));
    EXPECT_FALSE(IsShown("ban/duration"));

    server.Ban(asha, 0);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_FALSE(IsShown("ban"));
    EXPECT_TRUE(CanTap("composer/send"));
}

// A temporary chat ban that is already over at opening is told lifted within a second, and the balance is asked for
// again; while the server still tells the ban, that repeats once a second, not every frame.
TEST_F(GroupChat, ABanOverAtOpeningIsToldLiftedWithinASecond) {
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    settings.mBanChatDurationInSeconds = 0;
    server.Ban(asha, static_cast<int>(BanType::eTemporaryChatBan));
    Host().GetBalanceInfo();
    Settle();
    server.ClearReceived();
    Host().SetSDKVisibleStatus(true);
    Host().DisplayUI(eGlobalChatUI);
    Frames(2);
    EXPECT_EQ(TextOf("ban/duration"), GetLocalizedString("ban_lifted"));
    Settle();
    // One at the opening, one as the ban is lifted.
    EXPECT_EQ(server.Received(ServerMessageType::eGetPlayerBalanceData).size(), 2);
    RunFor(3.01);
    Settle();
    EXPECT_EQ(server.Received(ServerMessageType::eGetPlayerBalanceData).size(), 5);
}

// A temporary chat ban tells its length in whole days, rounded up in single precision.
TEST_F(GroupChat, ABanTellsItsLengthInDaysRoundedUp) {
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    server.Ban(asha, static_cast<int>(BanType::eTemporaryChatBan));
    for (const auto& [seconds, days] : {std::pair{0, 0}, {86400, 1}, {86401, 2}, {16848001, 195}}) {
        SCOPED_TRACE(seconds);
        settings.mBanChatDurationInSeconds = seconds;
        Show(eGlobalChatUI);
        EXPECT_EQ(TextOf("ban/description"), FormatLocalized("temp_chat_ban_desc", days));
        Back();
    }
}

// Proposed bans leave the field; only a temporary chat ban counts down, and only a permanent chat ban and a withdrawal
// ban tell the permanent text.
TEST_F(GroupChat, EachKindOfBanTellsItsOwnText) {
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    settings.mBanChatDurationInSeconds = 86401;
    // The game bans, 4 and 6, put their own screen over everything, and the client counts a report ban, 7, as none.
    for (const int type : {1, 2, 5, 8}) {
        SCOPED_TRACE(type);
        server.Ban(asha, type);
        Host().GetBalanceInfo();
        Rest();
        Show(eGlobalChatUI);
        RunFor(2);
        const bool isBanned = type > 2;
        EXPECT_EQ(IsShown("ban"), isBanned);
        EXPECT_EQ(IsShown("composer"), !isBanned);
        if (isBanned) {
            const bool isPermanent = type == 5 || type == 8;
            EXPECT_EQ(TextOf("ban/description"), isPermanent ? GetLocalizedString("perm_chat_ban_desc")
                                                             : FormatLocalized("temp_chat_ban_desc", 2));
            EXPECT_EQ(Find<ui::Label>("ban/duration").Text(), "");
        }
        Back();
    }
}

// Told by the client, which repeats what the server says after each request, the game bans and a report ban show the
// temporary text too, and none of them counts down.
TEST_F(GroupChat, EveryOtherBanTellsTheTemporaryTextWithoutACountdown) {
    auto& settings = const_cast<SDKSettings&>(Manager().MirvoSDKSettings());
    settings.mBanChatDurationInSeconds = 86401;
    Show(eGlobalChatUI);
    for (const BanType type : {BanType::eTemporaryGameBan, BanType::ePermanentGameBan, BanType::eChatReportBan}) {
        SCOPED_TRACE(static_cast<int>(type));
        Host().OnPlayerBanned.Raise(type, TimeSpan::FromSeconds(100));
        Frames(2);
        EXPECT_TRUE(IsShown("ban"));
        EXPECT_FALSE(IsShown("composer"));
        EXPECT_EQ(TextOf("ban/description"), FormatLocalized("temp_chat_ban_desc", 2));
        EXPECT_EQ(Find<ui::Label>("ban/duration").Text(), "");
    }
    Host().OnPlayerBanned.Raise(BanType::eChatBanProposed, TimeSpan());
    EXPECT_FALSE(IsShown("ban"));
}

TEST_F(GroupChat, TheRulesAndTheAnnouncementsOpen) {
    Post(ravi, "Hello");
    Show(eGlobalChatUI);
    Tap("rules");
    EXPECT_THAT(VisibleText(), HasSubstr(GetLocalizedString("chat_rule_spam")));
    Back();
    Tap("announcement");
    EXPECT_EQ(Top(), eAnnouncementUI);
}

// Each rule is a bullet with an empty line after it; a display without rules keeps the header it had.
TEST_F(GroupChat, TheRulesAreABulletedList) {
    const auto body = [this] { return Find<ui::Label>("ChatRulesUI/rules").Text(); };
    Host().DisplayUI(eChatRulesUI, ListData{"Rules", {"One", "Two"}});
    Rest();
    EXPECT_EQ(TextOf("ChatRulesUI/title"), "Rules");
    EXPECT_EQ(body(), "\u2022<indent=3.57%>One</indent>\n\n\u2022<indent=3.57%>Two</indent>\n\n");
    Back();
    Host().DisplayUI(eChatRulesUI, ListData{"Empty", {}});
    Rest();
    EXPECT_EQ(body(), "");
    Back();
    Host().DisplayUI(eChatRulesUI);
    Rest();
    EXPECT_EQ(TextOf("ChatRulesUI/title"), "Empty");
    EXPECT_EQ(body(), "");
}

TEST_F(GroupChat, ATournamentRoomOpensAndEndsWhileShown) {
    const auto witness = std::make_shared<BanWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const TournamentChatRoomData room = TournamentRoom(4, 12);
    Post(ravi, "Good luck", room.RoomId());
    Show(eTournamentChatUI, room);
    EXPECT_TRUE(IsShown("locked"));
    EXPECT_FALSE(IsShown("composer"));
    EXPECT_EQ(witness->openings, 1);

    RunFor(6);
    EXPECT_GT(witness->openings, 1) << "the room is opened anew as it unlocks";
    Send("You too");
    Rest();
    EXPECT_EQ(Bubbles(), (Texts{"Good luck", "You too"}));
    EXPECT_EQ(Stored(room.RoomId()), Bubbles());

    const int openings = witness->openings;
    RunFor(12);
    EXPECT_GT(witness->openings, openings) << "and again as it ends";
    EXPECT_TRUE(IsShown("ended"));
    EXPECT_FALSE(IsShown("composer"));
    server.ClearReceived();
    AwaitPoll();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetMessagesForTournament).empty());
}

// A tournament's room is told open at its initialisation; its first page is asked for at the end of the frame.
// A room left open across its end closes within the second after it: no list, no field, and no more polls.
TEST_F(GroupChat, ATournamentRoomClosesWithinASecondOfItsEnd) {
    const TournamentChatRoomData room = TournamentRoom(-1, 4);
    Post(ravi, "Good luck", room.RoomId());
    Host().DisplayUI(UserinterfaceType::eTournamentChatUI, room);
    const DateTime end = LocalTime(room.TournamentDetails().StartTimeStamp() + room.TournamentDetails().Duration());
    const double left = (end - SDK().CurrentTime()).TotalSeconds();
    ASSERT_GT(left, 1);
    RunFor(left - 0.1);
    EXPECT_EQ(Bubbles(), Texts{"Good luck"});
    EXPECT_TRUE(IsShown("composer"));
    RunFor(1.1);
    EXPECT_TRUE(IsShown("ended"));
    EXPECT_FALSE(IsShown("composer"));
    EXPECT_EQ(Bubbles(), Texts{});
    server.ClearReceived();
    AwaitPoll();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetMessagesForTournament).empty());
}

TEST_F(GroupChat, ATournamentRoomIsToldOpenBeforeItsFirstPageIsAsked) {
    struct Witness : Tracked, IMirvoSDKEventObserver {
        void OnOpenChatUI(const std::string&, ChatRoomType) override {
            wasPageAsked.push_back(SDK().Queue().IsUnderWay(ServerMessageType::eGetMessagesForTournament));
        }
        std::vector<bool> wasPageAsked;
    };
    const auto witness = std::make_shared<Witness>();
    Host().RegisterForMirvoSDKEvents(witness);
    const TournamentChatRoomData room = TournamentRoom(-1, 3600);
    Post(ravi, "Good luck", room.RoomId());
    Show(eTournamentChatUI, room);
    EXPECT_THAT(witness->wasPageAsked, testing::ElementsAre(false));
    EXPECT_EQ(Bubbles(), Texts{"Good luck"});
}

// A room is open from its start to its end; from its end on it is over, even when its start is still to come.
TEST_F(GroupChat, ATournamentRoomIsOpenFromItsStartToItsEnd) {
    using enum UserinterfaceType;
    const struct {
        int startsIn, lasts;
        const char* state;
    } rooms[] = {{3, 10, "locked"}, {-3, 10, "open"},  {0, 10, "open"},
                 {0, 0, "ended"},   {-10, 5, "ended"}, {5, -10, "ended"}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(fmt::format("{} {}", room.startsIn, room.lasts));
        Show(eTournamentChatUI, TournamentRoom(room.startsIn, room.lasts));
        EXPECT_EQ(IsShown("locked"), room.state == std::string("locked"));
        EXPECT_EQ(IsShown("ended"), room.state == std::string("ended"));
        EXPECT_EQ(IsShown("composer"), room.state == std::string("open"));
        Back();
    }
}

// Opened without a room, the screen shows no list and leaves its name line as the last room left it.
TEST_F(GroupChat, ATournamentChatWithoutARoomKeepsItsNameLine) {
    using enum UserinterfaceType;
    Show(eTournamentChatUI, TournamentRoom(-1, 3600));
    const std::string name = TextOf("tournament");
    ASSERT_EQ(name, "Wake Blitz: Canal Cup") << "the game, then the tournament";
    Back();
    Show(eTournamentChatUI);
    EXPECT_EQ(TextOf("tournament"), name);
    EXPECT_EQ(Bubbles(), Texts{});
    EXPECT_FALSE(IsShown("locked"));
    EXPECT_FALSE(IsShown("ended"));
}

// The way to the room's next state counts a second a frame at most: after a frame of three seconds a room that opens
// in two is still locked, and opens at the next frame.
TEST_F(GroupChat, ATournamentRoomCountsTowardsItsStartASecondAFrame) {
    Show(eTournamentChatUI, TournamentRoom(3, 3600));
    ASSERT_TRUE(IsShown("locked"));
    frameSeconds = 3;
    Frame();
    frameSeconds = kFrameSeconds;
    EXPECT_TRUE(IsShown("locked"));
    Frames(2);
    EXPECT_FALSE(IsShown("locked"));
    EXPECT_TRUE(IsShown("composer"));
}

// The global room starts its count again at each poll, so a long frame's surplus is lost.
TEST_F(GroupChat, TheGlobalRoomStartsEachPollPeriodAfresh) {
    Show(eGlobalChatUI);
    EXPECT_EQ(PollsOverALongAndAShortFrame(), 1u) << "the half period over was dropped, so 0.6 of one makes none";
}

TEST_F(GroupChat, ATournamentRoomCountsAPollPeriodsSurplusTowardsTheNext) {
    Show(eTournamentChatUI, TournamentRoom(-1, 3600));
    EXPECT_EQ(PollsOverALongAndAShortFrame(), 2u) << "half a period carried over, and then 0.6 of one made a whole";
}

}  // namespace
}  // namespace wb::platform
