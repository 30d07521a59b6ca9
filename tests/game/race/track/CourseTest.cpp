// The authored track: its shape and what stands on it.

#include <bitset>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/course/Course.h"
#include "game/race/track/TrackConfigs.h"
#include "tests/game/race/track/TrackTest.h"

namespace wb::game {
namespace {

using ShippedTrack = TrackTest;
using Lanes = std::bitset<Course::kLaneCount>;

TEST_F(ShippedTrack, ChunksJoinWithWaterBelowAndWallsBeside) {
    CChunkManager& track = LayTrack();
    const auto canal = physics::MaskOf(Tags::cChunksLayer);
    // Taken after the track is laid, so the check at the end fails if fifty moves leave additional
    // objects at the top of the scene.
    const std::size_t objectCount = Object::TopLevel().size();
    std::set<eChunkType> types;
    for (int count = 0; count < 50; ++count) {
        CChunk& chunk = Advance(track);
        SCOPED_TRACE(chunk.chunkName());
        types.insert(chunk.m_chunkType);
        ASSERT_TRUE(chunk.currentTrackElementSet());
        EXPECT_GT(chunk.Owner().Forward().z, 0.3f) << "a track that always heads one way never crosses itself";
        for (int lane = 0; lane < Course::kLaneCount; ++lane) {
            // In each lane the last way point must meet the first one of the next chunk, which
            // leaves no gap at the seam.
            const Vec3 end = chunk.GetWayPoints(lane)->back()->Position();
            EXPECT_LT(glm::distance(end, chunk.nextChunk()->GetWayPoints(lane)->front()->Position()), 0.01f);
        }
        for (float along = 0.5f; along < chunk.chunkDistance(); along += 7) {
            const float distance = chunk.distanceTillThisChunk() + along;
            const Vec3 point = chunk.GetChunkPointAtDistance(distance, 2).position;
            // Distance to point and point to distance must undo each other, here along lane 2 with
            // 0.05 m of slack.
            EXPECT_NEAR(chunk.GetDistanceToPoint(point, 2), distance, 0.05f);
            EXPECT_NEAR(physics::CastRay(point, -kUp, 5, canal).value().point.y, Course::kBed, 0.01f);
            // Up crossed with the heading gives the right-hand side: for a heading along -z it is
            // -x. Lanes lie 5 m apart, so a point 10 m to the right of lane 2 is in lane 4.
            const Vec3 right = Normalized(glm::cross(kUp, chunk.GetDirectionAt(point)));
            EXPECT_EQ(chunk.GetNearestLane(point + right * 10.0f), 4);
            for (const Vec3& side : {right, -right}) {
                EXPECT_EQ(physics::CastRay(point, side, 15.5f, canal).value().collider->Owner().Tag(), Tags::cWall);
            }
        }
    }
    EXPECT_EQ(types.size(), kChunkNames.size());
    EXPECT_EQ(Object::TopLevel().size(), objectCount) << "the pools were large enough";
}

/// The lanes that are blocked at each distance. A boat blocks its lane wherever it may be.
std::map<float, Lanes> Blockades(const Layout& layout, const std::vector<Row>& ownRows) {
    std::map<float, Lanes> blocked;
    for (const std::vector<Row>& rows : {layout.rows, ownRows}) {
        for (const Row& row : rows) {
            for (int lane = 0; lane < Course::kLaneCount; ++lane) {
                // Two characters stand before the lanes, so lane 0 reads character 2. A row with
                // nothing but '.' and '^' in its lanes makes no entry in the map.
                if (const char piece = row.pieces.at(lane + 2); piece != '.' && piece != '^') blocked[row.at].set(lane);
            }
        }
    }
    for (const BoatRun& boat : layout.boats) {
        // A boat without an end stands still and blocks one lane beside the middle, at its own
        // distance.
        if (!boat.to) blocked[boat.from].set(boat.lane < Course::kMiddleLane ? 1 : 3);
        for (auto& [at, lanes] : blocked) {
            // The product is zero or negative just when the distance lies within the run,
            // whichever way it goes: from 100 to 40, a row at 60 gives -40 * 20.
            if (boat.to && (at - boat.from) * (at - *boat.to) <= 0) lanes.set(static_cast<int>(boat.lane));
        }
    }
    return blocked;
}

TEST_F(ShippedTrack, FromEveryFreeLaneTheNextRowCanBePassed) {
    constexpr float kLaneChange = 45;
    const TrackPlans& plans = TrackPlans::Shipped();
    for (const std::string_view name : kChunkNames) {
        for (const auto& [category, ownRows] : plans.chunks.at(std::string(name)).obstacles) {
            // Taken by reference because the failure message works out the layout's index from its
            // address.
            for (const Layout& written : plans.layouts.at(category)) {
                for (const Layout& layout : {written, written.Mirrored()}) {
                    Lanes free = Lanes().set();
                    float lastRow = -15;  // of the chunk before
                    for (const auto& [at, blocked] : Blockades(layout, ownRows)) {
                        const Lanes open = ~blocked;
                        // With 45 m to spare a rider may shift by one lane: if lane 2 alone is
                        // open, lanes 1 to 3 can reach it. At 44 m just lane 2 can. The first row
                        // counts as far enough from 30 m on.
                        const Lanes withinReach = at - lastRow >= kLaneChange ? open | open << 1 | open >> 1 : open;
                        EXPECT_EQ(free & ~withinReach, Lanes())
                            << name << ' ' << category << " layout " << &written - plans.layouts.at(category).data()
                            << " at " << at;
                        // Every open lane starts the next step, whether or not it was reached, so
                        // the check is made for a rider in any of them.
                        free = open;
                        lastRow = at;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace wb::game
