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

TEST_F(Likes, ALikeStaysWithItsPlayerUnlessItIsRefused) {
    AddFans(19);
    Relate(other, "like", me);
    Show(Screen::eRecentLikers);
    server.Inject(Fault::Status(500), {.message = Message::eLikeUnlikeFriend});
    Choose("RecentLikerElement/like");
    EXPECT_FALSE(Shows("Liked"));

    Choose("RecentLikerElement/like");
    EXPECT_TRUE(AreRelated(me, "like", other));
    ScrollTo(0);
    EXPECT_FALSE(Shows("Liked"));
    ScrollTo(1);
    EXPECT_TRUE(Shows("Liked"));
}

}  // namespace
}  // namespace wb::test
