#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

using Discovery = FriendsTest;

TEST_F(Discovery, TheChosenKindIsAskedForAndALongPullRefreshesIt) {
    Show(Screen::eFriendZoneUI);
    EXPECT_EQ(LastBody(Message::eDiscoverFriends)["type"].AsInt(), 3);
    EXPECT_EQ(Count("FriendZoneMainItem"), 13);
    EXPECT_EQ(server.Received(Message::eOnlineStatus).size(), 1u);

    Choose("kind");
    ChooseText("Top players");
    EXPECT_TRUE(Shows("Won ₹"));
    Choose("kind");
    Choose("OptionPopUp/dismiss");
    const float height = Find("players").ScreenRect().Size().y;
    Drag("players", {0, -0.1f * height});
    Rest();
    EXPECT_EQ(server.Received(Message::eDiscoverFriends).size(), 2u);

    Drag("players", {0, -0.45f * height});
    Rest();
    EXPECT_EQ(LastBody(Message::eDiscoverFriends)["type"].AsInt(), 2);
    EXPECT_TRUE(LastBody(Message::eDiscoverFriends)["refresh"].AsBool());

    const std::string name = TextOf("FriendZoneMainItem[1]/right/name");
    Choose("FriendZoneMainItem[1]/right");
    EXPECT_EQ(TextOf("FriendProfileUI/playerName"), name);
}

TEST_F(Discovery, APlaceIsTheCityAndAComma_ThenTheState) {
    struct Case {
        const char *city, *state, *place;
    };
    for (const Case& each :
         {Case{"Pune", "Maharashtra", "Pune, Maharashtra"}, Case{"Pune", "", "Pune, "}, Case{"", "Goa", "Goa"}}) {
        server.Query(fmt::format("UPDATE accounts SET city = '{}', state = '{}'", each.city, each.state));
        platform::Stack().LeavePlatform();
        Show(Screen::eFriendZoneUI);
        EXPECT_EQ(TextOf("FriendZoneMainItem[1]/left/detail"), each.place);
    }
}

TEST_F(Discovery, ARefusalLeavesNobodyAndNoSpinner) {
    server.Inject(sandbox::Fault::Status(500), {.message = Message::eDiscoverFriends, .skip = 1});
    Show(Screen::eFriendZoneUI);
    Choose("kind");
    ChooseText("Nearby players");
    EXPECT_EQ(Count("FriendZoneMainItem"), 0);
    EXPECT_TRUE(CanTap("kind"));
}

}  // namespace
}  // namespace wb::test
