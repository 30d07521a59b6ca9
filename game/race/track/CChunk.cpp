/*
 * Turns the marker and waypoint objects of one canal piece into lanes, and answers questions about
 * positions and distances from them. Creation collects the lanes and measures the chunk's length;
 * each placement then goes through Init, a world pose and SetAtfer, which links the chunk, sets
 * its start distance and builds a plane at each middle waypoint. GetLanePoint reads those planes,
 * and the direction, nearest lane and distance queries build on it, so they need SetAtfer first.
 * Reset cuts the links and gives back the power-ups and the marker, while the track element set
 * leaves through RemoveTrackElemSet.
 */
#include "game/race/track/CChunk.h"

#include <limits>

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "game/race/effects/LenseFlare.h"
#include "game/race/track/CChunkManager.h"
#include "game/race/track/CPowerUpsManager.h"
#include "game/race/track/CTrackElementSet.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kLensFlareHeight = 50.15f;
constexpr int kLensFlareLane = 2;

template <class T>
const T* ItemAt(const std::vector<T>& items, int index) {
    // The index is signed, so a -1 from a failed search or from an empty lane's size minus one
    // ends as null here.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

Object* ObjectAt(const std::vector<Handle<Object>>& objects, int index) {
    const Handle<Object>* object = ItemAt(objects, index);
    return object ? object->Get() : nullptr;
}

// Adds a parent before its children, depth first. The order of the objects in the hierarchy is
// thus the order of the waypoints along the lane.
void AppendDescendants(const Object& parent, CChunk::Lane& points) {
    for (Object* child : parent.Children()) {
        points.emplace_back(child);
        AppendDescendants(*child, points);
    }
}

// Needs a waypoint after `index`; callers keep it at or below the lane's size minus 2.
Vec3 Segment(const CChunk::Lane& lane, int index) {
    return lane[index + 1]->Position() - lane[index]->Position();
}

// Adds up the segments before `waypoint`: 0 gives 0, and the last index gives the whole lane.
float LengthUpTo(const CChunk::Lane& lane, int waypoint) {
    float length = 0;
    for (int i = 0; i < waypoint; ++i) length += glm::length(Segment(lane, i));
    return length;
}

}  // namespace

WB_REGISTER_COMPONENT(CChunk);

void CChunk::Configure(Fields& field) {
    field("m_chunkType", m_chunkType);
    field("m_placementMarkers", m_placementMarkers);
    field("m_waypointsLanes", m_waypointsLanes);
    field("m_structureLaneSides", m_structureLaneSides);
    field("m_bridgeMarkers", m_bridgeMarkers);
    field("m_waterSurfaceColliderTransform", m_waterSurfaceColliderTransform);
}

void CChunk::OnCreated() {
    m_chunkSpawnTrigger = Owner().Find("Triggers/ChunkSpawnTrigger");
    if (!m_chunkSpawnTrigger) log::Error("Could not find ChunkSpawnTrigger");
    if (Object* water = m_waterSurfaceColliderTransform) {
        water->SetLocalPosition({water->LocalPosition().x, kWaterSurfaceHeight, water->LocalPosition().z});
    }
    Init();
    CollectWaypoints();
    CollectStructureLanes();
    for (std::size_t i = 0; i < mObstacleGroups.size(); ++i) {
        // A chunk without a given group keeps null in that slot, and the methods that show and
        // hide groups skip it.
        mObstacleGroups[i] = Owner().Find(kObstacleCategories[i].group);
    }
    DeactivateOnChunkObstacleSet();
}

void CChunk::CollectWaypoints() {
    // An even number, zero included, has no middle lane. The chunk then keeps no waypoints and a
    // length of 0, and GetWayPoints gives null for each lane.
    if (m_waypointsLanes.size() % 2 == 0) {
        return log::Warning(
            "Total waypoint lanes no shoiuld always (2*n)+1 (odd) where n+1 is always the middle lane. currently it is "
            ": {}",
            m_waypointsLanes.size());
    }
    // With 5 lanes this is 5 / 2 = 2, which leaves two lanes on either side.
    m_midWayPointsLaneNo = static_cast<int>(m_waypointsLanes.size() / 2);
    for (const Object* lane : m_waypointsLanes) AppendDescendants(*lane, m_waypointsList.emplace_back());

    if (const Lane* flareLane = GetWayPoints(kLensFlareLane)) {
        m_lenseFlareTrans = ObjectAt(*flareLane, static_cast<int>(flareLane->size()) - 1);
    }
    const Lane& middle = m_waypointsList[m_midWayPointsLaneNo];
    // The length comes from the middle lane alone and does not change when the chunk is moved or
    // turned, so it is measured at creation and kept through Init and Reset.
    m_chunkDistance = LengthUpTo(middle, static_cast<int>(middle.size()) - 1);
}

