/*
 * Moves boats by setting their pose frame by frame. A track boat has to be placed first:
 * InitPlacement turns the shares m_from and m_to into metres, finds the matching segment and
 * withdraws the leave to move, which ActivateMovement gives back after the delay. It then runs
 * from waypoint to waypoint, across chunk borders, until its metres are used up. A crossing boat
 * looks for a wall when it is enabled and heads straight for it while the rider is near. Both
 * kinds get their height from Afloat, so it depends on the chunk type that was stored at
 * placement.
 */
#include "game/race/track/MovingBoats.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/race/Tags.h"
#include "game/race/jetski/JetSki.h"

namespace wb::game {
namespace {

constexpr physics::LayerMask kCanal = physics::MaskOf(Tags::cChunksLayer);
constexpr float kRayLength = 100;
constexpr float kWaterRayHeight = 10;
constexpr float kWallRayHeight = 15;

constexpr float kWaypointReach = 4;    // m from a waypoint at which a boat heads for the next
constexpr float kTurningDistance = 5;  // m over which it comes about

/// A note on a template of the values that a lane boat would take.
class CBoatInfo : public Component {
public:
    void Configure(Fields& field) override {
        field("m_laneType", m_laneType);
        field("m_speed", m_speed);
        field("m_from", m_from);
        field("m_to", m_to);
        field("m_delay", m_delay);
    }

private:
    int m_laneType = 0;
    float m_speed = 10;
    float m_from = 0;
    float m_to = 0;
    float m_delay = 0;
};

}  // namespace

WB_REGISTER_COMPONENT(CBoatInfo);
WB_REGISTER_COMPONENT(CCrossingBoat);
WB_REGISTER_COMPONENT(CTrackBoat);

void MovingBoat::Configure(Fields& field) {
    CTrackElement::Configure(field);
    field("m_speed", m_speed);
    field("m_yShift", m_yShift);
    field("m_debug", m_debug);
}

// The ray starts 10 m above the boat, so it also finds water that lies over the boat's origin, and
// it reaches 90 m below it. Water at -2 gives -1.
float MovingBoat::GetWaterLevel() const {
    const auto hit = physics::CastRay(Owner().Position() + kUp * kWaterRayHeight, -kUp, kRayLength, kCanal);
    return (hit ? hit->point.y : 0) + 1;
}

// Keeps x and z and replaces only the height. The ray is spent on just one chunk type; elsewhere
// m_yShift is the height itself, not an offset to the point's own y.
Vec3 MovingBoat::Afloat(Vec3 point) const {
    return {point.x, m_chunkType == eChunkType::eChunkType_LtCenterUp ? GetWaterLevel() : m_yShift, point.z};
}

void CTrackBoat::Configure(Fields& field) {
    MovingBoat::Configure(field);
    field("m_laneType", m_laneType);
    field("m_from", m_from);
    field("m_to", m_to);
    field("m_delay", m_delay);
    field("m_isStaticBoat", m_isStaticBoat);
    field("m_placedChunk", m_placedChunk);
}

// A boat that is off in its template is placed before it is created, so whichever comes first does this.
void CTrackBoat::RememberTemplate() {
    // The filled backup marks the work as done. A second pass would take a speed changed since
    // then for the template's, and InitPlacement restores from this value.
    if (m_speedBackup) return;
    m_speedBackup = m_speed;
    Init();
}

void CTrackBoat::OnStart() {
    if (!m_debug) return;
    // InitPlacement empties m_placedChunk and m_debug, but the chunk has been handed over as a
    // pointer of its own by then, so it is still there to be placed on.
    InitPlacement(m_placedChunk);
    if (!m_isStaticBoat) ActivateMovement();
}

// Resets a boat for a new run, so it can be called again on the same boat. The chunk type, the
// static flag and the direction must be set before PlaceOnChunk, which uses them for height and
// heading. The distance to cover comes after it, because PlaceOnChunk works out both ends.
void CTrackBoat::InitPlacement(CChunk* inChunk) {
    RememberTemplate();
    m_debug = false;
    m_distanceTravelled = 0;
    m_canMakeMove = false;
    m_placedChunk = nullptr;
    if (inChunk) m_chunkType = inChunk->m_chunkType;
    m_speed = *m_speedBackup;
    if (m_speed == 0) m_isStaticBoat = true;
    if (auto* body = Owner().Get<physics::Body>()) body->SetKinematic(true);
    m_isInOppDirection = m_from > m_to;
    PlaceOnChunk(inChunk);
    m_distanceToBeCovered = std::abs(m_toDistance - m_fromDistance);
}

// Measures along the middle lane and applies the result to the boat's own lane, whose waypoints
// must match the middle one's by index. With a chunk of 200 m, m_from 0.25 and middle segments of
// 40 m, the start is at 50 m: segment 0 ends at 40, segment 1 at 80, so the boat stands 10 m into
// segment 1. When m_from is 1 or more, or a lane is missing, the boat is not placed and
// m_placedChunk stays null.
void CTrackBoat::PlaceOnChunk(CChunk* inChunk) {
    if (!inChunk) return;
    m_fromDistance = inChunk->chunkDistance() * Clamp01(m_from);
    m_toDistance = inChunk->chunkDistance() * Clamp01(m_to);
    const CChunk::Lane* middle = inChunk->GetWayPoints(inChunk->GetMidWayPointLaneNumber());
    const CChunk::Lane* own = inChunk->GetWayPoints(m_laneType);
    if (!middle || !own || m_from >= 1) return;

    float start = 0;
    for (int segment = 0; segment + 1 < std::ssize(*middle); ++segment) {
        const float end = start + glm::distance((*middle)[segment]->Position(), (*middle)[segment + 1]->Position());
        if (m_fromDistance < end) {
            m_placedChunk = inChunk;
            return PlaceOnSegment(*own, segment, m_fromDistance - start);
        }
        start = end;
    }
}

void CTrackBoat::PlaceOnSegment(const CChunk::Lane& lane, int segment, float along) {
    const Vec3 start = lane[segment]->Position();
    const Vec3 track = Normalized(lane[segment + 1]->Position() - start);
    // On segment 1 the boat heads for waypoint 2 with the track and for waypoint 1 against it.
    m_currentLanepoint = m_isInOppDirection ? segment : segment + 1;
    Owner().SetPose(start + track * along, LookRotation(m_isInOppDirection ? -track : track));
    // A static boat gives up the heading along the track for its own m_initRotation.
    if (m_isStaticBoat) Owner().SetLocalRotation(m_initRotation);
    HoldHeight();
    // Without this the first count would include the jump from the old place to the new one.
    m_prevPos = Owner().Position();
}

void CTrackBoat::ActivateMovement() {
    CallLater("MakeMove", m_delay, [this] { MakeMove(); });
}

void CTrackBoat::OnFrame() {
    if (m_isStaticBoat) return;
    // HasCoveredDistance stands first so that it runs on each frame, even while the boat waits,
    // and m_prevPos stays current.
    if (!HasCoveredDistance() && m_speed > 0 && m_canMakeMove) {
        NavigateTowardsWaypoint();
    } else {
        HoldHeight();
    }
}

// Counts only movement in the horizontal plane, so a change of water level uses up none of the
// distance. When m_from equals m_to there are 0 m to cover and the answer is true at once.
bool CTrackBoat::HasCoveredDistance() {
    const Vec3 m_currentPos = Owner().Position();
    m_distanceTravelled += glm::length(ProjectOnPlane(m_currentPos - m_prevPos, kUp));
    m_prevPos = m_currentPos;
    return m_distanceTravelled >= m_distanceToBeCovered;
}

const CChunk::Lane* CTrackBoat::LanePoints() const {
    return m_placedChunk ? m_placedChunk->GetWayPoints(m_laneType) : nullptr;
}

void CTrackBoat::NavigateTowardsWaypoint() {
    const CChunk::Lane* lane = LanePoints();
    if (!lane || m_currentLanepoint < 0 || m_currentLanepoint >= std::ssize(*lane)) return;
    const Vec3 from = Afloat(Owner().Position());
    Vec3 target = (*lane)[m_currentLanepoint]->Position();
    // The target is brought to the boat's height, so that the step and the reach are measured on
    // the flat.
    target.y = from.y;

    const float step = Time::Delta() * m_speed;
    const Vec3 position = MoveTowards(from, target, step);
    // On the waypoint itself there is no direction to normalize, so the boat keeps its heading.
    const Vec3 heading = position == target ? Owner().Forward() : Normalized(target - position);
    // The turn depends on metres run, not on time: 10 m/s over 0.02 s is a step of 0.2 m, which
    // closes 0.2 / 5 = 4 % of the remaining angle.
    Owner().SetPose(position, Slerp(Owner().Rotation(), LookRotation(heading), step / kTurningDistance));
    if (glm::distance(position, target) < kWaypointReach) AdvanceLanePoint();
}

// Needs a placed chunk with this lane, which NavigateTowardsWaypoint has checked. Past the end of
// the lane the boat passes to the neighbour, if that has the lane too, and enters it at the near
// end: at index 0 with the track, at the last index against it.
void CTrackBoat::AdvanceLanePoint() {
    m_currentLanepoint += m_isInOppDirection ? -1 : 1;
    if (m_currentLanepoint >= 0 && m_currentLanepoint < std::ssize(*LanePoints())) return;
    CChunk* neighbour = m_isInOppDirection ? m_placedChunk->prevChunk() : m_placedChunk->nextChunk();
    if (neighbour && neighbour->GetWayPoints(m_laneType)) m_placedChunk = neighbour;
    m_currentLanepoint = m_isInOppDirection ? static_cast<int>(LanePoints()->size()) - 1 : 0;
}

void CCrossingBoat::Configure(Fields& field) {
    MovingBoat::Configure(field);
    field("m_stopDistanceOffset", m_stopDistanceOffset);
    field("m_minDistToStartMove", m_minDistToStartMove);
}

void CCrossingBoat::OnCreated() {
    if (auto* body = Owner().Get<physics::Body>()) body->Destroy();
    Init();
}

void CCrossingBoat::OnStart() {
    if (m_debug) ActivateMovement();
}

void CCrossingBoat::OnFrame() {
    if (m_canMakeMove) NavigateTowardsWall();
}

// Gives leave to move by itself, without ActivateMovement. Clearing m_debug makes the distance to
// the rider count.
void CCrossingBoat::InitWithChunk(const CChunk& inChunk) {
    m_debug = false;
    m_chunkType = inChunk.m_chunkType;
    m_canMakeMove = true;
}

void CCrossingBoat::ActivateMovement() {
    m_canMakeMove = true;
    HoldHeight();
}

// The hit lies at the height of the ray, 15 m above the boat, so only its x and z are of use
// later. A miss or a hit on something without the wall tag leaves an earlier target in place.
void CCrossingBoat::CheckDistanceToWall() {
    const auto hit = physics::CastRay(Owner().Position() + kUp * kWallRayHeight, Owner().Forward(), kRayLength, kCanal);
    if (hit && hit->collider->Owner().Tag() == Tags::cWall) m_targetPoint = hit->point;
}

void CCrossingBoat::NavigateTowardsWall() {
    if (!m_targetPoint) return;
    if (!m_debug) {
        const JetSki* rider = JetSki::instance();
        // Asked anew on each frame, so the boat halts again when the rider gets too far away.
        if (!rider || glm::distance(Owner().Position(), rider->Trans().Position()) > m_minDistToStartMove) return;
    }
    const Vec3 from = Afloat(Owner().Position());
    const Vec3 target(m_targetPoint->x, from.y, m_targetPoint->z);
    if (glm::distance(from, target) < m_stopDistanceOffset) return;
    Owner().SetPosition(MoveTowards(from, target, Time::Delta() * m_speed));
}

}  // namespace wb::game
