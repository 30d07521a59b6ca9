/*
 * Photographs the tournament list, details, entry, result and history pages. A test takes ids from
 * Seeded or creates a tournament from JSON with Add, moves it on with Enter and SkipTime, then
 * passes a lambda that opens the page to ShootInBothLanguages. Entries, scores and the clock are
 * shared by all pictures of one test, so pictures of the untouched state come first. What a
 * showing uses up is restored inside its lambda.
 */
#include "platform/client/core/config/UserPreference.h"
#include "tests/support/tournaments/TournamentTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

// Fourteen residents out of 20 leave six places, so the player can still enter. Second place falls
// both in the 2 to 5 band of "reward", with a count of 25, and in the 1 to 2 band of "s_reward"; a
// score from SecondBest therefore brings up both kinds of prize.
constexpr std::string_view kPrizeCup = R"({"name": "Lagoon Trophy", "dur": 600, "m_cnt": 20, "residents": 14,
    "entry_type": 4, "entry": 10, "tickets": 1,
    "reward": [{"min": 1, "max": 1, "type": 4, "count": 100}, {"min": 2, "max": 5, "type": 4, "count": 25}],
    "s_reward": [{"min": 1, "max": 2, "type": 64, "count": 2, "tier": 1, "c_ptnr": 1}]})";
// With residents equal to m_cnt, 8 of 8, no place is left for the player.
constexpr std::string_view kFull = R"({"name": "Packed Pier", "m_cnt": 8, "residents": 8,
    "reward": [{"min": 1, "max": 2, "type": 2, "count": 100}]})";

class Tournaments : public test::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        SDK().CurrentUserPreference().SetMegaTrntPlayed();
    }

    /// The details, and then whatever these taps bring up.
    void ShootDetails(const std::string& name, const std::string& id, std::vector<std::string> taps = {}) {
        // ShowDetails belongs inside the lambda: the taps then start from newly opened details and
        // not from a tab or dialog that an earlier picture left open. With no taps the details
        // themselves are shot.
        ShootInBothLanguages(name, [&] {
            ShowDetails(id);
            for (const std::string& path : taps) Tap(path);
            Rest();
        });
    }

    // Lists the rows in the order of the ids. Details is asked for while the list is being filled,
    // so each row shows the tournament as it stands at that moment, including an entry made just
    // before.
    void ShootRows(const std::string& name, const std::vector<std::string>& ids) {
        ShootInBothLanguages(name, [&] {
            auto& list = ShowList();
            for (const std::string& id : ids) list.AddRow(Details(id));
            Rest();
        });
    }

    // The same for rows of the history, which are filled from History(id) and so need tournaments
    // that the player has entered.
    void ShootHistory(const std::string& name, const std::vector<std::string>& ids) {
        ShootInBothLanguages(name, [&] {
            auto& list = ShowList();
            for (const std::string& id : ids) list.AddHistoryRow(History(id));
            Rest();
        });
    }

    /// A score that is second to one resident's.
    int SecondBest(const std::string& id) {
        // The best score less one: a best of 900 gives 899, which is second as long as no other
        // entry has 899 or 900. MAX without grouping returns one row even if nothing matches, so
        // the row at 0 exists, but the score has a meaning only where residents have scored.
        const auto rows = server.Query("SELECT MAX(score) AS best FROM entries WHERE tournament = '" + id + "'");
        return static_cast<int>(rows.Items().at(0)["best"].AsInt()) - 1;
    }
};

TEST_F(Tournaments, Rows) {
    // Entered before the rows are shot, so that one row of the first picture shows a joined
    // tournament beside four that are not.
    Enter(Seeded("sprint"));
    ShootRows("TournamentScrollItem",
              {Seeded("sprint"), Seeded("free"), Seeded("cash"), Seeded("mega"), Seeded("pool")});
    // It starts only after 900, so the player can have joined it while it is still waiting to
    // begin.
    const std::string joined = Add(R"({"name": "Dawn Dash", "starts_in": 900,
        "s_reward": [{"min": 1, "max": 9, "type": 64, "count": 1, "tier": 2}]})");
    Enter(joined);
    ShootRows("TournamentScrollItem-waiting", {joined, Seeded("sunset"), Seeded("vouchers"), Add(kFull)});
}

