#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "game/race/track/ChunkTypes.h"

namespace wb::game {

class Bomb;
class CChunk;
class ChunkSensor;
class HelicopterAttack;
class JetSki;

enum class eAttackType { AT_DROP_BOMB, AT_ROCKET, AT_COUNT };
enum class eHeliStates { HS_NONE, HS_DROP_DOWN, HS_FOLLOW_BIKE, HS_ATTACK, HS_LOOKAT_PLAYER, HS_GO_UP };

/// Flies the helicopter along the middle lane ahead of the rider: it sinks, waits, attacks once and climbs away.
class CHeli : public Component {
public:
    /// Starts a flight; the helicopter's object is shown already.
    void Init(eAttackType type, HelicopterAttack& heliAttack);
    void Deinit();

    /// Takes the bomb and the rocket back from wherever they are. Neither counts as survived.
    void StowWeapons();

    /// Takes effect in the next frame.
    void RequestState(eHeliStates state) { m_requestedState = state; }
    eHeliStates State() const { return m_state; }

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void PlaceAheadOfRider();
    void SetState(eHeliStates state);
    void UpdateState();
    void Climb();
    void MaintainDistance();
    void Face();
    void AdvanceLanePoint();
    void Attack();

    // In CHeliRocket.cpp.
    void ShowRocketTarget();
    std::optional<Vec3> AimPoint() const;
    void MoveRocketTarget();
    void FireRocket();
    void UpdateRocket();
    void ExplodeRocket();
    void RemoveRocketTarget();
    void StowRocket();

    // A pair of seconds is a range to draw from.
    Vec2 m_attackWaitTimeBomb;
    Vec2 m_attackWaitTimeRocket;
    Vec2 m_postAttackWaitTime;
    Vec2 m_rockectTargetLaneChangeInterval;
    Vec2 m_heightRange;  // the world height of the attack, and that at which it comes and goes
    float m_dropDownSpeed = 1;
    float m_goUpSpeed = 1;
    float m_distanceFromBike = 10;
    float m_RocketDistance = 10;
    float m_rocketSpeed = 1;
    float m_rocketExplosionDistance = 3;
    float m_topRotarSpeed = 10;  // degrees a second
    float m_heliSound = 1;
    Handle<Object> m_topRotar;
    Handle<Object> m_bomb;
    Handle<Object> m_bombGlow;
    Handle<Object> m_rocket;
    Handle<Object> m_rocketTarget;
    Handle<Object> m_rocketGlow;
    Handle<Object> m_rocketFire;
    Handle<Object> m_explosion;

    Handle<Bomb> m_bombScropt;
    Handle<ChunkSensor> m_sensor;
    Handle<JetSki> m_jetSki;
    Handle<HelicopterAttack> m_helicopterAttack;

    eAttackType m_attackType = eAttackType::AT_DROP_BOMB;
    eHeliStates m_state = eHeliStates::HS_NONE;
    eHeliStates m_requestedState = eHeliStates::HS_NONE;
    double m_stateTime = 0;
    float m_waitTime = 0;
    bool m_attacked = false;

    Handle<CChunk> m_currentChunk;
    eChunkType m_chunkType = eChunkType::eChunkType_Unknown;
    int m_midWayPointIndex = 2;
    std::vector<Handle<Object>> m_lanePoints;
    int m_currentLanePoint = 0;
    float m_speed = 0;  // km/h
    float m_currentHeight = 0;

    int m_rocketLane = 0;  // along which the jet ski's distance is measured
    float m_rocketTargetLaneChangeWait = 0;
    bool m_rocketTargetSpawned = false;
    Vec3 m_rocketTragetPreviousDir;
    bool m_rocketFired = false;
    bool m_hasRocketKilledPlayer = false;
    Vec3 m_rocketInitLocalPos;
    Quat m_rocketInitLocalRot;
    Handle<Object> m_rocketParentTrans;
};

/// A value between the pair's two ends.
float DrawFrom(Vec2 range);

}  // namespace wb::game
