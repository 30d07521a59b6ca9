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

TEST_F(GroupChat, EveryMessageShowsOnceAndInOrderWhateverThePollsDo) {
    const auto write = [this](const std::string& text) { Post(ravi, text); };
    EXPECT_EQ(
        ThroughUnsteadyPolls(ServerMessageType::eGetMessagesForTournament, write, [this] { Show(eGlobalChatUI); }),
        (Texts{"first", "second", "same", "other", "same", "last"}));
}

TEST_F(GroupChat, ScrollingUpPagesInTheWholeRoomOnce) {
    Fill(65);
    Show(eGlobalChatUI);
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eGetMessagesForTournament});
    EXPECT_EQ(ReadUpToTheOldest(), Stored());
    EXPECT_EQ(List().TotalCount(), 65);

    const Texts reading = Bubbles();
    Post(ravi, "new");
    AwaitPoll();
    EXPECT_EQ(Bubbles(), reading);
    Tap("scrollDown");
    EXPECT_EQ(Bubbles().back(), "new");
    EXPECT_FALSE(IsShown("scrollDown"));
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

TEST_F(GroupChat, AnAdminDeletesAndWritesForTheTeam) {
    SignIn({.admin = true});
    Post(ravi, "spam");
    Show(eGlobalChatUI);
    TapText("spam");
    Tap("delete");
    Type("adminComposer/input", "Behave");
    Tap("adminComposer/send");
    Rest();
    EXPECT_EQ(Stored(), Texts{"Behave"});
    EXPECT_EQ(Bubbles(), (Texts{GetLocalizedString("msg_deleted"), "Behave"}));
    TapText("Behave");
    EXPECT_TRUE(IsShown("viewProfile"));
    EXPECT_FALSE(IsShown("report"));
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

    int impressions = 0;
};

TEST_F(GroupChat, ABanTakesTheFieldAwayUntilItIsLifted) {
    const auto witness = std::make_shared<BanWitness>();
    Host().RegisterForMirvoSDKEvents(witness);
    server.Ban(asha, static_cast<int>(BanType::eTemporaryChatBan));
    Show(eGlobalChatUI);
    EXPECT_FALSE(IsShown("composer"));
    const std::string before = TextOf("ban/duration");
    RunFor(2);
    EXPECT_NE(TextOf("ban/duration"), before);
    const int impressions = witness->impressions;
    EXPECT_GE(impressions, 1);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_GT(witness->impressions, impressions) << "each time the ban is told again";

    server.Ban(asha, 0);
    Host().GetBalanceInfo();
    Rest();
    EXPECT_FALSE(IsShown("ban"));
    EXPECT_TRUE(CanTap("composer/send"));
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

TEST_F(GroupChat, ATournamentRoomOpensAndEndsWhileShown) {
    const TournamentChatRoomData room = TournamentRoom(4, 12);
    Post(ravi, "Good luck", room.RoomId());
    Show(eTournamentChatUI, room);
    EXPECT_TRUE(IsShown("locked"));
    EXPECT_FALSE(IsShown("composer"));

    RunFor(6);
    Send("You too");
    Rest();
    EXPECT_EQ(Bubbles(), (Texts{"Good luck", "You too"}));
    EXPECT_EQ(Stored(room.RoomId()), Bubbles());

    RunFor(12);
    EXPECT_TRUE(IsShown("ended"));
    EXPECT_FALSE(IsShown("composer"));
    server.ClearReceived();
    AwaitPoll();
    EXPECT_TRUE(server.Received(ServerMessageType::eGetMessagesForTournament).empty());
}

TEST_F(GroupChat, ATournamentRoomCountsAPollPeriodsSurplusTowardsTheNext) {
    Show(eTournamentChatUI, TournamentRoom(-1, 3600));
    Rest();
    const auto polls = [this] {
        Settle();
        return server.Received(ServerMessageType::eGetMessagesForTournament).size();
    };
    const std::size_t first = polls();
    ASSERT_TRUE(RunUntil([&] { return polls() > first; }));
    const double period = static_cast<double>(Manager().MirvoSDKSettings().RefreshDuration());
    const std::size_t before = polls();
    for (const double frame : {1.5 * period, 0.6 * period}) {
        frameSeconds = frame;
        Frame();
    }
    frameSeconds = kFrameSeconds;
    EXPECT_EQ(polls(), before + 2) << "half a period carried over, and then 0.6 of one made a whole";
}

}  // namespace
}  // namespace wb::platform
