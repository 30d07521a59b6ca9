#pragma once

#include <optional>

#include "game/race/track/CChunk.h"
#include "game/race/track/CTrackElement.h"

namespace wb::game {

/// What the two kinds of boat that move by themselves have in common.
class MovingBoat : public CTrackElement {
public:
    /// Its element set calls this when it switches the boat on.
    virtual void ActivateMovement() = 0;

    /// One metre above the water's collider below it; 1 when there is none.
    float GetWaterLevel() const;

    void Configure(Fields& field) override;

    float m_speed;           ///< m/s
    float m_yShift = -3.5f;  ///< the hull's height on ordinary chunks

protected:
    explicit MovingBoat(float speed) : m_speed(speed) {}

    /// The point at the height of its hull.
    Vec3 Afloat(Vec3 point) const;
    void HoldHeight() { Owner().SetPosition(Afloat(Owner().Position())); }

    bool m_debug = false;  // it moves without an element set, to try a template out
    bool m_canMakeMove = false;
    eChunkType m_chunkType = eChunkType::eChunkType_Unknown;
};

/// Follows a lane of its chunk, with the track or against it, for a set distance.
class CTrackBoat : public MovingBoat {
public:
    CTrackBoat() : MovingBoat(10) {}

    void InitPlacement(CChunk* inChunk);
    void PlaceOnChunk(CChunk* inChunk);

    /// It sets off `m_delay` seconds later.
    void ActivateMovement() override;
    void MakeMove() { m_canMakeMove = true; }

    /// Also counts what it has moved since the last call.
    bool HasCoveredDistance();
    void NavigateTowardsWaypoint();

    void Configure(Fields& field) override;

    int m_laneType = 0;

    /// Shares of the chunk's length; it runs against the track when `m_from` is the greater.
    float m_from = 0;
    float m_to = 0;
    float m_delay = 0;
    bool m_isStaticBoat = false;

private:
    void OnCreated() override { RememberTemplate(); }
    void OnStart() override;
    void OnFrame() override;
    void RememberTemplate();
    void PlaceOnSegment(const CChunk::Lane& lane, int segment, float along);
    void AdvanceLanePoint();
    const CChunk::Lane* LanePoints() const;

    std::optional<float> m_speedBackup;
    Handle<CChunk> m_placedChunk;
    int m_currentLanepoint = 0;  // the waypoint that it heads for
    bool m_isInOppDirection = false;
    float m_fromDistance = 0;
    float m_toDistance = 0;
    float m_distanceToBeCovered = 0;
    float m_distanceTravelled = 0;
    Vec3 m_prevPos;
};

/// Crosses the canal towards the wall that it faces, but only while the rider is close.
class CCrossingBoat : public MovingBoat {
public:
    CCrossingBoat() : MovingBoat(1) {}

    void Init() override { RecordPose(); }
    void Reinit() override { RestorePose(); }
    void InitWithChunk(const CChunk& inChunk);
    void ActivateMovement() override;

    /// Takes the wall ahead as its target. Without one it stays where it is.
    void CheckDistanceToWall();
    void NavigateTowardsWall();

    void Configure(Fields& field) override;

    float m_stopDistanceOffset = 10;  ///< from the wall
    float m_minDistToStartMove = 10;  ///< from the rider

private:
    void OnCreated() override;
    void OnEnabled() override { CheckDistanceToWall(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override { Reinit(); }

    std::optional<Vec3> m_targetPoint;  // the last wall found ahead; none until one is found
};

}  // namespace wb::game
