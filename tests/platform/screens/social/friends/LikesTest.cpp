#include <gmock/gmock.h>

#include "tests/support/friends/FriendsTest.h"

namespace wb::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;

class Likes : public FriendsTest {
protected:
    /// "Fan 0" is the last in the list.
    void AddFans(int count) {
        for (int i = 0; i < count; ++i) Relate(server.CreateAccount({.name = "Fan " + std::to_string(i)}), "like", me);
    }

    void ScrollTo(float position) {
        Find<ui::RecyclingList>("RecentLikesUI/list").SetVerticalPosition(position);
        Rest();
    }

    std::vector<std::int64_t> PagesAsked() {
        std::vector<std::int64_t> pages;
        for (const auto& request : server.Received(Message::eLikerInfo)) pages.push_back(request.body["page"].AsInt());
        return pages;
    }
};

TEST_F(Likes, PagesComeInTurnAndARefusedOneIsAskedForAgain) {
    AddFans(45);
    server.Inject(Fault::Status(500), {.message = Message::eLikerInfo, .skip = 1});
    Show(Screen::eRecentLikers);
    EXPECT_THAT(PagesAsked(), ElementsAre(1));
    ScrollTo(0);
    EXPECT_TRUE(IsShown("RecentLikerElement/waiting"));

    ScrollTo(1);
    EXPECT_TRUE(Shows("Fan 44"));
    ScrollTo(0);
    EXPECT_TRUE(Shows("Fan 0"));
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 2, 2, 3));
}

TEST_F(Likes, ACountThatThePagesNeverReachEndsTheList) {
    server.Inject(Fault::Reply(json::Value::Object({{"status", 200}, {"count", 9}})), {.message = Message::eLikerInfo});
    Show(Screen::eRecentLikers);
    EXPECT_TRUE(IsShown("RecentLikesUI/empty"));
    EXPECT_THAT(PagesAsked(), ElementsAre(1));
}

// A like shows at once on its row and is taken back when refused; a row shown again tells what the server sent.
TEST_F(Likes, ALikeShowsOnItsRowUntilTheRowIsShownAgain) {
    AddFans(19);
    Relate(other, "like", me);
    Show(Screen::eRecentLikers);
    server.Inject(Fault::Status(500), {.message = Message::eLikeUnlikeFriend});
    Choose("RecentLikerElement/like");
    EXPECT_FALSE(Shows("Liked"));

    Choose("RecentLikerElement/like");
    EXPECT_TRUE(AreRelated(me, "like", other));
    EXPECT_TRUE(Shows("Liked"));
    ScrollTo(0);
    ScrollTo(1);
    EXPECT_FALSE(Shows("Liked"));
}

// A page that arrives fills every row in sight that it reaches: those that waited for it, and those shown already,
// which tell again what the server sent.
TEST_F(Likes, ALaterPageFillsTheRowsInSightAgain) {
    server.ChangeSettings(json::Value::Object({{"lke_page_count", 5}}));
    GoToBackground();
    ReturnToForeground();
    Rest();
    AddFans(12);
    // The second page waits while the first row is liked.
    server.Inject(Fault::Hold(), {.message = Message::eLikerInfo, .skip = 1});
    platform::Host().DisplayUI(Screen::eRecentLikers);
    ASSERT_TRUE(RunUntil([this] { return CanTap("RecentLikerElement[0]/like"); }));
    ASSERT_TRUE(IsShown("RecentLikerElement[5]/waiting"));
    Tap("RecentLikerElement[0]/like");
    server.ClearFaults();
    Rest();
    EXPECT_EQ(TextOf("RecentLikerElement[0]/like"), "Like");
    EXPECT_EQ(TextOf("RecentLikerElement[0]/name"), "Fan 11");
    EXPECT_EQ(TextOf("RecentLikerElement[5]/name"), "Fan 6");
}

// A missing city or state is not an empty one.
TEST_F(Likes, APlaceTellsAMissingPartFromAnEmptyOne) {
    Relate(other, "like", me);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"NULL", "'Goa'", ", Goa"}, {"'Pune'", "NULL", "Pune, "},     {"'Pune'", "''", "Pune"},
        {"''", "'Goa'", "Goa"},     {"'Pune'", "'Goa'", "Pune, Goa"}, {"''", "''", nullptr}};
    for (const auto& [city, state, place] : cases) {
        SCOPED_TRACE(place ? place : "none");
        server.Query(fmt::format("UPDATE accounts SET city = {}, state = {} WHERE id = '{}'", city, state, other));
        Show(Screen::eRecentLikers);
        if (place)
            EXPECT_EQ(TextOf("RecentLikerElement/detail"), place);
        else
            EXPECT_FALSE(IsShown("RecentLikerElement/detail"));
        Back();
    }
}

}  // namespace
}  // namespace wb::test