void CChunk::CollectStructureLanes() {
    // Structure lanes are indexed by side, lane and point. With any other number of sides the list
    // stays empty and GetStructureMarker returns null.
    if (m_structureLaneSides.size() != 2) return;
    for (const Object* side : m_structureLaneSides) {
        std::vector<Lane>& lanes = m_structureLaneList.emplace_back();
        for (const Object* lane : side->Children()) AppendDescendants(*lane, lanes.emplace_back());
    }
}

void CChunk::Init() {
    Unlink();
    m_lanePlanes.clear();
}

void CChunk::Unlink() {
    m_hasCheckPointEndMarker = false;
    m_hasPassThroughedTrigger = false;
    m_nextChunk = nullptr;
    m_prevChunk = nullptr;
}

// The chunk must already stand at its pose, because the planes and the check point marker are
// taken from world positions. If the previous chunk starts at 300 and is 120 long, this one starts
// at 420; without a previous chunk it starts at 0.
void CChunk::SetAtfer(CChunk* inPrevChunk, CPropSet*) {
    m_distanceTillThisChunk = inPrevChunk ? inPrevChunk->m_distanceTillThisChunk + inPrevChunk->m_chunkDistance : 0;
    if (inPrevChunk) inPrevChunk->m_nextChunk = this;
    m_prevChunk = inPrevChunk;
    // Built before the marker is added, since AddCheckPointMarker finds its direction through
    // these planes.
    BuildLanePlanes();

    const ControlSystem& state = ControlSystem::SharedInstance();
    if (state.Mode() != GameMode::kGameModeCheckPoint) return;
    // A target that falls on a seam belongs to the chunk that starts there; this one has no point for it.
    const float target = state.GetCurrentCheckPointTargetDistance();
    if (m_distanceTillThisChunk <= target && target < m_distanceTillThisChunk + m_chunkDistance) {
        AddCheckPointMarker(target);
    }
}

void CChunk::BuildLanePlanes() {
    m_lanePlanes.clear();
    const Lane* middle = GetWayPoints(m_midWayPointsLaneNo);
    if (!middle || middle->size() < 2) return;
    const int lastSegment = static_cast<int>(middle->size()) - 2;
    for (int i = 0; i < std::ssize(*middle); ++i) {
        // The last waypoint has no segment of its own and takes the one before it: with 4
        // waypoints, index 3 uses segment 2. Flattening the direction keeps the planes upright on
        // a slope, so height does not affect which segment holds a point.
        const Vec3 ahead = ProjectOnPlane(Segment(*middle, std::min(i, lastSegment)), kUp);
        m_lanePlanes.push_back({(*middle)[i]->Position(), -Normalized(ahead)});
    }
}

void CChunk::Reset() {
    // Done before Unlink, which clears m_nextChunk. Otherwise the next chunk would keep pointing
    // back at a chunk that has gone to the pool.
    if (m_nextChunk) m_nextChunk->m_prevChunk = nullptr;
    Unlink();
    for (CPowerUp* powerUp : m_powerupList) {
        powerUp->Reset();
        ObjectPoolManager::DestroyPooled(&powerUp->Owner());
    }
    m_powerupList.clear();
    ObjectPoolManager::DestroyPooled(std::exchange(m_chunkPointMarker, nullptr));
    DeactivateOnChunkObstacleSet();
}

Object* CChunk::GetPlacementMarker(ePlacementMarkerType inPlacemnetMarkType) const {
    return ObjectAt(m_placementMarkers, static_cast<int>(inPlacemnetMarkType));
}

