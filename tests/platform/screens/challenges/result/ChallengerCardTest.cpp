/*
 * Feeds the result screen a made-up leaderboard and compares the four texts on the opponent's card
 * with those expected for the state of the rival's row. OpponentCardFor makes the whole round: it
 * pairs the players, plants the reply, opens the result, reads the card, and clears away screen
 * and reply, so one test can run many cases in turn.
 */
#include "tests/support/challenges/PairedChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using json::Value;

/// What the result's cards tell of a player who has not finished.
class ChallengerCard : public PairedChallengeTest {
protected:
    struct Card {
        std::string name, scoreLabel, score, status;
        bool operator==(const Card&) const = default;
    };

    /// The result of `challenge` with this row for the rival (none when null), and the player's own finished one.
    Card OpponentCardFor(const std::string& challenge, const Value& rivalRow) {
        Pair(challenge);
        // This player is finished in all cases, so differences on the card come from the rival's
        // row or its absence.
        Value board = Value::Object({{me, Value::Object({{"account_id", me}, {"state", 3}, {"score", 900}})}});
        if (!rivalRow.IsNull()) board.Set(rival, rivalRow);
        // Planted for ten requests, because the screen asks again while the rival is unfinished
        // and a real reply would then replace the row.
        server.Inject(sandbox::Fault::Reply(Value::Object({{"status", 200}, {"leaderboard", board}})),
                      {.message = ServerMessageType::eGetChallengeResult, .times = 10});
        ShowResult({.mChallengeInfo = match});
        const auto text = [this](const std::string& part) {
            return Find<ui::Label>("ChallengeResultUI/opponent/" + part).Text();
        };
        Card card{text("name"), text("scoreLabel"), text("score"), text("status")};
        Back();
        // Unused copies of the reply would otherwise answer for the next case.
        server.ClearFaults();
        return card;
    }

    // The score of 400 is present in all states, so an empty score on the card means it was
    // withheld, not lacking.
    Value RivalRow(int state) const {
        return Value::Object({{"account_id", rival}, {"name", kRivalName}, {"state", state}, {"score", 400}});
    }
};

TEST_F(ChallengerCard, AnOpponentIsToldByTheStateOfTheRowAndTheKindOfChallenge) {
    const struct {
        const char* challenge;
        int state;
        Card card;
    } cases[] = {
        {"duel-5", 3, {kRivalName, "Score", "400", ""}},
        {"duel-5", 4, {kRivalName, "", "", "Left the race"}},
        {"duel-5", 2, {kRivalName, "", "", "Now playing"}},
        {"duel-5", 0, {kRivalName, "", "", "Now playing"}},
        // Only a battle-zone opponent who has not joined yet is still awaited.
        {"zone-5", 0, {kRivalName, "", "", "Waiting to join"}},
        {"zone-5", 1, {kRivalName, "", "", "Now playing"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(OpponentCardFor(each.challenge, RivalRow(each.state)), each.card)
            << each.challenge << " " << each.state;
    }
    EXPECT_EQ(OpponentCardFor("duel-5", Value()), (Card{"Searching…", "", "", ""})) << "nobody in that seat";
}

TEST_F(ChallengerCard, ARealTimeCardShowsNoScoreAndTellsOfALeaverInItsCaption) {
    MakeGameLive();
    // Even a finished rival's 400 stays hidden in a real-time game, and a leaver is told in the
    // caption instead of the status line.
    EXPECT_EQ(OpponentCardFor("duel-5", RivalRow(3)), (Card{kRivalName, "", "", ""}));
    EXPECT_EQ(OpponentCardFor("duel-5", RivalRow(4)), (Card{kRivalName, "Left the race", "", ""}));
    EXPECT_EQ(OpponentCardFor("duel-5", Value()), (Card{"Waiting…", "", "", ""}));
}

}  // namespace
}  // namespace wb::test
