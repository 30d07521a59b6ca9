#include "engine/core/Scenes.h"
#include "game/shell/SceneLoader.h"
#include "platform/screens/tournaments/rows/TournamentScrollItem.h"
#include "tests/support/app/AppTest.h"

namespace wb::test {
namespace {

using enum platform::UserinterfaceType;

constexpr double kLongestRace = 600;  // seconds

class TournamentJourney : public AppTest {
protected:
    /// Goes back from the introductions and offers that lie over that screen.
    void DismissPopUpsOver(platform::UserinterfaceType screen) {
        for (int left = 5; left > 0 && Top() != screen; --left) {
            Back();
            Rest();
        }
        ASSERT_EQ(Top(), screen);
    }

    void TapRowOf(const std::string& tournament) {
        for (int index = 0; index < Count("TournamentScrollItem"); ++index) {
            const std::string row = fmt::format("TournamentScrollItem[{}]", index);
            if (Find<platform::TournamentScrollItem>(row).TournamentID() == tournament) return Tap(row);
        }
        FAIL() << "The tournament is not listed:\n" << VisibleText();
    }

    /// Steers for a moment and then lets the jet ski run into whatever comes. Returns the score on the result screen.
    int RaceUntilTheCrash() {
        EXPECT_TRUE(AwaitScene(game::SceneLoader::kRaceScene));
        EXPECT_FALSE(platform::Host().IsSDKUIVisible() || GetWindow().IsPortrait());
        RunFor(6);
        KeyDown(input::Key::Left);
        RunFor(0.5);
        KeyUp(input::Key::Left);
        EXPECT_TRUE(RunUntil([] { return platform::Host().IsSDKUIVisible(); }, kLongestRace));
        Frames(2);
        Rest();
        DismissPopUpsOver(eTournamentResultUI);
        return std::stoi(TextOf("latestScore"));
    }

    std::int64_t Number(const std::string& query) { return server.Query(query).Items().at(0)["n"].AsInt(); }
};

TEST_F(TournamentJourney, FromTheHomeDialogToThePrize) {
    const std::string cup = server.AddTournament(json::Parse(R"({"name": "Journey Cup", "residents": 2,
        "entry_type": 4, "entry": 8, "bonus_cash": 8, "reward": [{"min": 1, "max": 3, "type": 4, "count": 45}]})"));

    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(1.5);
    Tap("KSHomeDialog/contest");
    Rest();
    const std::string player = SignInByTaps("9876543210");
    DismissPopUpsOver(eMainMenu);
    sandbox::Wallet wallet = server.WalletOf(player);  // the gift for signing up pays the entry

    TapRowOf(cup);
    Rest();
    Tap("TournamentDetailsUI/register");
    Rest();
    Tap("EntryPanel/pay");
    Settle();
    const int first = RaceUntilTheCrash();
    EXPECT_GT(first, 0);
    const auto standing = [&](const char* column) {
        return Number(fmt::format("SELECT {} AS n FROM standings WHERE tournament = '{}' AND account = '{}'", column,
                                  cup, player));
    };
    EXPECT_EQ(standing("score"), first);
    EXPECT_THAT(VisibleText("TournamentResultUI/rows"), testing::HasSubstr(fmt::format("#{}\nYou", standing("rank"))));

    Tap("playAgain");
    Settle();
    const int second = RaceUntilTheCrash();
    EXPECT_GT(second, 0);
    EXPECT_EQ(standing("score"), std::max(first, second));

    Tap("TournamentResultUI/close");
    Rest();
    DismissPopUpsOver(eMainMenu);
    Back();
    ASSERT_TRUE(AwaitScene("UI"));
    RunFor(1.5);
    EXPECT_EQ(Number(fmt::format("SELECT COUNT(*) AS n FROM ledger WHERE account = '{}' AND amount < 0", player)), 1);
    wallet.bonus -= 8;
    EXPECT_EQ(server.WalletOf(player), wallet);

    GoToBackground();
    server.Advance(3600);
    ReturnToForeground();
    Tap("KSHomeDialog/contest");
    Rest();
    DismissPopUpsOver(eMainMenu);
    Tap("nav/myGames");
    Rest();
    EXPECT_EQ(TextOf("TournamentHistoryScrollItem/wonCaption"), "You won");
    EXPECT_EQ(TextOf("TournamentHistoryScrollItem/first/amount"), "45");
    wallet.winnings += 45;
    EXPECT_EQ(server.WalletOf(player), wallet);
    EXPECT_EQ(TextOf("MirvoSdkHud/cash/count"), platform::FormatBalance(wallet.bonus + wallet.winnings));
}

}  // namespace
}  // namespace wb::test
