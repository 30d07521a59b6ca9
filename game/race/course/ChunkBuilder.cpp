// Turns a chunk's plan into what `CChunk` and the jet ski need: lanes, markers, triggers, colliders and obstacle
// groups.

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/race/Tags.h"
#include "game/race/course/Furnisher.h"
#include "game/race/obstacles/Obstacles.h"
#include "game/race/track/CChunk.h"

namespace wb::game {
namespace {

// Metres along the centre line.
constexpr float kWaypointSpacing = 10;
constexpr float kColliderSpacing = 5;
constexpr float kStructureSpacing = 50;
constexpr float kEnterTriggerAt = 2;   // the bow meets it as the jet ski's middle crosses the seam
constexpr float kShelterMargin = 8;    // from both ends
constexpr float kSpawnTriggerAt = 70;  // far enough for the chunk behind to vanish unseen
constexpr float kPowerUpAt = 160;      // between two rows of obstacles
constexpr float kPostEndLead = 10;

constexpr float kWallFoot = -6;
constexpr float kWallTop = 20;  // above any jump, and above a crossing boat's ray
constexpr float kBedOverhang = 3;
constexpr float kStructureSetback = 6;
// With the canal at its full 30 m, a gate reaches 2 m into each bank (34 m), so the ski can't pass
// beside it.
const Vec3 kGateSize{2 * Course::kHalfWidth + 4, 50, 1};

// All the work happens in one pass of OnBuild: the plan is looked up by name, wrapped in a Course
// that turns distances along the canal into points, and each Add method then hangs its own
// children under the owner. What the race looks up later is also recorded in the CChunk.
class ChunkBuilder : public Component {
public:
    void Configure(Fields& field) override { field("plan", mName); }

private:
    void OnBuild() override {
        const ChunkPlan& plan = TrackPlans::Shipped().chunks.at(mName);
        // Keeps a reference to the plan rather than a copy. The plan belongs to the shipped track
        // plans, and the course itself is needed no longer than this method.
        const Course course(plan);
        CChunk& chunk = Owner().GetOrAdd<CChunk>();
        // The place of the name in kChunkNames becomes the enum value, so that list and eChunkType
        // must stay in the same order.
        chunk.m_chunkType = static_cast<eChunkType>(std::ranges::find(kChunkNames, mName) - kChunkNames.begin());
        AddLanes(course, chunk);
        AddPlacementMarkers(course, plan, chunk);
        AddStructureMarkers(course, plan, chunk);
        AddTriggers(course, plan);
        AddWater(course, chunk);
        AddWall(course, "LeftWall", -1);
        AddWall(course, "RightWall", 1);
        AddObstacleGroups(course, plan);
    }

    static Object& AddMarker(std::string name, Object& parent, Vec3 position, float yaw = 0) {
        Object& marker = Object::Create(std::move(name), &parent);
        marker.SetLocalPosition(position);
        marker.SetLocalEuler({0, yaw, 0});
        return marker;
    }

    // Lanes are added from left to right, so the index in m_waypointsLanes is the lane number that
    // LanePoint takes. At full width lane 0 runs 10 m left of the centre line, lane 2 on it and
    // lane 4 10 m right of it.
    void AddLanes(const Course& course, CChunk& chunk) {
        Object& lanes = Object::Create("Lanes", &Owner());
        for (int index = 0; index < Course::kLaneCount; ++index) {
            Object& lane = *chunk.m_waypointsLanes.emplace_back(Object::Create("Lane", &lanes));
            for (const float at : course.Stations(kWaypointSpacing)) {
                AddMarker("Waypoint", lane, course.LanePoint(at, static_cast<float>(index), Course::kRideHeight));
            }
        }
    }

    // The end marker is the next chunk's origin, which lies beside its centre line as this one's does.
    void AddPlacementMarkers(const Course& course, const ChunkPlan& plan, CChunk& chunk) {
        Object& markers = Object::Create("Markers", &Owner());
        // The course starts at x = -21 and faces -z, so its right is -x. Going -21 m to the right
        // therefore leads from the start of the centre line back to x = 0, the chunk's origin, and
        // the same offset at the far end gives the origin of the next chunk.
        const float origin = Course::kStart.x;
        // PostEnd lies beyond the length, where the course goes straight on in its last direction.
        // Start needs no course point, as it is the origin itself.
        chunk.m_placementMarkers = {
            AddMarker("Start", markers, {}),
            AddMarker("End", markers, course.Point(course.Length(), origin, 0)),
            AddMarker("PostEnd", markers, course.Point(course.Length() + kPostEndLead, origin, 0)),
            AddMarker("PowerUp", markers, course.LanePoint(kPowerUpAt, plan.powerUpLane, Course::kRideHeight),
                      course.Yaw(kPowerUpAt)),
        };
    }

