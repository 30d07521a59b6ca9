#include "engine/storage/Preferences.h"
#include "tests/support/challenges/ChallengeTest.h"

namespace wb::test {
namespace {

using namespace platform;
using ServerMessageType::eSynchronousMatch;
using UserinterfaceType::eChallengeMatchUI, UserinterfaceType::eChallengeResultUI, UserinterfaceType::ePlazoroIntro;
namespace prefs = storage::prefs;

/// The main menu that the host lays under a race's result, and the live races that follow it.
class HandOver : public ChallengeTest {
protected:
    void SetUp() override {
        server.ChangeSettings(json::Value::Object({{"bot_chlng_count", 0}}));
        frameSeconds = 0.05;
        ChallengeTest::SetUp();
        MakeGameLive();
    }

    /// The rival waits in that room, both get ready and the player's race begins.
    void RaceInRoom(const std::string& room) {
        const int before = racesStarted;
        RivalEntersRoom(room, "duel-5");
        ASSERT_TRUE(RunUntil([this] { return IsReady(); }));
        server.Ask(rival, eSynchronousMatch, LastBody(eSynchronousMatch));
        RivalGetsReady();
        ASSERT_TRUE(RunUntil([&] { return racesStarted > before; }));
    }

    bool IsReady() {
        const rooms::Room* room = rivalRoom.CurrentRoom();
        return std::ranges::any_of(room->players, [&](const rooms::Player& player) {
            return !player.isLocal && player.properties[room->name + "ready"].AsBool();
        });
    }
};

TEST_F(HandOver, APopUpLeftUnderTheResultNeverShowsOverTheNextRace) {
    prefs::Remove("pz_battlezone");
    Show(eChallengeMatchUI, Challenge("duel-5"));
    RaceInRoom("L1");
    rivalRoom.Disconnect();
    Host().SubmitScore({.inScore = 300, .inTimeTaken = 61});
    ASSERT_TRUE(RunUntil([] { return Top() == eChallengeResultUI; }));
    RunFor(3.5);
    // The main menu beneath the result has offered the introduction there.
    ASSERT_NE(Stack().Find(ePlazoroIntro), nullptr);

    // As the result's new-match button does.
    Host().DisplayUI(UserinterfaceType::eEntryConfirmationChallengeUI, Challenge("duel-5"));
    Rest();
    Tap("EntryConfirmationChallengeUI/pay");
    Rest();
    ASSERT_EQ(Top(), eChallengeMatchUI);
    RaceInRoom("L2");
    EXPECT_FALSE(Host().IsSDKUIVisible());
    for (int frame = 0; frame < 3; ++frame, Frame()) {
        EXPECT_FALSE(IsShown("PlazoroIntroUI")) << frame;
        EXPECT_FALSE(IsShown("MainMenu")) << frame;
    }
}

}  // namespace
}  // namespace wb::test
