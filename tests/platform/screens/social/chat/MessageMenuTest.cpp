#include "tests/support/chat/ChatTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

using MessageMenu = test::ChatTest;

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

}  // namespace
}  // namespace wb::platform
