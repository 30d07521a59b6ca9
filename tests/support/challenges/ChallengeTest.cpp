/*
 * Plays both sides of a challenge: the app signs in as one account, while the rival acts through
 * direct requests to the platform server and through a room client of its own. AfterFrame polls
 * that client once per frame, so waiting for the rival means running frames, as RunUntil does. A
 * settings change takes effect through a restart, after which the race counter is hooked up again.
 */
#include "tests/support/challenges/ChallengeTest.h"

#include "platform/client/features/challenges/ChallengeTemplateStore.h"

namespace wb::test {

using namespace platform;
using namespace std::chrono_literals;
using json::Value;

void ChallengeTest::SetUp() {
    PlatformTest::SetUp();
    rival = server.CreateAccount({.name = kRivalName, .wallet = {.deposit = kDeposit}});
    me = SignIn({.name = "Arjun", .wallet = {.deposit = kDeposit}});
    CountRaces();
}

// The handler is tied to the host of the current run, so it has to be added again after a restart.
// The count itself is not reset and adds up over the runs.
void ChallengeTest::CountRaces() {
    Host().OnStartGameEvent.Add(&Host(), [this](int) { ++racesStarted; });
}

void ChallengeTest::AfterFrame() {
    PlatformTest::AfterFrame();
    rivalRoom.Poll();
}

void ChallengeTest::MakeGameLive() {
    server.SetLiveChallenges(true);
    ChangeSettings(Value::Object());
}

void ChallengeTest::ChangeSettings(const Value& changes) {
    server.ChangeSettings(changes);
    Restart();
    Settle();
    CountRaces();
}

ChallengeDetails ChallengeTest::Challenge(const std::string& id) {
    Host().GetChallengeDetails({id});
    Settle();
    // Looked up only after the request has settled. An id still unknown by then gives null, and
    // the test ends with the exception.
    const ChallengeDetails* challenge = SDK().ChallengeTemplates().GetChallengeStaticDetails(id);
    if (!challenge) throw std::invalid_argument("There is no challenge " + id);
    return *challenge;
}

std::string ChallengeTest::RivalSeeksMatch(const std::string& challengeId) {
    return server.Ask(rival, ServerMessageType::eMatchmakingforChallenge, Value::Object({{"id", challengeId}}))["rid"]
        .AsString();
}

ChallengeNotificationDetails ChallengeTest::FromRival(const std::string& challengeId, const std::string& room) {
    return {.mChallengeTemplateID = challengeId,
            .mChallengeRoomID = room,
            .mGameID = SDK().GameID(),
            .mSenderAccountID = rival,
            .mFromInGameNotif = true,
            .mChallengeType = Challenge(challengeId).ChallengeType()};
}

void ChallengeTest::RivalEntersRoom(const std::string& room, const std::string& listedChallenge) {
    rivalRoom.Connect(roomServer.Address(), Host().GameVersionForPhotonSyncGamePlay());
    ASSERT_TRUE(RunUntil([this] { return rivalRoom.IsInLobby(); }));
    rivalRoom.JoinOrCreateRoom(room, {.playerTtl = 70s,
                                      .emptyRoomTtl = 10s,
                                      .isVisible = !listedChallenge.empty(),
                                      .properties = Value::Object({{"chlgs_id", listedChallenge}}),
                                      .lobbyProperties = {"chlgs_id"}});
    ASSERT_TRUE(RunUntil([this] { return rivalRoom.IsInRoom(); }));
    rivalRoom.SetOwnProperties(Value::Object({{"pz_room", room}, {"account_id", rival}, {"name", kRivalName}}));
    Frame();
}

void ChallengeTest::RivalGetsReady() {
    // The key is the room's name followed by "ready", so room "r7" gives "r7ready". The rival must
    // already be in a room, because its current room is dereferenced.
    rivalRoom.SetOwnProperties(Value::Object({{rivalRoom.CurrentRoom()->name + "ready", true}}));
    Frame();
}

}  // namespace wb::test
