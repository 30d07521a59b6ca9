/*
 * Places straight chunks of known length one after another and checks the geometry built on them:
 * distances along the track, lane segments, nearest lanes, obstacle groups and the finish on a
 * seam. The chunk's JSON is generated from its length, and linking a chunk to the one before it
 * makes the distances run on. Expected values can therefore be worked out by hand from the
 * lengths.
 */
#include <fmt/format.h>

#include "game/race/Tags.h"
#include "game/shell/state/ControlSystem.h"
#include "tests/game/race/track/TrackTest.h"

namespace wb::game {
namespace {

// Lane numbers are indices into this list, so lane 2 is the middle one at x = 0. The lane names
// are made from these values and spelled out again in m_waypointsLanes below, so the two must
// change together.
constexpr float kLaneXs[] = {-4, -2, 0, 2, 4};

/// A straight chunk along z: five lanes two metres apart, waypoints at its start, its middle and its end, the spawn
/// trigger halfway, and the four obstacle groups.
std::string StraightChunk(float length) {
    std::string lanes;
    for (const float x : kLaneXs) {
        // Doubled braces come out as single ones in the JSON. The separator is empty for the first
        // lane, since a list can't start with a comma. A length of 100 puts A, B and C at z = 0,
        // 50 and 100.
        lanes += fmt::format(
            R"({}{{"name": "Lane{}", "children": [{{"name": "A", "position": [{}, 0, 0]}},
               {{"name": "B", "position": [{}, 0, {}]}}, {{"name": "C", "position": [{}, 0, {}]}}]}})",
            lanes.empty() ? "" : ",", x, x, x, length / 2, x, length);
    }
    return fmt::format(R"({{
        "components": [{{"type": "CChunk",
            "m_placementMarkers": ["Markers/Start", "Markers/End", "Markers/PostEnd"],
            "m_waypointsLanes": ["Lanes/Lane-4", "Lanes/Lane-2", "Lanes/Lane0", "Lanes/Lane2", "Lanes/Lane4"]}}],
        "children": [
            {{"name": "Triggers", "children": [{{"name": "ChunkSpawnTrigger", "position": [0, 0, {}]}}]}},
            {{"name": "Markers", "children": [{{"name": "Start"}}, {{"name": "End", "position": [0, 0, {}]}},
                {{"name": "PostEnd", "position": [0, 0, {}]}}]}},
            {{"name": "ObstaclesEasy"}}, {{"name": "ObstaclesMedium"}}, {{"name": "ObstaclesHard"}},
            {{"name": "ObstaclesBeginner"}},
            {{"name": "Lanes", "children": [{}]}}]}})",
                       length / 2, length, length - 1, lanes);
}

class ChunkGeometry : public TrackTest {
protected:
    /// Places a straight chunk of that length after `previous`, as the chunk manager places its chunks.
    static CChunk& Place(float length, CChunk* previous = nullptr) {
        const Template chunk = Template::Define(fmt::format("Tests/Straight{}", length), StraightChunk(length));
        const Vec3 position = previous ? previous->GetNextPlacement() : Vec3();
        const Quat rotation = previous ? previous->GetNextRotation() : Quat();
        CChunk& placed = *chunk.Instantiate(position, rotation).Get<CChunk>();
        // This is the only link made between the chunks. Lookups from the first chunk go forward
        // over it, and distanceTillThisChunk adds up the lengths before, so chunks must be placed
        // in track order.
        placed.SetAtfer(previous);
        return placed;
    }
};

TEST_F(ChunkGeometry, TrackDistancesRunOnAcrossChunks) {
    CChunk& first = Place(100);
    CChunk& second = Place(80, &first);
    CChunk& third = Place(120, &second);
    EXPECT_FLOAT_EQ(third.distanceTillThisChunk(), 180);

    // Distances count from the start of the track, not of the chunk asked: 200 - (100 + 80) = 20
    // along the third chunk. Its trigger stands at 180 + 60 = 240, so 200 is short of it and 270
    // is past it.
    const ChunkPoint point = first.GetChunkPointAtDistance(200, 2);
    EXPECT_EQ(point.chunk, &third);
    EXPECT_EQ(point.noOfChunksMoved, 2);
    EXPECT_NEAR(glm::distance(point.position, Vec3(0, 0, 200)), 0, 1e-3f) << "20 along the third chunk";
    EXPECT_FALSE(point.hasCrossedTrigger) << "the third chunk's trigger lies 60 along it";
    EXPECT_TRUE(first.GetChunkPointAtDistance(270, 2).hasCrossedTrigger);
    EXPECT_NEAR(third.GetDistanceToPoint(point.position, 2), 200, 1e-3f);

    // The three chunks end at 100 + 80 + 120 = 300, and that end point already belongs to a next
    // chunk, which isn't there.
    const ChunkPoint beyond = first.GetChunkPointAtDistance(300, 2);
    EXPECT_EQ(beyond.chunk, nullptr);
    EXPECT_EQ(beyond.position, Vec3());
}

