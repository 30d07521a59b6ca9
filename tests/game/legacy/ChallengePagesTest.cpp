/*
 * Drives the challenge pages as a player would, with taps, keys and drags, and checks them against
 * the server's records, stored preferences and shared posts. ConnectFacebook supplies a social
 * network that answers; tests without it cover the login notice and giving up. Records and friends
 * are added before OpenChallenges, because the page builds its lists from them. The two
 * ChallengeTimes tests at the end need no pages and check how two records of one pair are merged.
 */
#include "engine/storage/Preferences.h"
#include "game/legacy/challenges/ChallengeHistory.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "tests/game/legacy/LegacyPagesTest.h"

namespace wb::game {
namespace {

class ChallengePages : public test::LegacyPagesTest {
protected:
    /// The only record of that challenger.
    json::Value RecordOf(std::string_view challenger) {
        // A second row fails the check, so this also shows that a race updated the existing record
        // and did not add another.
        const json::Value rows =
            server.Query(fmt::format("SELECT record FROM game_challenges WHERE challenger = '{}'", challenger));
        EXPECT_EQ(rows.Size(), 1u);
        return rows.At(0)["record"];
    }
};

TEST_F(ChallengePages, EveryPageCanBeLeftWithoutASocialNetwork) {
    OpenChallenges();
    GoBack();  // the login notice holds the page
    EXPECT_EQ(Page(), MS_FACEBOOKCHALLENGE_PAGE);
    EXPECT_TRUE(IsShown("loginNotice"));
    Tap("loginNotice/login");
    // With nothing to answer the login, the page gives up at once and takes away both loading
    // signs.
    EXPECT_TRUE(IsShown("unreachable"));
    EXPECT_FALSE(IsShown("send/loading"));
    EXPECT_FALSE(IsShown("accept/loading"));
    Follow("unreachable/ok");
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    OpenChallenges();
    EXPECT_FALSE(IsShown("unreachable"));
    // The other way out: the back key closes things here, where the first visit used the button of
    // the notice.
    Follow("loginNotice/login");
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    // Return answers each notice as its button does.
    OpenChallenges();
    Key(input::Key::Enter);
    EXPECT_TRUE(IsShown("unreachable"));
    Key(input::Key::Enter);
    AwaitSwitch();
    EXPECT_EQ(Page(), MS_MAIN_MENU);

    for (const eMenuStates page :
         {MS_LEADERBOARDFRIEND, MS_LEADERBOARDDAILY, MS_LEADERBOARDGLOBAL, MS_FACEBOOKCHALLENGE_PAGE,
          MS_FACEBOOKSENTCHALLENGE_PAGE, MS_FACEBOOKSENTCHALLENGERESULT_PAGE, MS_FACEBOOKLOGINALART,
          MS_SENDCHALLANGEFRIENDALART}) {
        Open(page);
        ASSERT_EQ(Page(), page);
        // Two steps are allowed because going back may first lead to the challenge page, whose own
        // login notice must be answered before it can be left. A page that needs more fails the
        // check below, which prints its name.
        for (int step = 0; step < 2 && Page() != MS_MAIN_MENU; ++step) {
            if (IsShown("loginNotice")) Tap("loginNotice/login");  // the only way past it
            GoBack();
        }
        ASSERT_EQ(Page(), MS_MAIN_MENU) << NameOf(page);
    }
}

TEST_F(ChallengePages, TheLoginNoticeAsksForALoginEvenWhereNoAnswerCanCome) {
    // Counts the calls and drops the completion, so no answer can ever come. It leaves
    // AnswersRequests as inherited, and the page therefore does not wait for one.
    struct CountingFacebook : FacebookInterface {
        void login(Completion) override { ++logins; }
        int logins = 0;
    };
    auto& facebook = Spawn<CountingFacebook>();
    // The component has to outlive scene changes, or the page would find no network once another
    // scene is loaded.
    facebook.Owner().KeepAcrossScenes();
    OpenChallenges();
    // Opening the page alone must not log in; only the tap does, and a second later it is still a
    // single call.
    EXPECT_EQ(facebook.logins, 0);
    Tap("loginNotice/login");
    EXPECT_TRUE(IsShown("unreachable"));
    RunFor(1);
    EXPECT_EQ(facebook.logins, 1);
}

TEST_F(ChallengePages, ASocialNetworkThatNeverAnswersTheLoginIsGivenUpOn) {
    // Claims to answer but does not override login, so the page has a reason to wait and only its
    // time limit can end that.
    struct SilentFacebook : FacebookInterface {
        bool AnswersRequests() const override { return true; }
    };
    Spawn<SilentFacebook>().Owner().KeepAcrossScenes();
    OpenChallenges();
    Tap("loginNotice/login");
    // Still loading after 20 seconds and given up by 35, so the limit lies somewhere between.
    RunFor(20);
    EXPECT_TRUE(IsShown("send/loading"));
    RunFor(15);
    EXPECT_FALSE(IsShown("send/loading"));
    EXPECT_EQ(TextOf("unreachable/text"), "Facebook did not answer. Try again later.");
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

TEST_F(ChallengePages, ARaceBecomesAChallengeOnTheServer) {
    ConnectFacebook();
    OpenChallenges();
    EXPECT_TRUE(IsShown("accept/empty"));
    EXPECT_EQ(Find<ui::Image>("send/ChallengeFriendGridCell[1]/photo").Size(), Vec2(84, 84));
    Follow("send/ChallengeFriendGridCell[1]/play");
    EXPECT_EQ(TextOf("acceptor/name"), "bob");
    EXPECT_EQ(Find<ui::Image>("acceptor/photo").Size(), Vec2(88, 88));
    // A width above 0 shows that a picture has really been loaded, not just that the frame has the
    // right size.
    EXPECT_GT(Find<ui::Image>("acceptor/photo").GetPicture().Width(), 0);
    Tap("race");
    ASSERT_TRUE(AwaitScene(SceneLoader::kRaceScene));
    // Nobody steers: the race has to end by itself and return to the menus within 600 seconds.
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "UI"; }, 600));
    RunFor(2.5);

