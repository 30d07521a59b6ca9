#pragma once

#include "engine/core/Component.h"

namespace wb::physics {
class Body;
}

namespace wb::game {

/// Caps the jet ski's speed, and holds it at the boosted value while nitro runs.
class CJS_SpeedLimiter : public Component {
public:
    /// In km/h.
    float TopSpeed() const { return m_topSpeed; }
    void SetTopSpeed(float topSpeed) { m_topSpeed = topSpeed; }

    /// The boosted speed is fixed at the moment this is switched on.
    bool IsNitroBoostApplied() const { return m_applyNitroBoost; }
    void SetNitroBoostApplied(bool isApplied);

    /// While nitro is on, holds the speed that the jet ski had before it.
    void SetStartCeasingNitroBoost(bool isCeasing) { m_startCeasingNitroBoost = isCeasing; }

    void ApplyStartVelocity(float startSpeed);
    void Reset();

private:
    void OnCreated() override;
    void OnStep() override;

    Handle<physics::Body> m_rigidbody;
    float m_topSpeed = 0;
    float m_nitroSpeedInMPS = 0;
    float m_nitroRestoreSpeedInMPS = 0;
    bool m_applyNitroBoost = false;
    bool m_startCeasingNitroBoost = false;
};

}  // namespace wb::game
