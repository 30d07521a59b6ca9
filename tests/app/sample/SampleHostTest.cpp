/*
 * Plays the sample game through its buttons, with the platform's screens on top of it, and
 * compares what the game shows with what the test server received and stored. The helpers of
 * SampleHost do the steps the tests share: going back to a screen, scoring by taps and entering a
 * tournament from the list.
 */
#include "tests/app/sample/SampleHostTest.h"

#include "platform/screens/tournaments/rows/TournamentScrollItem.h"

namespace wb::test {
namespace {

using enum platform::UserinterfaceType;

class SampleHost : public SampleHostTest {
protected:
    void GoBackTo(platform::UserinterfaceType screen) {
        // Five steps back at most, so a screen that cannot be reached fails the assertion instead
        // of looping.
        for (int left = 5; left > 0 && Top() != screen; --left) {
            Back();
            Rest();
        }
        ASSERT_EQ(Top(), screen);
    }

    void Score(int taps) {
        for (int i = 0; i < taps; ++i) Tap("clickMe");
    }

    void Enter(const std::string& tournament) {
        // The row is found by tournament id, as its place in the list is not known beforehand. The
        // tournament must be in the list, since the search has no other end.
        int index = 0;
        const auto row = [&] { return fmt::format("TournamentScrollItem[{}]", index); };
        while (Find<platform::TournamentScrollItem>(row()).TournamentID() != tournament) ++index;
        Tap(row());
        Rest();
        Tap("TournamentDetailsUI/register");
        Rest();
        Tap("EntryPanel/pay");
        Rest();
    }
};

TEST_F(SampleHost, SignsInPlaysAndSubmitsAScore) {
    const std::string cup = server.AddTournament(json::Parse(R"({"entry_type": 4, "entry": 8, "bonus_cash": 8})"));
    Tap("practice");
    Score(2);
    // Seven seconds of practice, so that a clock carried over would show in the times of the
    // pattern checked below.
    RunFor(7);
    Tap("end");
    EXPECT_EQ(TextOf("lastScore"), "2");

    Tap("open");
    Rest();
    const std::string player = SignInByTaps();
    GoBackTo(eMainMenu);
    Enter(cup);
    Score(5);
    EXPECT_EQ(TextOf("opponentScore"), "-");
    // A game lasts 30 seconds, so this waits for it to run out by itself, with one second to
    // spare.
    ASSERT_TRUE(RunUntil([] { return platform::Host().IsSDKUIVisible(); }, 31));
    Frames(2);
    Rest();
    EXPECT_EQ(server.Query("SELECT score FROM standings WHERE tournament = '" + cup + "'").At(0)["score"].AsInt(), 5);
    // The pattern's clock has not carried over from the practice game.
    EXPECT_THAT(json::Write(server.Received(218).at(0).body), testing::HasSubstr(R"({"time":3,"score":5})"));

    platform::Host().CloseSDKUI();
    Rest();
    EXPECT_EQ(TextOf("lastScore"), "5");
}

TEST_F(SampleHost, EndingAtOnceHandsOverTheWholeTimeAndNoPattern) {
    const std::string cup = server.AddTournament(json::Parse(R"({"entry_type": 4, "entry": 8, "bonus_cash": 8})"));
    Tap("open");
    Rest();
    SignInByTaps();
    GoBackTo(eMainMenu);
    Enter(cup);
    Score(3);
    Tap("end");
    ASSERT_TRUE(RunUntil([] { return platform::Host().IsSDKUIVisible(); }, 5));
    Frames(2);
    Rest();
    // Exactly one submission, asserted before its body is read.
    ASSERT_EQ(server.Received(218).size(), 1u);
    // The scene makes a game 30 s long; the result screen adds the closing point.
    const std::string body = json::Write(server.Received(218).at(0).body);
    EXPECT_THAT(body, testing::HasSubstr(R"("score":3,"dur":30,)"));
    EXPECT_THAT(body, testing::HasSubstr(R"("play_ptrn":[{"time":30,"score":3}])"));
}

TEST_F(SampleHost, EachToolsScreenOpensSignedOutToo) {
    for (const auto& [button, screen] :
         {std::pair{"myCoupons", eMyCouponsUI}, {"selectCoupons", eSelectCouponsUI}, {"refer", eReferAndEarnUI}}) {
        Tap(button);
        Rest();
        // Looked up in the stack and not at its top, since the dialog about the session may lie
        // over it.
        EXPECT_NE(platform::Stack().Find(screen), nullptr);
        // What the coupon screens ask for is refused for want of a session, and cancelling that leaves them.
        if (Top() == eSessionExpiredDialog) {
            Tap("SessionExpiredSDKUI/cancel");
            Rest();
        }
        // Cancelling the dialog may have closed the screen already, and a further step back is
        // taken only if it is still there.
        if (Top() == screen) {
            Back();
            Rest();
        }
        EXPECT_EQ(Top(), eNone);
        EXPECT_TRUE(CanTap(button));
    }
}

TEST_F(SampleHost, EveryToolComesBackToTheMenu) {
    // Signed in, the same screens come up on top at once, with no dialog in between, and the host
    // closes them.
    SignIn({.welcomed = true});
    for (const auto& [button, screen] :
         {std::pair{"myCoupons", eMyCouponsUI}, {"selectCoupons", eSelectCouponsUI}, {"refer", eReferAndEarnUI}}) {
        Tap(button);
        Rest();
        EXPECT_EQ(Top(), screen);
        platform::Host().CloseSDKUI();
        Rest();
    }
    Tap("requests");
    Key(input::Key::Left);
    Key(input::Key::M);
    Key(input::Key::I);
    Rest();
    EXPECT_EQ(Find<ui::Image>("tools/picture").GetPicture().Name(), "");
    // Flags are logged in words, as the platform writes them.
    for (const char* line : {"status ", "stat "})
        EXPECT_TRUE(Logged(line + std::string("True")) || Logged(line + std::string("False"))) << line;
    Scroll("scrollTest", 20);
    RunFor(1);
    // Scrolled down, the panel rests at an offset of 300, and the same amount upwards brings it
    // back to zero.
    EXPECT_EQ(Find("testPanel").Offset().y, 300);
    Scroll("scrollTest", -20);
    RunFor(1);
    EXPECT_EQ(Find("testPanel").Offset(), glm::vec2(0, 0)) << "back at the top";
}

}  // namespace
}  // namespace wb::test