    // The score of a real race is not known beforehand, so it is read from the manager and
    // compared with the page and, later, with the record.
    const int score = ChallengeFriendManager::SharedInstance().myScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(TextOf("yourScore"), fmt::format("your score: {}", score));
    // The first attempt fails because the server is offline. The retry must send the same score,
    // which the record then proves.
    server.SetOffline(true);
    Follow("confirmation/yes");
    EXPECT_EQ(TextOf("status"), "challenge not sent");
    server.SetOffline(false);
    Follow("retry");
    EXPECT_EQ(TextOf("status"), "challenge sent");
    EXPECT_EQ(RecordOf("me")["cScore"].AsInt(), score);
    EXPECT_EQ(storage::prefs::GetInt("FBAcceptSend"), 1);

    GoBack();
    OpenChallenges();
    EXPECT_TRUE(IsShown("send/ChallengeFriendGridCell[1]/sent"));
    Follow("send/ChallengeFriendGridCell[1]/cell");
    // The cell of a friend who was already challenged leads nowhere, so the page stays.
    EXPECT_EQ(Page(), MS_FACEBOOKCHALLENGE_PAGE);
}

TEST_F(ChallengePages, RacingASentChallengeAgainLeadsBackToTheMainMenuAndCountsTheRace) {
    ConnectFacebook();
    OpenChallenges();
    Follow("send/ChallengeFriendGridCell[1]/play");
    GoBack();
    EXPECT_EQ(Page(), MS_FACEBOOKCHALLENGE_PAGE);
    RunFor(2);
    Follow("send/ChallengeFriendGridCell[1]/play");
    // Goes to the result with a given score instead of running a race.
    ShowResult(300);
    EXPECT_EQ(TextOf("sender/score"), "  SCORE 300");
    EXPECT_EQ(TextOf("acceptor/score"), "  Waiting...");
    // Declining leads to the page of the sent challenge and sets a flag. While it is 1, going back
    // leads to the main menu, not to the challenge page as before the race; leaving clears it.
    Follow("confirmation/no");
    EXPECT_EQ(Page(), MS_FACEBOOKSENTCHALLENGE_PAGE);
    EXPECT_EQ(storage::prefs::GetInt("isFromFBResultPage"), 1);
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    EXPECT_EQ(storage::prefs::GetInt("isFromFBResultPage"), 0);

    Open(MS_FACEBOOKSENTCHALLENGE_PAGE);
    // Starting from 4, the race makes it 5, while the analytics entry reports the range of 4, the
    // count before this race.
    storage::prefs::SetInt("FBAcceptSend", 4);
    Tap("race");
    ASSERT_TRUE(AwaitScene(SceneLoader::kRaceScene));
    EXPECT_EQ(storage::prefs::GetInt("FBAcceptSend"), 5);
    EXPECT_EQ(FlurryInterface::FlurryDict(), (FlurryInterface::Attributes{{"Send", FlurryInterface::GetRange(4)}}));
}