    void AddStructureMarkers(const Course& course, const ChunkPlan& plan, CChunk& chunk) {
        Object& markers = Object::Create("Structures", &Owner());
        for (const float side : {-1.0f, 1.0f}) {
            Object& bank = *chunk.m_structureLaneSides.emplace_back(Object::Create("Side", &markers));
            Object& lane = Object::Create("Lane", &bank);
            for (const float at : course.Stations(kStructureSpacing)) {
                // Measured from the full half width, 15 + 6 = 21 m from the centre line, so the
                // plots keep their distance where the canal narrows.
                const Vec3 plot = course.Point(at, side * (Course::kHalfWidth + kStructureSetback), Course::kQuayTop);
                // Turns the plot to face the water: a quarter turn to the left of the track's
                // direction on the right bank, to the right on the left bank.
                AddMarker("Plot", lane, plot, course.Yaw(at) - 90 * side);
            }
        }
        for (const Landmark& landmark : plan.landmarks) {
            // Landmarks that stand on a bank get no bridge marker.
            if (!landmark.SpansCanal()) continue;
            const Vec3 middle = course.Point(landmark.at, 0, Course::kWaterLine);
            chunk.m_bridgeMarkers.emplace_back(AddMarker("Bridge", markers, middle, course.Yaw(landmark.at)));
        }
    }

    void AddTriggers(const Course& course, const ChunkPlan& plan) {
        Object& triggers = Object::Create("Triggers", &Owner());
        // The tag doubles as the object's name. The gate takes the yaw of the course, so it stands
        // square across the canal in a bend as well.
        const auto addGate = [&](const char* tag, float at) {
            Object& gate = AddMarker(tag, triggers, course.Point(at, 0, Course::kRideHeight), course.Yaw(at));
            gate.SetTag(tag);
            gate.Add<physics::BoxCollider>(kGateSize).SetTrigger(true);
        };
        addGate(Tags::cChunkEnterTrigger, kEnterTriggerAt);
        addGate(Tags::cChunkSpawnTrigger, kSpawnTriggerAt);
        // In a sheltered chunk of 200 m the shelter begins at 8 m and ends at 192 m. An open chunk
        // gets just the exit gate, at 8 m.
        if (plan.sheltered) addGate(Tags::cHeliAvoidEnterTrigger, kShelterMargin);
        // On open chunks too: a respawn or a restart may have skipped the exit of the shelter before.
        addGate(Tags::cHeliAvoidExitTrigger, plan.sheltered ? course.Length() - kShelterMargin : kShelterMargin);
    }

    template <class Edge, class OtherEdge>
    Object& AddSheet(const Course& course, std::string name, Edge edgeAt, OtherEdge otherEdgeAt) {
        // Both edges are sampled at the same stations, so they have equally many points and those
        // with the same index lie across from each other. The stations include 0 and the full
        // length, which brings the sheet right up to both seams.
        std::vector<Vec3> edge, otherEdge;
        for (const float at : course.Stations(kColliderSpacing)) {
            edge.push_back(edgeAt(at));
            otherEdge.push_back(otherEdgeAt(at));
        }
        Object& sheet = Object::Create(std::move(name), &Owner());
        sheet.SetLayer(Tags::cChunksLayer);
        // Without friction the sheet does not slow what slides along it.
        sheet.Add<physics::SheetCollider>(std::move(edge), std::move(otherEdge)).SetFriction(0);
        return sheet;
    }

    void AddWater(const Course& course, CChunk& chunk) {
        const auto side = [&](float right) {
            // `right` is captured by value because it is a parameter of the outer lambda and is
            // gone once that returns. The course can be held by reference, since AddSheet uses the
            // function before AddWater ends.
            return [&, right](float at) { return course.Point(at, right, Course::kBed - CChunk::kWaterSurfaceHeight); };
        };
        // Uses the full half width even in the narrows: 15 + 3 = 18 m to each side, so the sheet
        // runs on under both walls and leaves no open strip along their feet.
        constexpr float kReach = Course::kHalfWidth + kBedOverhang;
        chunk.m_waterSurfaceColliderTransform = AddSheet(course, "Water", side(-kReach), side(kReach));
    }

    void AddWall(const Course& course, std::string name, float side) {
        const auto level = [&](float height) {
            // BankPoint follows the narrows, so the collider stays on the quay's visible edge
            // there. Foot and top differ just in height, which makes the sheet upright.
            return [&, height](float at) { return course.BankPoint(at, side, height); };
        };
        Object& wall = AddSheet(course, std::move(name), level(kWallFoot), level(kWallTop));
        wall.SetTag(Tags::cWall);
        wall.Add<CanalWall>();
    }

    void AddObstacleGroups(const Course& course, const ChunkPlan& plan) {
        // One furnisher serves all the groups and draws its chances in turn. Seeding it with the
        // plan's name makes copies of a chunk look alike; changing the order of categories or rows
        // changes the later draws.
        Furnisher furnisher(course, mName);
        for (const ObstacleCategory& category : kObstacleCategories) {
            Object& group = Object::Create(std::string(category.group), &Owner());
            // The groups start switched off, so a new chunk shows none of its obstacles until one
            // is activated.
            group.SetActive(false);
            for (const Row& row : plan.obstacles.at(std::string(category.letter))) furnisher.AddRow(row, group);
        }
    }

    std::string mName;
};

}  // namespace

// The chunk templates name this component as "ChunkBuilder" in their text, so a new class name has
// to be changed there too.
WB_REGISTER_COMPONENT(ChunkBuilder);

}  // namespace wb::game
