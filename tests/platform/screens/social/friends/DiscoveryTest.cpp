/*
 * Opens the friend discovery screen against the sandbox server and compares what the rows show
 * with the requests that the server received. A test shapes the answer beforehand, either by
 * changing the accounts in the database or by injecting a reply for eDiscoverFriends, and then
 * shows the screen. Tests that open it several times leave the platform in between, so that each
 * case starts with a new opening and a new request.
 */
#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

using Discovery = FriendsTest;

TEST_F(Discovery, TheChosenKindIsAskedForAndALongPullRefreshesIt) {
    Show(Screen::eFriendZoneUI);
    EXPECT_EQ(LastBody(Message::eDiscoverFriends)["type"].AsInt(), 3);
    EXPECT_EQ(Count("FriendZoneMainItem"), 13);
    EXPECT_EQ(server.Received(Message::eOnlineStatus).size(), 1u);

    // The opening and this choice make two requests. Dismissing the options and a pull of a tenth
    // of the list's height add none, so the count is still 2 afterwards.
    Choose("kind");
    ChooseText("Top players");
    EXPECT_TRUE(Shows("Won ₹"));
    Choose("kind");
    Choose("OptionPopUp/dismiss");
    const float height = Find("players").ScreenRect().Size().y;
    Drag("players", {0, -0.1f * height});
    Rest();
    EXPECT_EQ(server.Received(Message::eDiscoverFriends).size(), 2u);

    // Nearly half the height is far enough: the chosen kind, 2, is asked for again, now with the
    // refresh flag.
    Drag("players", {0, -0.45f * height});
    Rest();
    EXPECT_EQ(LastBody(Message::eDiscoverFriends)["type"].AsInt(), 2);
    EXPECT_TRUE(LastBody(Message::eDiscoverFriends)["refresh"].AsBool());

    // Read before the tap, while the list is still the screen on top.
    const std::string name = TextOf("FriendZoneMainItem[1]/right/name");
    Choose("FriendZoneMainItem[1]/right");
    EXPECT_EQ(TextOf("FriendProfileUI/playerName"), name);
}

TEST_F(Discovery, TheKindButtonSoundsLikeEveryOtherTap) {
    Show(Screen::eFriendZoneUI);
    // Sounds left from the opening must have ended, or the count after the tap would prove
    // nothing.
    RunFor(2);
    ASSERT_EQ(PlayingTaps(), 0);
    Tap("kind");
    EXPECT_EQ(PlayingTaps(), 1);
}

TEST_F(Discovery, APlaceIsTheCityAndAComma_ThenTheState) {
    struct Case {
        const char *city, *state, *place;
    };
    // A city brings its comma even when the state is empty, while an empty city leaves the state
    // alone. The profile screen differs: there Pune without a state has no comma.
    for (const Case& each :
         {Case{"Pune", "Maharashtra", "Pune, Maharashtra"}, Case{"Pune", "", "Pune, "}, Case{"", "Goa", "Goa"}}) {
        // Without a WHERE the change reaches all accounts, so it doesn't matter which player lands
        // in row 1.
        server.Query(fmt::format("UPDATE accounts SET city = '{}', state = '{}'", each.city, each.state));
        platform::Stack().LeavePlatform();
        Show(Screen::eFriendZoneUI);
        EXPECT_EQ(TextOf("FriendZoneMainItem[1]/left/detail"), each.place);
    }
}

