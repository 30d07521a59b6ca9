#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/race/track/ChunkTypes.h"

namespace wb::game {

class CChunk;
class CPowerUp;
class CPropSet;
class CStructureSet;
class CTrackElementSet;

enum class ePlacementMarkerType {
    ePlacementMarkerStart,
    ePlacementMarkerEnd,
    ePlacementMarkerPostEnd,
    ePlacementMarkerPowerUp,
};

/// A point on the track. Without a chunk it is the empty point, which says that there is none.
struct ChunkPoint {
    explicit ChunkPoint(CChunk* inChunk = nullptr) : chunk(inChunk) {}

    Vec3 position;
    CChunk* chunk;
    int noOfChunksMoved = 0;         ///< past the chunk that was asked
    bool hasCrossedTrigger = false;  ///< it lies beyond its chunk's spawn trigger
};

/// One pooled piece of the canal. It answers where the track runs, and owns what is put on it for one pass.
/// Positions are in world space; a track distance counts metres along the middle lane from the start of the race.
class CChunk : public Component {
public:
    using Lane = std::vector<Handle<Object>>;

    static constexpr float kWaterSurfaceHeight = -0.95f;  ///< of the water collider's object, in the chunk

    /// Clears it for a new placement.
    void Init();

    /// Links it after `inPrevChunk`, if any, once it stands at its pose.
    void SetAtfer(CChunk* inPrevChunk, CPropSet* inPropSet = nullptr);

    /// Gives back its power-ups and its marker before it returns to its pool.
    void Reset();

    Object& go() const { return Owner(); }
    const std::string& chunkName() const { return Owner().Name(); }
    CChunk* nextChunk() const { return m_nextChunk; }
    CChunk* prevChunk() const { return m_prevChunk; }
    float chunkDistance() const { return m_chunkDistance; }
    float distanceTillThisChunk() const { return m_distanceTillThisChunk; }
    int chunkRunningIndex() const { return m_chunkRunningIndex; }
    Object* ChunkEnterTrigger() const { return m_chunkSpawnTrigger; }
    bool avoidHeliOnThis() const { return m_chunkType == eChunkType::eChunkType_LtCenterUp; }
    bool hasCheckPointEndMarker() const { return m_hasCheckPointEndMarker; }
    bool hasPassThroughedTrigger() const { return m_hasPassThroughedTrigger; }
    void SetHasPassThroughedTrigger(bool hasPassed) { m_hasPassThroughedTrigger = hasPassed; }

    // Markers: null when there is no such one.

    Vec3 GetNextPlacement() const;
    Quat GetNextRotation() const;
    Object* GetPlacementMarker(ePlacementMarkerType inPlacemnetMarkType) const;
    Object* GetPowerupMarker() const { return GetPlacementMarker(ePlacementMarkerType::ePlacementMarkerPowerUp); }
    Object* GetBridgeMarker(int inIndex) const;
    Object* GetStructureMarker(int inSide, int inLane, int inLanePoint) const;

    // Track queries. Lanes count from the left.

    int GetMidWayPointLaneNumber() const { return m_midWayPointsLaneNo; }

    /// Null for a lane that it does not have.
    const Lane* GetWayPoints(int laneIndex) const;

    /// The segment of the middle lane that holds the point; -1 before the first and past the last waypoint.
    int GetLanePoint(Vec3 inPos) const;

    /// That segment as a vector, not normalised; zero outside the chunk.
    Vec3 GetDirectionAt(Vec3 inPos) const;
    int GetNearestLane(Vec3 inPos) const;

    /// The point's track distance, measured along the lane `inWaypointIndex`; 0 outside the chunk.
    float GetDistanceToPoint(Vec3 inPos, int inWaypointIndex) const;

    /// The point of that lane at a track distance, on this chunk or one after it.
    ChunkPoint GetChunkPointAtDistance(float inDistance, int inWaypointIndex);

    // What it carries for one pass.

    CTrackElementSet* currentTrackElementSet() const { return m_currentTrackElementSet; }
    void SetCurrentTrackElementSet(CTrackElementSet* set);
    void AddTrackElemSet(CTrackElementSet& inTrackElemSet);
    void RemoveTrackElemSet();
    CStructureSet* structureSet() const { return m_structureSet.get(); }
    void SetStructureSet(std::shared_ptr<CStructureSet> set) { m_structureSet = std::move(set); }
    bool AddPowerUp(CPowerUp& inPowerUp);
    void AddCheckPointMarker(float inCheckPointDistance);

    /// Shows its own obstacle group for `m_currentObstacleCategory`.
    void LoadOnChunkObstacle();
    void ActivateOnChunkObstacleSet(std::string inMode);
    void DeactivateOnChunkObstacleSet();

    /// Puts the scene's lens flare above the chunk's end.
    void UpdateLensFlare();

    void Configure(Fields& field) override;

    eChunkType m_chunkType = eChunkType::eChunkType_Unknown;
    std::vector<Handle<Object>> m_placementMarkers;  ///< by ePlacementMarkerType
    std::vector<Handle<Object>> m_waypointsLanes;    ///< an odd number; the waypoints are the objects below each
    std::vector<Handle<Object>> m_structureLaneSides;
    std::vector<Handle<Object>> m_bridgeMarkers;
    Handle<Object> m_waterSurfaceColliderTransform;

    int m_chunkRunningIndex = 0;
    std::string m_currentObstacleCategory;

private:
    /// Stands across the track at a waypoint of the middle lane.
    struct LanePlane {
        Vec3 point;
        Vec3 normal;  // back along the track

        bool IsAheadOf(Vec3 position) const { return glm::dot(normal, position - point) > 0; }
    };

    void OnCreated() override;
    void CollectWaypoints();
    void CollectStructureLanes();
    void BuildLanePlanes();
    void Unlink();
    ChunkPoint PointOnLane(float distance, int laneIndex);

    Handle<CChunk> m_nextChunk;
    Handle<CChunk> m_prevChunk;
    float m_chunkDistance = 0;
    float m_distanceTillThisChunk = 0;
    int m_midWayPointsLaneNo = 0;
    bool m_hasPassThroughedTrigger = false;
    bool m_hasCheckPointEndMarker = false;
    Handle<Object> m_chunkSpawnTrigger;
    Handle<Object> m_lenseFlareTrans;
    std::vector<Lane> m_waypointsList;
    std::vector<LanePlane> m_lanePlanes;
    std::vector<std::vector<Lane>> m_structureLaneList;
    std::array<Handle<Object>, kObstacleCategories.size()> mObstacleGroups;

    Handle<CTrackElementSet> m_currentTrackElementSet;
    std::shared_ptr<CStructureSet> m_structureSet;
    std::vector<Handle<CPowerUp>> m_powerupList;
    Handle<Object> m_chunkPointMarker;
};

}  // namespace wb::game