// The order matters. Tournaments that the player has not joined are shot first, then two are
// entered, and the clock moves last, because neither an entry nor skipped time is taken back
// within the test.
TEST_F(Tournaments, Details) {
    ShootDetails("TournamentDetailsUI", Seeded("cash"));
    ShootDetails("TournamentDetailsUI-rules", Seeded("free"), {"rulesTab"});
    ShootDetails("TournamentDetailsUI-pooled", Seeded("pool"));
    ShootDetails("TournamentDetailsUI-mega", Seeded("mega"));
    ShootDetails("TournamentDetailsUI-shortage", Seeded("mega"), {"register"});
    ShootDetails("TournamentDetailsUI-chance", Seeded("vouchers"));
    ShootDetails("TournamentDetailsUI-full", Add(kFull));
    // An id that neither Seeded nor Add returned, for the look of the details when there is no
    // such tournament.
    ShootDetails("TournamentDetailsUI-unknown", "gone");
    for (const std::string series : {"sunset", "free"}) Enter(Seeded(series));
    ShootDetails("TournamentDetailsUI-joined", Seeded("sunset"));
    ShootDetails("TournamentDetailsUI-live", Seeded("free"));
    // The id is taken before the clock moves, so the picture shows the very tournament that has
    // ended, whatever the series would offer by then.
    const std::string ended = Seeded("sprint");
    SkipTime(600);
    ShootDetails("TournamentDetailsUI-closed", ended);
}

TEST_F(Tournaments, Entry) {
    ShootDetails("EntryConfirmationUI", Seeded("pool"), {"register"});
    ShootDetails("EntryConfirmationUI-free", Seeded("free"), {"free"});
    ShootDetails("EntryConfirmationUI-tokens", Seeded("sprint"), {"register"});
    // This entry of 100 and the 1500 below must stay above what the player holds of each currency,
    // or the tap on "register" would not show a shortage.
    ShootDetails("EntryConfirmationUI-shortOfCash", Add(R"({"entry_type": 4, "entry": 100})"), {"register"});
    ShootDetails("EntryConfirmationUI-shortOfTokens", Add(R"({"entry_type": 2, "entry": 1500})"), {"register"});
    ShootInBothLanguages("MegaContestInfoUI", [&] { Show(eMegaContestInfoUI); });
    ShootInBothLanguages("FirstCashTournamentUI", [&] {
        // Showing the offer enters the player, and an entered player is not offered it again.
        server.Query("DELETE FROM entries WHERE account = '" + player +
                     "' AND tournament IN (SELECT id FROM tournaments WHERE details ->> 'cat' = 'first_cash')");
        Show(eFirstCashTrnt);
    });
}

TEST_F(Tournaments, Results) {
    const std::string cup = Add(kPrizeCup);
    // Read before the player enters, so that the maximum covers the residents alone.
    const int score = SecondBest(cup);
    Enter(cup);
    server.Query("UPDATE accounts SET reviewed = 1");  // or the rating prompt would cover the result
    // An empty button stands for the result page itself; the other two pages are reached by a tap
    // on it. The first pair fixes the element type as two C strings, and the capture below turns
    // the button into a std::string for empty() and Tap.
    for (const auto& [name, button] : {std::pair{"TournamentResultUI", ""},
                                       {"TournamentPrizeBreakupUI", "prizeBreakup"},
                                       {"TournamentGlobalLeaderboardUI", "leaderboard"}}) {
        ShootInBothLanguages(name, [&, button = std::string(button)] {
            // The race is finished again for every showing, since that is what brings up the
            // result. The first Rest lets the page settle before its button is tapped.
            FinishRace(cup, score);
            Rest();
            if (!button.empty()) Tap(button);
            Rest();
        });
    }
    // Entered but not raced, so this result has no score of the player's to show.
    const std::string unplayed = Seeded("cash");
    Enter(unplayed);
    ShootInBothLanguages("TournamentResultUIFromHistory", [&] {
        Show(eTournamentResultUIFromHistory,
             TournamentResultUIData{.mID = unplayed, .mTournamentDetails = Details(unplayed)});
    });
}

TEST_F(Tournaments, History) {
    const std::string won = Add(kPrizeCup);
    const std::string lost = Add(kPrizeCup);
    const std::string cancelled = Add(R"({"name": "Quiet Waters", "dur": 600, "l_cnt": 5, "entry_type": 2, "entry": 5,
        "reward": [{"min": 1, "max": 2, "type": 2, "count": 100}]})");
    // A start at 9000 lies far beyond the 600 skipped below, so this one is still ahead when the
    // history is shot, while the two cups with a "dur" of 600 are over.
    const std::string coming = Add(R"({"name": "Dawn Dash", "starts_in": 9000,
        "reward": [{"min": 1, "max": 2, "type": 16, "count": 100}]})");
    // One cup record under two ids gives both outcomes: a score just below the best wins a prize,
    // and the 12 entered for the other is meant to fall outside the prizes.
    Enter(won, SecondBest(won));
    for (const std::string& id : {lost, cancelled, Seeded("free")}) Enter(id, 12);
    Enter(coming);
    SkipTime(600);
    ShootHistory("TournamentHistoryScrollItem", {coming, Seeded("free"), won});
    ShootHistory("TournamentHistoryScrollItem-noPrize", {lost, cancelled});
    ShootInBothLanguages("TournamentFinishUI", [&] { Show(eTournamentEndUI, History(won)); });
    ShootInBothLanguages("TournamentFinishUI-hardLuck", [&] { Show(eTournamentEndUI, History(lost)); });
}

}  // namespace
}  // namespace wb::platform