// Rows of one player and of two in turn, two rows for every three players: a last one or two may have no bubble.
// The online status is asked for all of them.
TEST_F(Discovery, PlayersFillRowsOfOneAndTwoInTurn) {
    struct Case {
        int players;
        std::vector<const char*> bubbles;  // the players by row and place: middle; left, right; middle; ...
    };
    const Case cases[] = {
        {1, {}}, {2, {"P0"}}, {3, {"P0", "P1", "P2"}}, {4, {"P0", "P1", "P2"}}, {5, {"P0", "P1", "P2", "P3"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.players);
        json::Array players;
        std::vector<std::string> ids;
        for (int i = 0; i < each.players; ++i) {
            // The case's size is part of the id, as in 77300 to 77302 for three players, so no id
            // returns in a later case.
            ids.push_back(fmt::format("77{}0{}", each.players, i));  // unknown to the client yet
            players.push_back(json::Value::Object({{"account_id", ids.back()}, {"name", fmt::format("P{}", i)}}));
        }
        server.ClearFaults();
        server.ClearReceived();
        server.Inject(sandbox::Fault::Reply(json::Value::Object({{"status", 200}, {"details", std::move(players)}})),
                      {.message = Message::eDiscoverFriends});
        platform::Stack().LeavePlatform();
        Show(Screen::eFriendZoneUI);

        // Whole-number division drops the unfinished part: 5 players give 10 / 3 = 3 rows with 1 +
        // 2 + 1 bubbles, and P4 has none.
        const int rows = 2 * each.players / 3;
        EXPECT_EQ(Count("FriendZoneMainItem"), rows);
        EXPECT_EQ(Count("FriendZoneSubItem"), std::ssize(each.bubbles));
        std::size_t next = 0;
        for (int row = 0; row < rows; ++row) {
            for (const char* place : row % 2 == 0 ? std::vector{"middle"} : std::vector{"left", "right"})
                EXPECT_EQ(TextOf(fmt::format("FriendZoneMainItem[{}]/{}/name", row, place)), each.bubbles.at(next++));
        }
        // Gathered over all requests, so the check holds however the ids are split, but their
        // order must be the server's.
        std::vector<std::string> asked;
        for (const auto& request : server.Received(Message::eOnlineStatus))
            for (const auto& id : request.body["user_ids"].Items()) asked.push_back(id.AsString());
        EXPECT_EQ(asked, ids);
    }
}

// Top players tell their winnings, frequent ones only their tournaments on the badge, the others their place.
TEST_F(Discovery, EachKindOfPlayersHasItsOwnDetail) {
    // Two players fill one row with its middle bubble (2 * 2 / 3 = 1). Both carry all the details,
    // so the kind alone decides what is shown.
    json::Array players;
    for (int i = 0; i < 2; ++i) {
        players.push_back(json::Value::Object({{"account_id", fmt::format("7700{}", i)},
                                               {"name", fmt::format("P{}", i)},
                                               {"city", "Pune"},
                                               {"state", "Goa"},
                                               {"total_w", 1234567},
                                               {"t_num", 1042}}));
    }
    server.Inject(sandbox::Fault::Reply(json::Value::Object({{"status", 200}, {"details", std::move(players)}})),
                  {.message = Message::eDiscoverFriends, .times = sandbox::FaultTarget::kAlways});
    Show(Screen::eFriendZoneUI);
    struct Case {
        const char* kind;
        bool isDetailShown;
        const char* detail;
        bool isBadgeShown;
    };
    for (const Case& each :
         {Case{"Top players", true, "Won ₹1234567", false}, Case{"Frequent players", false, "", true},
          Case{"Nearby players", true, "Pune, Goa", false}}) {
        Choose("kind");
        ChooseText(each.kind);
        EXPECT_EQ(IsShown("FriendZoneMainItem/middle/detail"), each.isDetailShown) << each.kind;
        if (each.isDetailShown) {
            EXPECT_EQ(TextOf("FriendZoneMainItem/middle/detail"), each.detail) << each.kind;
        }
        EXPECT_EQ(IsShown("FriendZoneMainItem/middle/played"), each.isBadgeShown) << each.kind;
        if (each.isBadgeShown) {
            EXPECT_EQ(TextOf("FriendZoneMainItem/middle/playedCount"), "1042");
        }
    }
}

TEST_F(Discovery, ARefusalLeavesNobodyAndNoSpinner) {
    // The opening's request passes; the one for the nearby players is refused, and the rows
    // already shown must go.
    server.Inject(sandbox::Fault::Status(500), {.message = Message::eDiscoverFriends, .skip = 1});
    Show(Screen::eFriendZoneUI);
    Choose("kind");
    ChooseText("Nearby players");
    EXPECT_EQ(Count("FriendZoneMainItem"), 0);
    EXPECT_TRUE(CanTap("kind"));
}

}  // namespace
}  // namespace wb::test
