#pragma once

#include <string>
#include <vector>

#include "engine/rooms/Client.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/ui/host/RoomClients.h"
#include "platform/ui/payloads/ChallengePayloads.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// A signed-in player, `me`, and a second account, `rival`, whom the test plays on both servers.
/// Each begins with a deposit of `kDeposit`.
class ChallengeTest : public PlatformTest {
protected:
    static constexpr double kDeposit = 100;
    static constexpr const char* kRivalName = "Meera";

    void SetUp() override;
    void AfterFrame() override;

    /// Lists the game as a real-time one, and starts the app again to learn of it.
    void MakeGameLive();

    /// The same for other platform settings.
    void ChangeSettings(const json::Value& changes);

    /// A template of the sandbox's world, such as "duel-5".
    platform::ChallengeDetails Challenge(const std::string& id);

    /// The rival asks the platform server for a match. Returns its room.
    std::string RivalSeeksMatch(const std::string& challengeId);

    /// As a push tells of a challenge that the rival has sent.
    platform::ChallengeNotificationDetails FromRival(const std::string& challengeId, const std::string& room);

    /// The rival joins or makes that room, and publishes the properties of both kinds of room client.
    /// A room made with a `listedChallenge` is found by random matching.
    void RivalEntersRoom(const std::string& room, const std::string& listedChallenge = {});
    void RivalGetsReady();

    std::string me;
    std::string rival;
    rooms::Client rivalRoom;

    /// How often the host has told the game to start a race.
    int racesStarted = 0;

private:
    void CountRaces();
};

}  // namespace wb::test
