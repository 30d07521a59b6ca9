#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

class JetSki;
class SaveTable;

/// The race's chase camera, with the start shot of an endless run and the finish shot of a check-point run.
class CBoatFollow : public Component {
public:
    /// True while the start shot runs: the jet ski drives itself, and pause and nitro are refused.
    static bool isInCinematicCameraMode();

    /// Set by the HUD when a check-point run ends, cleared by a restart.
    static bool isInCheckpointCinematicCameraMode();
    static void SetInCheckpointCinematicCameraMode(bool isOn);

    static void StopCameraShake();
    static float ClampAngle(float angle, float min, float max);

    void Reset();
    void ShakeCamera(float seconds);

    /// Parks the camera beside the object tagged "FinishFlag", if there is one.
    void EnableCinematicCameraCheckpoint();

    void Configure(Fields& field) override;

    /// The crash sequence takes these two over.
    Handle<Object> m_target;
    float m_minDistance = kRestDistance;

    /// Set by the finish shot; the prop that shows the celebration clears it.
    bool m_showParticleanimation = false;

private:
    static constexpr float kRestDistance = 6.5f;

    enum class FollowerState { Invalid = -1, Normal, UsingNitro, JumpingStunt, JumpingStuntToNormal };

    /// Where the camera stands in relation to its target.
    struct Framing {
        float height = 0;
        float minDistance = 0;
        float maxDistance = 0;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

    void OnNewJetskiSelected(Object& selectedJetski);
    void onCollisionWithObstacle();
    void UpgradeNotification(UpgradeType type, const SaveTable& userInfo);
    void DefaultComponentProperties();
    void ActivateFollowTarget() { startTargetFollow = true; }
    Routine FinishLanding();

    void followJetski(float jetskiSpeedFactor, const Framing& framing);
    Quat NextRotation() const;
    void UpdateDistance(Vec3 eye, Vec3 backward, float wantedDistance);
    void FlyIn(Vec3 goal);

    float m_height = 2;
    float m_maxDistance = 7;
    float m_normalDamping = 1;
    float m_nitroDamping = 2;
    float m_jumpDamping = 1.5f;
    float m_landDamping = 10;
    float m_extraDistanceOffsetForNitro = 2;
    float m_extraHeightOffsetForNitro = -0.1f;
    float m_extraHeightOffsetForJumping = 1;
    float m_extraDistanceOffsetForJumping = 1;
    float m_deductHeightOnLanding = 1.5f;
    float m_jumpToNormalSwitchTime = 0.1f;
    float m_maxSpeed = 45;       // m/s at which the camera is farthest back
    float cameraRollSpeed = 20;  // degrees a second

    Handle<JetSki> m_jetSki;
    Handle<Object> boatRollingNode;
    Handle<Object> dummyCameraShakeGO;  // its position is the shake offset
    FollowerState m_currentState = FollowerState::Invalid;
    Framing mLastFraming;
    Vec3 initialPosition;
    Quat initialRotation;
    float currentDistance = kRestDistance;  // kept across resets
    float lerpFactor = 0;                   // progress of the start shot's fly-in
    bool CheckCameraBlockage = true;
    bool startTargetFollow = false;
    bool mIsInStartShot = false;
    bool mIsInFinishShot = false;
};

}  // namespace wb::game
