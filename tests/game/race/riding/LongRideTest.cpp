/*
 * Plays whole races in the loaded game and judges each ride from outside, by the ski's position,
 * speed and chunk and by whether the player is alive. A steering bot rides five kilometres from
 * several seeds, another ride gets no input at all, and a last one is run twice to compare the
 * outcomes.
 */
#include "engine/core/Time.h"
#include "game/race/track/CChunk.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class LongRide : public test::RaceTest {
protected:
    /// Metres to the side of the middle lane; 0 in the gap between two chunks' lanes.
    static float OffMiddle() {
        CChunk& chunk = *Ski().GetCurrentChunk();
        const int lane = chunk.GetMidWayPointLaneNumber();
        const float distance = chunk.GetDistanceToPoint(Position(), lane);
        const ChunkPoint middle = chunk.GetChunkPointAtDistance(distance, lane);
        // A position on none of the lane's segments gives distance 0, and a distance past the last
        // chunk gives a null chunk. Neither has a middle point to measure from.
        if (distance == 0 || !middle.chunk) return 0;
        return std::hypot(Position().x - middle.position.x, Position().z - middle.position.z);
    }
};

class BotRide : public LongRide, public testing::WithParamInterface<int> {
protected:
    BotRide() { options.seed = GetParam(); }
};

TEST_P(BotRide, CoversFiveKilometresThroughEveryKindOfChunk) {
    State().SetJetskiIndex(GetParam() % kJetSkiCount);
    LoadRace();
    Spawn<test::SteeringBot>();
    AwaitControl();

    std::set<eChunkType> kinds;
    while (State().GetSessionDistanceCovered() < 5000) {
        Frame();
        kinds.insert(Ski().GetCurrentChunk()->m_chunkType);
        const auto where = [] {
            return fmt::format("at {} m in {}", State().GetSessionDistanceCovered(),
                               Ski().GetCurrentChunk()->chunkName());
        };
        ASSERT_FALSE(Ski().IsPlayerDead()) << where();
        ASSERT_GT(Position().y, -2.95) << "sank " << where();
        ASSERT_GT(Speed(), 5) << "stuck " << where();
        ASSERT_LT(OffMiddle(), 15) << "left the canal " << where();
    }
    // The set holds a type once, however many frames are spent on it.
    EXPECT_EQ(kinds.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRide, testing::Values(1, 2, 3, 4));

TEST_F(LongRide, WithNoInputItEndsInACrash) {
    LoadRace();
    EXPECT_TRUE(RunUntil([] { return Ski().IsPlayerDead(); }, 240));
}

TEST_F(LongRide, TheSameSeedAndInputGiveTheSameRun) {
    const auto ride = [this] {
        LoadRace();
        Spawn<test::SteeringBot>();
        RunFor(30);
        const std::tuple outcome{Position().x, Position().z, State().GetSessionCoins(), State().GetCurrentHealth()};
        // The outcome is copied out first, because the restart ends the ride it was read from.
        Restart();
        return outcome;
    };
    EXPECT_EQ(ride(), ride());
}

}  // namespace
}  // namespace wb::game
