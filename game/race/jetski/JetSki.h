#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::anim {
class Poser;
}
namespace wb::physics {
class Body;
class Collider;
}  // namespace wb::physics

namespace wb::game {

class AnimHashIDs;
class CChunk;
class ChunkSensor;
class CJS_BuoyancyHandler;
class CJS_CollisionHandler;
class CJS_LifeSaver;
class CJS_SpeedLimiter;
class CJS_SteeringHandler;
class InGameUIController;
class LevelSpeedController;
class SaveTable;

/// Top speeds are given in km/h and become m/s by this factor, a little more than 1/3.6.
inline constexpr float kTopSpeedToMetresPerSecond = 0.28f;

/// The player's vehicle. Its body only turns about the up axis: pitch and bank are for show, on two pivots in the hull.
class JetSki : public Component {
public:
    JetSki();
    ~JetSki() override;

    /// The scene's jet ski, or null.
    static JetSki* instance();
    static inline Event<> OnCollisionWithObstacle;
    static inline Event<> OnLand;

    Object& Trans() const { return Owner(); }
    physics::Body& Rigidbody() const { return *m_rigidbody; }

    /// These and the tuning below need the set-up that runs before its first frame.
    anim::Poser& Animator() const { return *m_animator; }
    const AnimHashIDs& AnimHash() const { return *m_animHash; }
    CJS_SteeringHandler& Steering() const { return *m_steering; }

    /// Null until it has started.
    CChunk* GetCurrentChunk() const;

    /// In km/h, as of the last physics step.
    float currentSpeed() const { return m_currentSpeed; }

    /// In km/h.
    void SetTopSpeed(float topSpeed);
    float GetTopSpeed() const;

    /// A larger value gives less power.
    void SetAcceleration(float acceleration);
    float GetAcceleration() const;
    void SetSteerSensitivityMultiplier(float multiplier);
    float GetSteerSensitivityMultiplier() const;
    void SetIsAutoAccelerating(bool isAuto);

    void ApplyNitroBoost();
    void CeaseNitroBoost();
    bool IsApplyingNitroBoost() const;

    /// In m/s along its heading.
    void ApplyStartVelocity(float startSpeed);
    void ApplyStartVelocityAfterDelay(float startSpeed, float delay);

    void Reset(bool resetChunk);

    /// Moves it `m_respawnDistance` ahead on the track, or as far as the track reaches.
    void Respawn();

    /// Runs the death sequence, again for a player who is dead already.
    void Kill();
    bool IsPlayerDead() const { return m_isPlayerDead; }

    /// Stops taking hits and pick-ups and hides the spray, until the next reset.
    void OnCrash();

    void SetInvincibility(bool isInvincible);
    bool IsInvinsible() const;

    void StartJump() { m_isJumping = true; }
    void InAirJump();
    bool IsJumping() const { return m_isJumping; }

    void Blink();
    bool IsBlinking() const { return m_isBlinking; }

    bool IsAccelerationPressed() const;
    bool IsBrakePressed() const;

    void Configure(Fields& field) override;

    Vec3 m_sizeHalf{0.5f, 0.5f, 1.5f};
    float m_mass = 3000;
    float m_drag = 0.1f;
    int m_volume = 9000;  ///< the kilograms that each of the four float points carries when fully under water
    Handle<Object> m_riderBody;
    Handle<Object> m_riderPositionTransform;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

    void UpgradeNotification(UpgradeType type, const SaveTable& info);
    void PowerupNotification(PowerupType type, PowerupState state);
    void HealthSystemNotification(const SaveTable& info);
    void AddonNotification(AddOn addon, AddOnState state);
    void SideWallToggleNotification(const SaveTable& info);

    /// 0 outside the current chunk.
    float TrackDistance() const;
    void UpdateDistanceCovered();
    void FaceAlong(Vec3 direction);
    Routine EndJumpOnLanding();

    // The after-frame work, in JetSkiGuards.cpp.
    void TiltHull();
    void GuardHeading();
    void CatchFreeFall();
    void ProbeHeadOn();
    void ProbeHighDamage();
    void OnHighDamageCollision(physics::Collider& col);
    void BlinkAndPassThrough(physics::Collider& col);
    Routine FreeFallBonus();
    static constexpr char kBlinkRoutine[] = "BlinkRoutine";
    Routine BlinkRoutine();
    void ShowRenderers(bool show);

    Handle<Object> m_body;
    Handle<Object> m_coinMagnet;
    Handle<Object> m_armour;
    Handle<Object> m_waterEffect;
    Handle<Object> m_waterSurfaceSplash;
    Vec3 m_centerOfMass{0, -0.5f, 0};
    float m_angularDrag = 0.8f;
    float m_frontPushUpFactor = 0.75f;  // degrees of pitch for each m/s
    float m_frontPushUpMax = 10;
    float m_rollMax = 12;
    float m_respawnDistance = 100;
    int m_blinkCount = 7;
    float m_blinkOnTime = 0.1f;
    float m_blinkOffTime = 0.1f;

    std::unique_ptr<CJS_SteeringHandler> m_steering;
    std::unique_ptr<CJS_BuoyancyHandler> m_buoyance;
    Handle<physics::Body> m_rigidbody;
    Handle<anim::Poser> m_animator;
    Handle<AnimHashIDs> m_animHash;
    Handle<CJS_CollisionHandler> m_collisionHandler;
    Handle<CJS_LifeSaver> m_lifeSaver;
    Handle<CJS_SpeedLimiter> m_speedLimiter;
    Handle<ChunkSensor> m_chunkSensor;
    Handle<LevelSpeedController> m_levelSpeedControllerRef;
    Handle<InGameUIController> m_uiController;
    Handle<Object> m_transformBody1;  // banks
    Handle<Object> m_transformBody2;  // pitches
    std::vector<Handle<Component>> m_blinkComponents;

    float m_initialDistanceOffset = 0;
    float m_distanceCoveredTillLastFrame = 0;
    float m_currentSpeed = 0;
    bool m_isJumping = false;
    bool m_isInAir = false;
    bool oldJetSkiJumpingState = false;
    bool m_isPlayerDead = false;
    bool m_isBlinking = false;
};

}  // namespace wb::game