TEST_F(ChunkGeometry, AWaypointBelongsToTheSegmentThatStartsThereAndTiesGoToTheLowerLane) {
    const CChunk& chunk = Place(100);
    // Waypoints at 0, 50 and 100 make segment 0 from 0 and segment 1 from 50. Positions before the
    // first waypoint or past the last give -1.
    const std::tuple<Vec3, int> segments[] = {{{0, 0, -1}, -1}, {{0, 0, 0}, 0}, {{0, 0, 50}, 1}, {{0, 0, 101}, -1}};
    for (const auto& [position, segment] : segments) EXPECT_EQ(chunk.GetLanePoint(position), segment) << position.z;
    EXPECT_EQ(chunk.GetDirectionAt({0, 0, 101}), Vec3());
    EXPECT_EQ(chunk.GetDistanceToPoint({0, 0, 101}, 2), 0);

    EXPECT_EQ(chunk.GetNearestLane({-1, 0, 60}), 1) << "as near to lane 1 as to lane 2";
    EXPECT_EQ(chunk.GetNearestLane({3.5f, 0, 60}), 4);
}

TEST_F(ChunkGeometry, ACategoryLetterSwitchesOnItsOwnObstacleGroupOnly) {
    CChunk& chunk = Place(100);
    const char* groups[] = {"ObstaclesEasy", "ObstaclesMedium", "ObstaclesHard", "ObstaclesBeginner"};
    // Joins the names of all groups that are switched on, so a match with a single name also
    // proves that the other three are off.
    const auto active = [&] {
        std::string names;
        for (const char* group : groups) names += chunk.Owner().Find(group)->IsActiveSelf() ? group : "";
        return names;
    };
    EXPECT_EQ(active(), "");
    for (const auto& [letter, group] : {std::pair{"E", "ObstaclesEasy"},
                                        {"M", "ObstaclesMedium"},
                                        {"H", "ObstaclesHard"},
                                        {"B", "ObstaclesBeginner"},
                                        {"X", ""},
                                        {"", ""}}) {
        chunk.ActivateOnChunkObstacleSet(letter);
        EXPECT_EQ(active(), group) << letter;
        // Each letter starts with the groups off, so that what is active afterwards is due to that
        // letter alone.
        chunk.DeactivateOnChunkObstacleSet();
        EXPECT_EQ(active(), "");
    }
}

// A finish exactly where one chunk ends is marked at the start of the next one, which has a point there; the chunk
// that ends there would put it at the world's origin and stop the track growing.
TEST_F(ChunkGeometry, AFinishOnASeamIsMarkedOnTheChunkThatStartsThere) {
    // Endless mode sets no finish, so the track laid here leaves none behind, and the flag found
    // below can only come from the two chunks placed by hand in check point mode.
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeEndless);
    LayTrack();
    ControlSystem::SharedInstance().SetMode(GameMode::kGameModeCheckPoint);
    const float target = ControlSystem::SharedInstance().GetCurrentCheckPointTargetDistance();
    // The chunk is exactly as long as the target distance, which puts the finish on its last
    // waypoint and on the first one of the chunk after it.
    CChunk& ending = Place(target, nullptr);
    CChunk& starting = Place(100, &ending);
    EXPECT_FALSE(ending.hasCheckPointEndMarker());
    ASSERT_TRUE(starting.hasCheckPointEndMarker());

    const Object* finish = Object::FindByTag(Tags::cFinishFlag);
    ASSERT_TRUE(finish);
    EXPECT_NEAR(glm::distance(finish->Parent()->Position(), Vec3(0, 0, target)), 0, 1e-2f) << "the gate";
}

}  // namespace
}  // namespace wb::game
