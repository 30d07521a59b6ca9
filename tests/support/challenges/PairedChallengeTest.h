#pragma once

#include "platform/ui/payloads/ChallengePayloads.h"
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {

/// For what follows a match: the player and the rival are paired on the server, without the match screen.
class PairedChallengeTest : public ChallengeTest {
protected:
    /// The player alone pays for a match of that template.
    void EnterMatch(const std::string& challengeId = "duel-5") {
        const json::Value reply = server.Ask(me, platform::ServerMessageType::eMatchmakingforChallenge,
                                             json::Value::Object({{"id", challengeId}}));
        match = {.mChallengeDetails = Challenge(challengeId), .mRoomID = reply["rid"].AsString()};
    }

    void Pair(const std::string& challengeId = "duel-5") {
        RivalSeeksMatch(challengeId);
        EnterMatch(challengeId);
        match.mOpponentAccountId = rival;
    }

    void RivalScores(int score) {
        server.Ask(rival, platform::ServerMessageType::eSetChallengeScoreNew,
                   json::Value::Object({{"rid", match.RoomID()}, {"score", score}}));
    }

    void Quits(const std::string& account) {
        server.Ask(account, platform::ServerMessageType::eQuitChallenge,
                   json::Value::Object({{"rid", match.RoomID()}}));
    }

    /// Opens the result as the end of the player's race does.
    void FinishRace(std::int64_t score) {
        ShowResult({.mChallengeInfo = match, .mScore = score, .mShoulSubmitScore = true, .mTimeTakenInSecs = 61.99});
    }

    /// Also waits for the prize to land.
    void ShowResult(const platform::ChallengeResultUIData& data) {
        Show(platform::UserinterfaceType::eChallengeResultUI, data);
        RunFor(3.5f);
        Settle();
    }

    platform::ChallengeInfo match;
};

}  // namespace wb::test
