#include "engine/codec/Codec.h"
#include "game/shell/state/CS_ScoreHandler.h"
#include "tests/game/legacy/LegacyPagesTest.h"

namespace wb::game {
namespace {

using testing::HasSubstr;

class LeaderBoards : public test::LegacyPagesTest {
protected:
    int RowCount() { return Count("rows/LeaderBoardUserRankView"); }
    float BackgroundHeight() { return Find("colliderbg").Size().y; }

    /// Opens the daily page afresh, with a server that answers every request with these members.
    void LoadDaily(const std::string& members) {
        server.AddRoute("/tessaly/clientside_php/common.php", [members](const sandbox::HttpRequest&) {
            return sandbox::HttpResponse{.body = R"({"message_data": {)" + members + "}}"};
        });
        Open(MS_LEADERBOARDFRIEND);
        Follow("daily");
    }
};

TEST_F(LeaderBoards, DailyAndGlobalShowTheSandboxsRows) {
    Follow("UIMainMenu/leaderboard");
    EXPECT_TRUE(IsShown("fbHelper"));
    Tap("login");  // which is never answered, as the page then says
    EXPECT_EQ(TextOf("fbHelper/hint"), "This version of the game cannot reach Facebook.");
    EXPECT_FALSE(IsShown("login"));

    std::vector<int> bestScores;
    for (const char* tab : {"daily", "global"}) {
        Follow(tab);
        EXPECT_GT(RowCount(), 20);
        EXPECT_EQ(TextOf("m_userRankView1/rank"), "2");
        EXPECT_THAT(VisibleText("rows"), testing::ContainsRegex("[A-Z][a-z]+ [A-Z]\n"));
        bestScores.push_back(std::stoi(TextOf("m_userRankView0/score")));
        EXPECT_GE(bestScores.back(), std::stoi(TextOf("m_userRankView1/score")));
        EXPECT_EQ(TextOf("myScore/name"), "Guest");
    }
    EXPECT_LT(bestScores[0], bestScores[1]);
}

// Without the social network no score is posted: the own row shows the server's entry as it came, whatever this
// game's own best.
TEST_F(LeaderBoards, TheOwnRowShowsTheServersEntryAsItCame) {
    Object::FindComponent<CS_ScoreHandler>(Search::All)->CumulativeScore().MaxScoreInSingleRun = 40000;
    Open(MS_LEADERBOARDFRIEND);
    Follow("global");
    EXPECT_EQ(TextOf("myScore/name"), "Guest");
    EXPECT_EQ(TextOf("myScore/score"), "0");
}

TEST_F(LeaderBoards, APostedScoreAndTheFriendsAreListed) {
    ConnectFacebook();
    ServerInterface::SharedInstance().postScoreToServer(999999, 60, 1, 500, 0, 0, {});
    Follow("UIMainMenu/leaderboard");
    EXPECT_FALSE(IsShown("fbHelper"));
    EXPECT_EQ(VisibleText("m_userRankView2"), "3\nBob\n0\n");
    EXPECT_EQ(TextOf("myScore/rank") + ' ' + TextOf("myScore/score"), "1 999999");
}

// A shorter list fills the first rows again; the rows after it keep what the longer list put there.
TEST_F(LeaderBoards, OddRepliesDoNotOverrunAndAShorterListLeavesTheRowsAfterIt) {
    std::string many = R"({"rank": 1})";
    for (int i = 0; i < 60; ++i) many += R"(, {"rank": 2})";
    LoadDaily(R"("status": 301, "scores": [)" + many + "]");
    EXPECT_EQ(RowCount(), 50);
    EXPECT_EQ(BackgroundHeight(), 50 * 54);
    EXPECT_EQ(VisibleText("myScore"), "-1\nYou\n-1\n");

    LoadDaily(
        fmt::format(R"("status": 301, "scores": [{{"name": "{}", "rank": "7", "score": 1200}}, 5, {{"name": "{}"}}])",
                    codec::Base64Encode("Bartholomew Smith"), codec::Base64Encode("आरव")));
    EXPECT_EQ(RowCount(), 50);
    EXPECT_EQ(BackgroundHeight(), 162);
    EXPECT_EQ(VisibleText("m_userRankView0"), "7\nBartholomew \n1200\n");
    EXPECT_EQ(TextOf("m_userRankView3/rank"), "2") << "from the longer list";
    EXPECT_EQ(TextOf("rows/LeaderBoardUserRankView[0]/rank") + TextOf("rows/LeaderBoardUserRankView[2]/name"),
              "7player")
        << "the shorter list stands first";
    EXPECT_EQ(TextOf("m_userRankView1/rank") + TextOf("m_userRankView1/name"), "0");
    EXPECT_EQ(TextOf("m_userRankView2/name"), "player");

    // A failed answer empties the list but leaves the rows; the next entry measures the empty list.
    LoadDaily(R"("status": 302)");
    EXPECT_EQ(RowCount(), 50);
    EXPECT_EQ(BackgroundHeight(), 0);
}

TEST_F(LeaderBoards, APageSaysWhetherItIsWaitingOrHasNothing) {
    Open(MS_LEADERBOARDDAILY);
    EXPECT_TRUE(IsShown("loading"));
    EXPECT_EQ(PropertyOf("loading/turning", "degreesPerSecond"), "200") << "as the game's other loading markers";
    EXPECT_FALSE(IsShown("empty"));
    LoadDaily(R"("status": 302)");
    EXPECT_FALSE(IsShown("loading"));
    EXPECT_TRUE(IsShown("empty"));
}

TEST_F(LeaderBoards, WithoutANetworkTheAlertLeadsHome) {
    server.SetOffline(true);
    Follow("UIMainMenu/leaderboard");
    AwaitSwitch();
    EXPECT_THAT(VisibleText(), HasSubstr("unable to connect"));
    Follow("UIAlert/ok");
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

}  // namespace
}  // namespace wb::game