// Needs the end marker to be set; the result becomes the next chunk's position.
Vec3 CChunk::GetNextPlacement() const {
    return GetPlacementMarker(ePlacementMarkerType::ePlacementMarkerEnd)->Position();
}

Quat CChunk::GetNextRotation() const {
    // Taken in the chunk's own space: far from the origin, two world positions are too coarse to give a true direction.
    const Object& end = *GetPlacementMarker(ePlacementMarkerType::ePlacementMarkerEnd);
    const Object& postEnd = *GetPlacementMarker(ePlacementMarkerType::ePlacementMarkerPostEnd);
    // Local positions can be compared only under one parent; with two different parents the world
    // positions have to do.
    if (end.Parent() != postEnd.Parent()) return LookRotation(end.Position() - postEnd.Position());
    return LookRotation(end.Parent()->DirectionToWorld(end.LocalPosition() - postEnd.LocalPosition()));
}

Object* CChunk::GetBridgeMarker(int inIndex) const {
    return ObjectAt(m_bridgeMarkers, inIndex);
}

Object* CChunk::GetStructureMarker(int inSide, int inLane, int inLanePoint) const {
    const std::vector<Lane>* side = ItemAt(m_structureLaneList, inSide);
    const Lane* lane = side ? ItemAt(*side, inLane) : nullptr;
    return lane ? ObjectAt(*lane, inLanePoint) : nullptr;
}

const CChunk::Lane* CChunk::GetWayPoints(int laneIndex) const {
    return ItemAt(m_waypointsList, laneIndex);
}

// Looks for the first plane that has the point on the other side than plane 0 has. With waypoints
// at 0, 10, 20 and 30 metres, a point at 15 has passed planes 0 and 1 but not plane 2, so the
// result is 1. At -5 or 35 no plane differs and the result is -1. A point exactly on a plane
// counts as past it, so 10 belongs to segment 1.
int CChunk::GetLanePoint(Vec3 inPos) const {
    if (m_lanePlanes.size() < 2) return 0;
    const bool side = m_lanePlanes.front().IsAheadOf(inPos);
    for (int i = 1; i < std::ssize(m_lanePlanes); ++i) {
        if (m_lanePlanes[i].IsAheadOf(inPos) != side) return i - 1;
    }
    return -1;
}

Vec3 CChunk::GetDirectionAt(Vec3 inPos) const {
    const int segment = GetLanePoint(inPos);
    const Lane* middle = GetWayPoints(m_midWayPointsLaneNo);
    return segment < 0 || !middle ? Vec3{} : Segment(*middle, segment);
}

int CChunk::GetNearestLane(Vec3 inPos) const {
    // Outside the chunk the first waypoints are compared. The index comes from the middle lane and
    // is used on each lane, so the lanes need matching waypoints. On a tie the lower lane number
    // wins.
    const int waypoint = std::max(GetLanePoint(inPos), 0);
    int nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (int lane = 0; lane < std::ssize(m_waypointsList); ++lane) {
        const float distance = glm::distance(inPos, m_waypointsList[lane][waypoint]->Position());
        if (distance >= least) continue;
        least = distance;
        nearest = lane;
    }
    return nearest;
}

float CChunk::GetDistanceToPoint(Vec3 inPos, int inWaypointIndex) const {
    const int segment = GetLanePoint(inPos);
    const Lane* lane = GetWayPoints(inWaypointIndex);
    if (segment < 0 || !lane) return 0;
    // Only the part along the segment counts, so a sideways offset adds nothing. With a chunk
    // start of 420, 20 metres of earlier segments and a point 5 metres past the waypoint, the
    // result is 445.
    const float along = glm::dot((*lane)[segment]->Position() - inPos, Normalized(Segment(*lane, segment)));
    return m_distanceTillThisChunk + LengthUpTo(*lane, segment) + std::abs(along);
}

// Searches forward only: a distance before this chunk gives the empty point. Between chunks that
// start at 0 and 100, asking the first for 150 moves on once and sets noOfChunksMoved to 1.
ChunkPoint CChunk::GetChunkPointAtDistance(float inDistance, int inWaypointIndex) {
    int moved = 0;
    for (CChunk* chunk = this; chunk; chunk = chunk->m_nextChunk, ++moved) {
        if (inDistance >= chunk->m_distanceTillThisChunk + chunk->m_chunkDistance) continue;
        ChunkPoint point = chunk->PointOnLane(inDistance, inWaypointIndex);
        if (point.chunk) point.noOfChunksMoved = moved;
        return point;
    }
    return ChunkPoint();
}

