#include "engine/ui/RecyclingList.h"
#include "platform/client/core/config/SDKSettings.h"
#include "tests/support/chat/ChatTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

using MessageMenu = test::ChatTest;
using ChallengeCardCountdown = test::ChatTest;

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

}  // namespace
}  // namespace wb::platform
