#pragma once

#include <memory>

namespace wb::game {

class JetSki;

/// Turns the player's input into a steering value and a thrust level, and those into motion and the rider's pose.
class CJS_SteeringHandler {
public:
    virtual ~CJS_SteeringHandler() = default;

    /// The variant for the control that the player chose in the options, and for the race's mode.
    static std::unique_ptr<CJS_SteeringHandler> ForChosenControl(JetSki& parent);

    /// Every frame.
    void Update();

    /// Every physics step; the thrust only in the water or in a jump.
    void Steer();
    void Accelerate();

    void Reset();

    /// What the hull banks by; positive is to the right.
    virtual float CurrentSteering() const { return m_steer; }

    /// Setting it recomputes the engine's power from the present top speed. A larger rate gives less power.
    float AccelerationRate() const { return m_accelerationRate; }
    void SetAccelerationRate(float rate);

    float SteerSensitivityMultiplier() const { return m_steerSensitivityMultiplier; }
    void SetSteerSensitivityMultiplier(float multiplier) { m_steerSensitivityMultiplier = multiplier; }
    void SetAutoAcceleration(bool isAuto) { m_useAutoAcceleration = isAuto; }

    /// The thrust level, 0 to 1.
    float CurrentAcceleration() const { return m_acceleration; }
    bool IsBreakApplied() const { return m_isBreaking; }

    /// Cuts the thrust and brakes, as along a wall.
    void ApplyDeceleration(float factor);
    void StopDeceleration();

protected:
    CJS_SteeringHandler(JetSki& parent, float steerSensivity) : m_parent(parent), m_steerSensivity(steerSensivity) {}

    /// This frame's steering value, from the last one and the input.
    virtual float ReadSteering(float steer) = 0;

private:
    void UpdateThrustLevel();
    void PoseRider(float direction, float speed, bool isJumping);
    float TurnShare() const { return m_steer * m_steerSensivity * m_steerSensitivityMultiplier; }

    JetSki& m_parent;
    float m_steerSensivity;
    float m_steer = 0;
    float m_steerSensitivityMultiplier = 1;
    float m_acceleration = 0;
    float m_accelerationRate = 0;
    float m_enginePower = 30000;  // newtons at full thrust
    float m_decelerationFactor = 0;
    bool m_useAutoAcceleration = false;
    bool m_isBreaking = false;
    bool m_isDecelerating = false;
};

/// A finger on one half of the screen winds the steering that way; without one it eases back.
class CJS_SteeringTouch final : public CJS_SteeringHandler {
public:
    explicit CJS_SteeringTouch(JetSki& parent);

private:
    float ReadSteering(float steer) override;
};

/// The steering follows the HUD's left and right buttons.
class CJS_SteeringTouch_CheckpointMode final : public CJS_SteeringHandler {
public:
    explicit CJS_SteeringTouch_CheckpointMode(JetSki& parent);

    /// Holds until the next frame reads the buttons.
    void SetTargetSteering(float steerValue) { m_targetSteerValue = steerValue; }

private:
    float ReadSteering(float steer) override;

    float m_sensitivityFactor;
    float m_targetSteerValue = 0;
};

class CJS_SteeringTilt final : public CJS_SteeringHandler {
public:
    explicit CJS_SteeringTilt(JetSki& parent);

    float CurrentSteering() const override { return CJS_SteeringHandler::CurrentSteering() * 2; }

private:
    float ReadSteering(float steer) override;

    float m_sensitivityFactor;
};

/// Not offered in the options: the keys steer whichever control is chosen.
class CJS_SteeringKeyboard final : public CJS_SteeringHandler {
public:
    explicit CJS_SteeringKeyboard(JetSki& parent);

private:
    float ReadSteering(float steer) override;
};

}  // namespace wb::game
