#include "engine/ui/RecyclingList.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/games/GamesClient.h"
#include "tests/support/chat/ChatTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

using MessageMenu = test::ChatTest;
using ChallengeCardCountdown = test::ChatTest;
using MessageLine = test::ChatTest;

// Tapping one's own message offers nothing to a player who is no admin, so the menu of another message stays open.
TEST_F(MessageMenu, StaysOpenWhenOnesOwnMessageIsTapped) {
    Post(ravi, "hello");
    Show(eGlobalChatUI);
    Send("mine");
    Rest();
    TapText("hello");
    ASSERT_TRUE(IsShown("reportPanel"));
    TapText("mine");
    EXPECT_TRUE(IsShown("reportPanel"));
    EXPECT_TRUE(IsShown("report"));
    Tap("viewProfile");
    Rest();
    EXPECT_EQ(Stack().CurrentUserInterfaceType(), eFriendsProfile);
}

// A card counts whole seconds from when it was first shown: filling its row again keeps the part of a second it has
// counted, so the next second still goes at its time.
TEST_F(ChallengeCardCountdown, KeepsItsPartOfASecondWhenItsRowIsFilledAgain) {
    Challenge("zone-tokens-10");
    const int lifetime = SDK().MirvoSDKSettings().BattleZoneChallengeExpiryDuration();
    server.Query(fmt::format("UPDATE chat SET date = date - {}", lifetime - 100));
    Show(UserinterfaceType::ePersonalChatUI, ThreadWith(ravi));
    const auto expiry = [this] { return Find<ui::Label>("ChallengeCard/expiry").Text(); };
    RunFor(0.6);
    Find<ui::RecyclingList>("area/list").RefreshCells();
    Frame();
    const std::string refilled = expiry();
    RunFor(0.5);
    EXPECT_NE(expiry(), refilled);
}

// A like or a played challenge stands in the middle of a conversation with 53 units below it; in a room it keeps 30
// units off the right edge, as one's own messages do.
TEST_F(MessageLine, StandsInTheMiddleOfAConversationAndToTheRightInARoom) {
    for (const bool isPersonal : {false, true}) {
        SCOPED_TRACE(isPersonal);
        const json::Value line =
            json::Value::Object({{"id", "7"}, {"user", ravi}, {"type", 3}, {"date", server.Now()}});
        server.Inject(
            sandbox::Fault::Reply(json::Value::Object({{"status", 200}, {"count", 1}, {"chats", json::Array{line}}})),
            {.message = isPersonal ? ServerMessageType::eGetMessagesForThreads
                                   : ServerMessageType::eGetMessagesForTournament});
        isPersonal ? Show(ePersonalChatUI, ThreadWith(ravi)) : Show(eGlobalChatUI);
        Settle();
        const ui::Widget& row = Find("ChatMessageElementUI/line");
        const ui::Widget& pill = Find("ChatMessageElementUI/line/pill");
        const float unitsPerPixel = row.Size().x / row.ScreenRect().Size().x;
        const float left = (pill.ScreenRect().min.x - row.ScreenRect().min.x) * unitsPerPixel;
        const float right = (row.ScreenRect().max.x - pill.ScreenRect().max.x) * unitsPerPixel;
        EXPECT_NEAR(row.Size().y - pill.Size().y, isPersonal ? 53 : 0, 0.5);
        EXPECT_NEAR(right, isPersonal ? left : 30, 0.5);
        Back();
    }
}

// A played challenge names the other player of the conversation and the game; a like says who liked whom.
TEST_F(MessageLine, NamesThePartnerAndTheGame) {
    const std::string game = SDK().Games().GameDetail() ? SDK().Games().GameDetail()->GameName() : "";
    ASSERT_FALSE(game.empty());
    const std::string me = SDK().AccountId();
    const struct {
        int type;
        std::string sender, gameId, shown;
    } cases[] = {
        {3, ravi, SDK().GameID(), FormatLocalized("chlng_just_played", "Ravi", game)},
        {3, me, "no such game", FormatLocalized("chlng_just_played", "Ravi", "")},
        {7, ravi, "", FormatLocalized("c_liked_you", "Ravi")},
        {7, me, "", FormatLocalized("c_you_liked", "Ravi")},
    };
    for (const auto& each : cases) {
        const json::Value line = json::Value::Object(
            {{"id", "7"}, {"user", each.sender}, {"type", each.type}, {"game", each.gameId}, {"date", server.Now()}});
        server.Inject(
            sandbox::Fault::Reply(json::Value::Object({{"status", 200}, {"count", 1}, {"chats", json::Array{line}}})),
            {.message = ServerMessageType::eGetMessagesForThreads});
        Show(ePersonalChatUI, ThreadWith(ravi));
        Settle();
        EXPECT_EQ(Find<ui::Label>("ChatMessageElementUI/line").Text(), each.shown) << each.type << each.sender;
        Back();
    }
}

}  // namespace
}  // namespace wb::platform