TEST_F(ChallengePages, ARaceWithNoChallengeChosenCountsNothing) {
    // A marker: finding it unchanged at the end shows that the race wrote no analytics of its own.
    FlurryInterface::SetFlurryDict({{"before", "race"}});
    Open(MS_FACEBOOKSENTCHALLENGE_PAGE);
    Tap("race");
    ASSERT_TRUE(AwaitScene(SceneLoader::kRaceScene));
    // Both counters are checked through their sum, as a race without a chosen friend belongs to
    // neither side.
    EXPECT_EQ(storage::prefs::GetInt("FBAcceptSend") + storage::prefs::GetInt("FBAcceptChallenge"), 0);
    EXPECT_EQ(FlurryInterface::FlurryDict(), (FlurryInterface::Attributes{{"before", "race"}}));
}

TEST_F(ChallengePages, AReceivedChallengeIsWonSharedAndRemembered) {
    const auto& facebook = ConnectFacebook();
    // Bob's record is in state 2 and so is not offered; the list below holds Ann's alone.
    AddRecord("bob", "me", R"("gState": 2)");
    AddRecord("ann", "me", R"("gState": 1, "cScore": 650, "gWon": 4, "gLost": 1)");
    ChallengeFriendManager::SharedInstance().CheckForAcceptChallanges(false);
    RunFor(0.8);
    EXPECT_TRUE(IsShown("challenge/waiting"));

    OpenChallenges();
    EXPECT_EQ(Count("accept/ChallengeFriendGridCell"), 1);
    bool isToldOnTheConsole = false;
    // Registered before the tap that causes the message, and it listens until the test ends.
    const log::Listener console([&](log::Level level, std::string_view message) {
        if (level >= log::Level::Info && message == "currentChallangeMode text yet to play") isToldOnTheConsole = true;
    });
    Follow("accept/play");
    EXPECT_EQ(TextOf("sender/score"), "  score 650");
    EXPECT_TRUE(isToldOnTheConsole);
    // 700 against Ann's 650 is a win. On her record that is a loss, so gLost goes from 1 to 2, and
    // the player's history below reads the same 2 as sessions won.
    ShowResult(700);
    EXPECT_EQ(TextOf("status"), "YOU WON");
    Tap("brag/fb");
    // Only the beginning is compared, since a link follows the text.
    EXPECT_TRUE(facebook.shared.starts_with(
        "I just beat ann's Challenge in #Zorvane3Wakeblitz with a Score of 700 vs. 650 http"));
    EXPECT_TRUE(IsShown("brag/fb/posted"));
    EXPECT_EQ(RecordOf("ann")["gLost"].AsInt(), 2);

    GoBack();
    // The mark goes out once the only waiting challenge has been raced.
    EXPECT_FALSE(IsShown("challenge/waiting"));
    OpenChallenges();
    EXPECT_EQ(TextOf("send/lastSession"), "challenge received: won");
    Tap("send/history");
    EXPECT_EQ(TextOf("historyAlert/won"), "total won sessions: 2");
    Tap("historyAlert/fb");
    EXPECT_TRUE(
        facebook.shared.starts_with("Ann scored 650 in #Zorvane3Wakeblitz, but I remain unbeaten with 700 http"));
    // The first step back closes just the history; the page under it stays open.
    GoBack();
    EXPECT_FALSE(IsShown("historyAlert"));
    EXPECT_EQ(Page(), MS_FACEBOOKCHALLENGE_PAGE);
}

TEST_F(ChallengePages, AReceivedChallengeIsWonLostOrDrawnByItsScore) {
    ConnectFacebook();
    // Each round adds one record and settles it before the next, so "accept/play" finds a single
    // waiting challenge. Against 650, the scores 700, 600 and 650 give a win, a loss and a draw,
    // and only the win may be shared.
    for (const auto& [challenger, score, status, canShare] :
         {std::tuple{"ann", 700, "YOU WON", true}, {"bob", 600, "YOU LOST", false}, {"cy", 650, "DRAW", false}}) {
        AddRecord(challenger, "me", R"("gState": 1, "cScore": 650)");
        OpenChallenges();
        Follow("accept/play");
        ShowResult(score);
        EXPECT_EQ(TextOf("status"), status) << score;
        EXPECT_TRUE(IsShown("versus"));
        EXPECT_EQ(IsShown("brag/fb"), canShare) << score;
        EXPECT_EQ(TextOf("sender/score"), "  SCORE 650");
        GoBack();
        ASSERT_EQ(Page(), MS_MAIN_MENU);
    }
}

