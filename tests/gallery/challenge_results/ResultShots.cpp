/*
 * Takes pictures of the challenge entry dialog and of the result screen in its waiting, won, lost
 * and unpaired forms. Entry opens its dialog directly and shapes it with faults on the server,
 * while the results come from finishing a race after a pairing, with the rival's score set before
 * or after.
 */
#include "tests/support/challenges/PairedChallengeTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;

class ChallengeResultShots : public test::PairedChallengeTest {
protected:
    void SetUp() override {
        // Goes in before the base class sets up, so whatever that reads from the server already
        // has a rating count of zero.
        server.ChangeSettings(json::Value::Object({{"chlgs_rating_count", 0}}));
        PairedChallengeTest::SetUp();
    }

    void TakeResult(const std::string& name) {
        // The player's score is fixed at 18420, so the rival decides the outcome: 15275 loses to
        // it and 20110 beats it.
        ShootInBothLanguages(name, [this] { FinishRace(18420); });
    }

    void TakeEntry(const std::string& name, const std::string& challengeId) {
        ShootInBothLanguages(name, [&] { Show(eEntryConfirmationChallengeUI, Challenge(challengeId)); });
    }
};

TEST_F(ChallengeResultShots, Entry) {
    TakeEntry("EntryConfirmationChallengeUI", "duel-25");
    TakeEntry("EntryConfirmationChallengeUI.tokens", "duel-tokens");
    // Two faults, one for each language; with one, the second picture would show the plain dialog.
    server.Inject(sandbox::Fault::Status(204), {.message = ServerMessageType::ePendingChallengesInfo, .times = 2});
    TakeEntry("EntryConfirmationChallengeUI.tooMany", "duel-5");
    server.Inject(sandbox::Fault::Status(404), {.message = ServerMessageType::ePendingChallengesInfo, .times = 2});
    TakeEntry("EntryConfirmationChallengeUI.failed", "duel-5");
}

TEST_F(ChallengeResultShots, Won) {
    Pair("duel-25");
    TakeResult("ChallengeResultUI.waiting");
    RivalScores(15275);
    TakeResult("ChallengeResultUI");
}

TEST_F(ChallengeResultShots, NotWon) {
    Pair();
    RivalScores(20110);
    TakeResult("ChallengeResultUI.lost");
    EnterMatch("duel-free");
    TakeResult("ChallengeResultUI.alone");
}

}  // namespace
}  // namespace wb::platform
