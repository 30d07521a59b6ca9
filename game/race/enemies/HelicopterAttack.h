#pragma once

#include "engine/core/Object.h"

namespace wb::game {

class CHeli;

/// Decides when the attack helicopter turns up.
class HelicopterAttack : public Component {
public:
    /// The jet ski has entered a chunk; a flight may begin a second later.
    void TriggerHeli();

    /// Ends the flight at once, with whatever it has dropped or fired.
    void KillHelicopter();
    void ResetComponent() { KillHelicopter(); }

    void HeliKilled() { m_helicopter->SetActive(false); }
    bool IsLive() const { return m_helicopter->IsActiveSelf(); }

    void Configure(Fields& field) override;

    bool m_isInAvoidSpace = false;

private:
    void OnCreated() override;
    void OnFrame() override;
    void TriggerDelay();

    // The cool-downs count tenths of a second.
    float m_spawnTimeDelaySinceLastSpawn = 30;
    float m_intialspawnTimeDelay = 3;
    float m_triggerTime = 0;
    Handle<Object> m_helicopter;
    Handle<CHeli> m_heli;
};

}  // namespace wb::game