TEST_F(ChallengePages, ALongListMovesByWholeRows) {
    auto& facebook = ConnectFacebook();
    // Five friends now, enough for two rows of scrolling. They must be added before the page opens
    // and builds its cells.
    for (const char* name : {"cy", "di", "ed"}) facebook.friends.emplace_back(name, name, 0);
    OpenChallenges();
    EXPECT_FALSE(IsShown("accept/up"));
    const auto& list = Find<ui::ScrollView>("send/cells");
    Follow("send/up");
    EXPECT_NEAR(list.Scrolled().y, 135, 1);
    // From 135 the drag reaches about 255, and the list then settles on the next whole row, 270.
    // That is its end, so the arrow disappears.
    Drag("send/cells", {0, 120});
    RunFor(2);
    EXPECT_NEAR(list.Scrolled().y, 270, 1);
    EXPECT_FALSE(IsShown("send/up"));
}

TEST_F(ChallengePages, TheArrowsStepByARowAndWaitForEachOther) {
    auto& facebook = ConnectFacebook();
    for (const char* name : {"cy", "di", "ed"}) facebook.friends.emplace_back(name, name, 0);
    for (const char* name : {"fay", "gus", "hal", "ivy", "jo"}) AddRecord(name, "me", R"("gState": 1)");
    OpenChallenges();
    const auto& sent = Find<ui::ScrollView>("send/cells");
    const auto& received = Find<ui::ScrollView>("accept/cells");
    EXPECT_TRUE(IsShown("accept/up"));
    EXPECT_FALSE(IsShown("send/down"));

    // The second tap comes while the first list is still moving. It is dropped, not queued: 1.5
    // seconds later the other list is still at 0.
    Tap("send/up");
    Tap("accept/up");  // ignored while the other list moves
    RunFor(1.5);
    EXPECT_NEAR(sent.Scrolled().y, 135, 1);
    EXPECT_NEAR(received.Scrolled().y, 0, 1);
    EXPECT_TRUE(IsShown("send/up"));
    EXPECT_TRUE(IsShown("send/down"));  // both from 125 on

    Tap("accept/up");
    RunFor(1.5);
    EXPECT_NEAR(received.Scrolled().y, 135, 1);
    EXPECT_TRUE(IsShown("accept/up"));
    // At 135 the sent list is past its limit of 125 and shows both arrows, while this one is short
    // of 150 and still shows only "up".
    EXPECT_FALSE(IsShown("accept/down"));  // this list shows both only from 150 on
    Tap("accept/up");
    RunFor(1.5);
    EXPECT_NEAR(received.Scrolled().y, 270, 1);
    EXPECT_FALSE(IsShown("accept/up"));
    EXPECT_TRUE(IsShown("accept/down"));
    Tap("accept/down");
    RunFor(1.5);
    EXPECT_NEAR(received.Scrolled().y, 135, 1);
}

TEST_F(ChallengePages, TheWaitingMarkBlinksASecondOnAndHalfASecondOff) {
    ConnectFacebook();
    for (const char* name : {"ann", "bob"}) AddRecord(name, "me", R"("gState": 1)");
    ChallengeFriendManager::SharedInstance().CheckForAcceptChallanges(false);
    RunFor(0.8);
    const auto& mark = Find<ui::Widget>("challenge/waiting");
    ASSERT_TRUE(mark.IsVisible());

    // Also the length of each sample: 250 of them cover 5 seconds, a little over three blinks of
    // 1.5 seconds.
    constexpr double kStep = 0.02;              // a frame
    std::vector<std::pair<bool, double>> runs;  // lit or not, and for how long
    for (int step = 0; step < 250; ++step) {
        const bool isLit = mark.Alpha() > 0.5f;
        // A new run starts whenever the mark changes; otherwise the current run grows by a frame.
        if (runs.empty() || runs.back().first != isLit) runs.emplace_back(isLit, 0);
        runs.back().second += kStep;
        RunFor(kStep);
    }
    ASSERT_GE(runs.size(), 4u);
    // The first and last runs are cut off by the start and end of sampling, so only those between
    // are measured. At least four runs guarantee one lit and one dark among them. The tolerance of
    // 0.05 is two and a half frames.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_NEAR(runs[i].second, runs[i].first ? 1.0 : 0.5, 0.05) << i;
}

// The lists are rebuilt before the back key is answered, so a page left in that frame leaves nothing built behind.
TEST_F(ChallengePages, LeavingAsAnAnswerArrivesLeavesTheListsEmpty) {
    ConnectFacebook();
    OpenChallenges();
    // Held from before the rebuild, so the last check sees whether this very cell is still shown
    // after the page was left.
    const auto& cell = Find<ui::Widget>("send/ChallengeFriendGridCell[1]");
    ASSERT_TRUE(cell.IsVisible());
    // Raised by hand right before the back key, so that the rebuild and the leaving meet.
    ChallengeFriendManager::OnChallengeFriendDataFetchComplete.Raise();
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    EXPECT_FALSE(cell.IsVisible());
}

