/*
 * Rides real races and photographs them at telling moments. RideInto waits for a place on the
 * course, while FilmFor lets a set time pass with drawn frames, which the tests use just before a
 * picture.
 */
#include "game/race/camera/CBoatFollow.h"
#include "game/race/track/CChunk.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class RaceShots : public test::RaceTest {
protected:
    void Shoot(std::string_view name) { RaceTest::Shoot("Race-" + std::string(name), ui::Theme::Game); }

    /// Rides on until the jet ski is that many metres into a chunk of that kind.
    void RideInto(eChunkType kind, float metres) {
        ASSERT_TRUE(RunUntil(
            [=] {
                // The chunk is fetched anew at each check, because it changes as the ride goes on.
                // The distance counts from the start of the course: for a chunk that begins at 400
                // with metres at 50, the ride must pass 450.
                CChunk& chunk = *Ski().GetCurrentChunk();
                const float distance = chunk.GetDistanceToPoint(Position(), chunk.GetMidWayPointLaneNumber());
                return chunk.m_chunkType == kind && distance > chunk.distanceTillThisChunk() + metres;
            },
            60));
    }

    /// Particles and the wake exist only in frames that are drawn.
    void FilmFor(double seconds) {
        // Draws one frame in three and discards the image. Time is rounded up to whole groups: at
        // 0.04 seconds a frame, 0.3 seconds become three groups, or 0.36 seconds.
        for (double time = 0; time < seconds; time += frameSeconds * 3) {
            Frames(3);
            GetWindow().Screenshot();
        }
    }
};

TEST_F(RaceShots, Course) {
    LoadRace();
    Spawn<test::SteeringBot>();
    FilmFor(1.6);
    Shoot("Start");
    RideInto(eChunkType::eChunkType_StPlainBridge1, 5);
    FilmFor(0.5);
    Shoot("Bridge");
    RideInto(eChunkType::eChunkType_LtPlain, 50);
    FilmFor(0.8);
    Shoot("Bend");
}

TEST_F(RaceShots, Stunts) {
    StartOnOpenWater();
    PlaceAhead("Ramp", 20);
    FilmFor(0.95);
    Shoot("Jump");
    // Lets the jump play out before the next stunt starts.
    RunFor(3);
    Key(input::Key::Space);
    FilmFor(1);
    Shoot("Nitro");
    RunFor(4);
    PlaceAhead("Barrel", 8);
    FilmFor(1.2);
    Shoot("Police");
    KeyDown(input::Key::Left);
    FilmFor(0.3);
    Shoot("Turn");
    KeyUp(input::Key::Left);
    Ski().Kill();
    FilmFor(0.8);
    Shoot("Crash");
}

TEST_F(RaceShots, Finish) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    KeyDown(input::Key::Up);
    ASSERT_TRUE(RunUntil(CBoatFollow::isInCheckpointCinematicCameraMode, 60));
    FilmFor(0.3);
    Shoot("Finish");
    FilmFor(2.5);
    Shoot("Celebration");
}

}  // namespace
}  // namespace wb::game
