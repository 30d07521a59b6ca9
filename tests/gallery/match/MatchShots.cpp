/*
 * Photographs the challenge match screen at chosen moments of its life. ShootAfter shows the
 * screen with a payload, lets time run and takes the picture, while the tests change what the
 * server holds between shots: a rival seeking a match, a room filled by someone else, or a live
 * game.
 */
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using enum UserinterfaceType;

class MatchShots : public ChallengeTest {
protected:
    // The setting goes to the server before the base class sets up, so it is already in force
    // there. Frames of 0.1 seconds keep long waits short: 23 seconds take about 230 frames.
    void SetUp() override {
        server.ChangeSettings(json::Value::Object({{"bot_chlng_count", 0}}));
        frameSeconds = 0.1;
        ChallengeTest::SetUp();
    }

    void ShootAfter(const std::string& state, const Payload& data, double seconds) {
        ShootInBothLanguages("ChallengeMatchUI" + state, [&] {
            Show(eChallengeMatchUI, data);
            RunFor(seconds);
        });
    }
};

TEST_F(MatchShots, NewChallenge) {
    ShootAfter("", Challenge("duel-25"), 5);
    RivalSeeksMatch("duel-25");
    ShootAfter("-found", Challenge("duel-25"), 7.2);
    // No new rival is announced here; the same challenge is simply watched for longer than in the
    // picture before.
    ShootAfter("-starting", Challenge("duel-25"), 10.4);
}

TEST_F(MatchShots, ReceivedChallenge) {
    const ChallengeNotificationDetails challenge = FromRival("duel-5", RivalSeeksMatch("duel-5"));
    ShootAfter("-received", challenge, 4.5);
    ShootInBothLanguages("ChallengeNotifierUI", [&] {
        Show(eChallengeMatchUI, challenge);
        Host().DisplayNotifierUI(UserinterfaceNotifierType::eChallengeNotifierUI, challenge);
        RunFor(4.5);
    });
    // A third account takes the place in the rival's room, so the challenge the player still holds
    // can no longer be joined.
    server.Ask(server.CreateAccount({.wallet = {.deposit = 5}}), ServerMessageType::eJoinChallengeRoom,
               json::Value::Object({{"rid", challenge.ChallengeRoomID()}}));
    ShootAfter("-expired", challenge, 3);
}

TEST_F(MatchShots, BattleZone) {
    ShootAfter("-battle-zone",
               BattlezoneDetails{Challenge("zone-tokens-10"), {.mSenderId = rival, .mSenderName = kRivalName}, "Z1"},
               4.5);
}

TEST_F(MatchShots, RealTime) {
    MakeGameLive();
    ShootAfter("-nobody", Challenge("duel-5"), 23);
    int rooms = 0;
    ShootInBothLanguages("ChallengeMatchUI-live-found", [&] {
        // The counter gives each run of the callback its own room, L1 first and then L2, so a
        // second run doesn't reuse a room that was already entered.
        RivalEntersRoom("L" + std::to_string(++rooms), "duel-5");
        Show(eChallengeMatchUI, Challenge("duel-5"));
        RunFor(5);
    });
}

}  // namespace
}  // namespace wb::test