TEST_F(ChallengePages, APlayerWithoutFriendsIsAskedToInviteSome) {
    // Cleared before the page opens, which then gives way to the invitation.
    ConnectFacebook().friends.clear();
    OpenChallenges();
    EXPECT_EQ(Page(), MS_SENDCHALLANGEFRIENDALART);
}

// The later record tells the last race, from the side of whoever challenged; only a win keeps its scores.
TEST(ChallengeTimes, TheLastRaceIsToldFromTheNewerRecord) {
    using enum eLastGameState;
    // `state` is the result as the challenger's record has it; the other fields are what the
    // player should be told. A received record marked as won therefore reads "challenge received:
    // lost".
    struct Case {
        bool receivedIsNewer;
        eLastGameState state;
        bool won;
        int playerScore, oppScore;
        const char* said;
    };
    for (const Case& each : {Case{false, eLastGameState_Won, true, 450, 300, "challenge sent: won"},
                             {false, eLastGameState_UnKnown, false, 0, 0, ""},
                             {false, eLastGameState_Draw, false, 0, 0, "challenge sent: draw"},
                             {false, eLastGameState_Lost, false, 0, 0, "challenge sent: lost"},
                             {true, eLastGameState_Won, false, 0, 0, "challenge received: lost"},
                             {true, eLastGameState_UnKnown, false, 0, 0, ""},
                             {true, eLastGameState_Draw, false, 0, 0, "challenge received: draw"},
                             {true, eLastGameState_Lost, true, 450, 300, "challenge received: won"}}) {
        ChallengeData sent("Ann", "ann"), received("Ann", "ann");
        sent.gamesWon = 2;
        sent.gamesLost = 1;
        received.gamesWon = 3;
        received.gamesLost = 4;
        // The two times differ by one second, just enough to make one record the newer. Only that
        // one is given a last result and scores.
        sent.lastUpdatedDate = each.receivedIsNewer ? "2014-05-02T09:59:59.000Z" : "2014-05-02T10:00:00.000Z";
        received.lastUpdatedDate = each.receivedIsNewer ? "2014-05-02T10:00:00.000Z" : "2014-05-02T09:59:59.000Z";
        ChallengeData& last = each.receivedIsNewer ? received : sent;
        last.lastGameState = each.state;
        // Each record holds the challenger's score first.
        last.lastGamePlyrScore = each.receivedIsNewer ? 300 : 450;
        last.lastGameOppScore = each.receivedIsNewer ? 450 : 300;

        const ChallengeHistory history(sent, &received);
        EXPECT_EQ(history.lastSession, each.said);
        EXPECT_EQ(history.hasWonLastGame, each.won) << each.said;
        // For a received record the two scores change places: 300 for the challenger and 450 for
        // the player come out as 450 to 300. Without a win both are 0.
        EXPECT_EQ(std::pair(history.playerLastScore, history.oppLastScore), std::pair(each.playerScore, each.oppScore))
            << each.said;
        // The totals use both records, whichever is newer: 2 sent wins and 4 losses of the
        // challenger make 6, 1 sent loss and 3 wins of the challenger make 4.
        EXPECT_EQ(std::pair(history.totalGamesWon, history.totalGamesLost),
                  std::pair(std::int64_t{6}, std::int64_t{4}));
    }
}

TEST(ChallengeTimes, TheLaterRecordCountsAndThePlayersOnATie) {
    // Equal times, and two empty ones, go to the player, and a time beats an empty one. The fourth
    // case is no plain comparison of text: a date without a time counts as the later one even
    // against the following year.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2014-05-02T10:00:00.000Z", "2014-05-02T09:59:59.000Z", true},
        {"2014-05-02T09:59:59.000Z", "2014-05-02T10:00:00.000Z", false},
        {"2014-05-02T10:00:00.000Z", "2014-05-02T10:00:00.000Z", true},
        {"2014-05-02", "2015-05-02T10:00:00.000Z", true},
        {"x-1", "y-2", false},
        {"", "2014", false},
        {"2014", "", true},
        {"", "", true}};
    for (const auto& [mine, theirs, expected] : cases) EXPECT_EQ(isMineIsLatestTime(mine, theirs), expected) << mine;
}

}  // namespace
}  // namespace wb::game
