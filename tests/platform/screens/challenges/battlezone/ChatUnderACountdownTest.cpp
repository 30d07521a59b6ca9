#include "tests/support/challenges/BattleZoneTest.h"

namespace wb::test {
namespace {

using namespace platform;

class ChatUnderACountdown : public BattleZoneTest {
protected:
    void Tell(const std::string& text) {
        server.Ask(rival, ServerMessageType::eSendMessagesForThreads,
                   json::Value::Object({{"rid", PersonalRoomId(me, rival)},
                                        {"type", 1},
                                        {"text", text},
                                        {"from", json::Value::Object({{"account_id", rival}})}}));
    }
};

// While a challenge counts down the conversation stands still: the way back to the newest message keeps the look it
// had, and follows the list again once the countdown is over.
TEST_F(ChatUnderACountdown, TheWayBackToTheNewestMessageWaitsForTheCountdown) {
    for (int number = 0; number < 20; ++number) Tell(fmt::format("m{}", number));
    OpenChat();
    ASSERT_FALSE(IsShown("scrollDown"));
    const std::string room = SendChallenge();
    ASSERT_TRUE(IsShown("BattleZoneTimerUI"));

    const float before = Find<ui::RecyclingList>("list").VerticalPosition();
    Scroll("list", -20);
    Rest();
    EXPECT_GT(Find<ui::RecyclingList>("list").VerticalPosition(), before);
    EXPECT_FALSE(IsShown("scrollDown"));

    server.Ask(rival, ServerMessageType::eCancelChallenge,
               json::Value::Object({{"challenge_rid", room}, {"decline", true}}));
    ASSERT_TRUE(RunUntil([this] { return !IsShown("BattleZoneTimerUI"); }, 20));
    Rest();
    Scroll("list", -20);
    Rest();
    EXPECT_TRUE(IsShown("scrollDown"));
}

}  // namespace
}  // namespace wb::test