// Walks the segments until one ends beyond `distance`. In a chunk that starts at 100 with segments
// of 10 metres, 113 passes the first, which ends at 110, and lands 3 metres into the second.
// Lengths are those of the given lane, so on a lane shorter than the middle one the last metres of
// the chunk give the empty point.
ChunkPoint CChunk::PointOnLane(float distance, int laneIndex) {
    const Lane* lane = GetWayPoints(laneIndex);
    float start = m_distanceTillThisChunk;
    for (int i = 0; lane && start <= distance && i + 1 < std::ssize(*lane); ++i) {
        const Vec3 segment = Segment(*lane, i);
        const float end = start + glm::length(segment);
        if (distance < end) {
            ChunkPoint point(this);
            point.position = (*lane)[i]->Position() + Normalized(segment) * (distance - start);
            const Vec3 first = lane->front()->Position();
            // Compares straight-line distances from the lane's first waypoint, not lengths along
            // the lane. Without a trigger this stays false.
            point.hasCrossedTrigger = m_chunkSpawnTrigger && glm::distance(first, m_chunkSpawnTrigger->Position()) <
                                                                 glm::distance(first, point.position);
            return point;
        }
        start = end;
    }
    return ChunkPoint();
}

void CChunk::SetCurrentTrackElementSet(CTrackElementSet* set) {
    m_currentTrackElementSet = set;
}

void CChunk::AddTrackElemSet(CTrackElementSet& inTrackElemSet) {
    inTrackElemSet.Reset();
    m_currentTrackElementSet = inTrackElemSet;
}

void CChunk::RemoveTrackElemSet() {
    // Cleared before the set goes back to its pool, so a second call finds nothing to return.
    CTrackElementSet* set = std::exchange(m_currentTrackElementSet, nullptr);
    if (!set) return;
    set->Reset();
    ObjectPoolManager::DestroyPooled(&set->Owner());
}

bool CChunk::AddPowerUp(CPowerUp& inPowerUp) {
    m_powerupList.emplace_back(inPowerUp);
    return true;
}

void CChunk::AddCheckPointMarker(float inCheckPointDistance) {
    const Vec3 position = GetChunkPointAtDistance(inCheckPointDistance, m_midWayPointsLaneNo).position;
    // The marker comes from the manager's pool and stays with this chunk until Reset gives it
    // back.
    m_chunkPointMarker = CChunkManager::SharedInstance()->GetChunkPointEndMarker();
    m_chunkPointMarker->SetPose(position, LookRotation(Normalized(GetDirectionAt(position))));
    m_hasCheckPointEndMarker = true;
}

// Shows groups but hides none. It relies on DeactivateOnChunkObstacleSet, which runs at creation
// and in Reset, to start from a chunk with no group showing.
void CChunk::LoadOnChunkObstacle() {
    for (std::size_t i = 0; i < mObstacleGroups.size(); ++i) {
        if (mObstacleGroups[i] && kObstacleCategories[i].letter == m_currentObstacleCategory) {
            mObstacleGroups[i]->SetActive(true);
        }
    }
}

void CChunk::ActivateOnChunkObstacleSet(std::string inMode) {
    m_currentObstacleCategory = std::move(inMode);
    LoadOnChunkObstacle();
}

void CChunk::DeactivateOnChunkObstacleSet() {
    for (Object* group : mObstacleGroups) {
        if (group) group->SetActive(false);
    }
}

void CChunk::UpdateLensFlare() {
    Object* flare = LenseFlare::GetLenseFlare();
    // m_lenseFlareTrans is the last waypoint of lane 2, so a chunk with fewer than three lanes
    // leaves the flare where it is.
    if (!flare || !m_lenseFlareTrans) return;
    const Vec3 below = m_lenseFlareTrans->Position();
    flare->SetPosition({below.x, kLensFlareHeight, below.z});
    flare->SetForward(GetDirectionAt(GetNextPlacement()));
}

}  // namespace wb::game
