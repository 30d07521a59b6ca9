#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace wb::game {

class JetSki;

/// One boat's move alongside the rider and back.
struct PatrolVehicleAnimProperties {
    void setReachedTarget(bool reached) { m_reachedTarget = reached; }

    Handle<Object> m_objTransform;
    float m_speed = 0;
    float m_targetOffset = 0;  ///< ahead of the patrol's origin
    Vec3 m_actualLocalPos;     ///< the boat's home
    float m_targetHorizontalOffset = 0;
    bool m_reachedTarget = false;
};

/// The two police boats of the endless mode. They fall back with speed and close in after every hit.
class PolicePatrol : public Component {
public:
    /// Null in any other mode.
    static PolicePatrol* SingleInstance();

    void OnStumbling();
    void ResetComponent();

    /// Hides the boat that would cut through the wall beside an outer lane.
    void HidePoliceNearWall();
    void HidePolicePatrol(bool isHidden);

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnStart() override { ResetComponent(); }
    void OnStep() override { ProbeHeight(); }
    void OnAfterFrame() override;

    void OnNewJetskiSelected(Object& selectedJetski);
    void defaultComponentProperties();
    void ProbeHeight();
    void ShowAllBoats();
    void KeepDistance();
    void MovePatrollingParent(float bikesSpeedFactor, float useMinDistance, float useMaxDistance,
                              bool checkSideWallProximity);

    void StartRandomPatrol();
    void RunSideMoves();
    void MoveAlongside(PatrolVehicleAnimProperties& move);

    /// True once the boat is back in its place.
    bool MoveHome(const PatrolVehicleAnimProperties& move);
    static void SetShakingPatrolVehicle(const Object& patrolVehicle, bool isShaking);

    std::vector<Handle<Object>> m_patrolVehicles;  // the left boat, then the right one
    float m_normalMinDistanceAway = 1.2f;
    float m_normalMaxDistanceAway = 3;
    float m_stumblingDistanceAway = 1;
    float m_stumbleLastsForSeconds = 3;
    float m_timeToNormalState = 1;
    float m_dampFactor = 3;
    physics::LayerMask m_maskLayer = 0;
    float m_randomPatrolOffset = 0.8f;
    float m_minRandomPatrolSpeed = 2;
    float m_maxRandomPatrolSpeed = 4;
    float m_minRandomPatrolOffsetBy = 0.2f;
    float m_maxRandomPatrolOffsetBy = 0.7f;
    float m_RandomPatrolHorizontalOffset = 0.2f;

    Handle<JetSki> m_jetski;
    bool m_isAlreadyStumbled = false;
    double m_stumbledAtTime = 0;
    float m_lastFrameMinDistanceUsed = 0;
    float m_lastFrameMaxDistanceUsed = 0;
    float m_aboveGroundBy = 0;  // the patrol's world height
    std::vector<PatrolVehicleAnimProperties> m_randomPatrolAnims;
};

}  // namespace wb::game
