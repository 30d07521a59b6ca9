#pragma once

#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"
#include "game/shell/state/ProgressionTypes.h"

namespace wb::game {

/// How long a spent bomb or rocket stays in the world.
inline constexpr float kWeaponRemovalSeconds = 5;

/// Shows the object, restarts its particles and plays its sound.
void PlayExplosion(Object& explosion);

/// Counts a bomb or rocket that missed toward the objectives.
void ReportSurvival(ActionType action);

/// The helicopter's mine. It floats where it fell, and only the jet ski sets it off.
class Bomb : public Component, public physics::ContactListener {
public:
    void Drop() { m_hasHitTheGround = false; }
    void Explode();

    /// Back under the helicopter and hidden, with nothing pending.
    void Stow();

    bool hasHitPlayer() const { return m_hasHitPlayer; }
    void SetHasHitPlayer(bool hasHit) { m_hasHitPlayer = hasHit; }

    void Configure(Fields& field) override;

private:
    void OnStart() override { m_explosion->SetActive(false); }
    void OnContactBegan(const physics::Contact& contact) override;
    void RemoveBomb();
    void PostExplosion() { Stow(); }

    Handle<Object> m_explosion;
    Handle<Object> m_helicopter;  // what it hangs under
    Handle<Object> mShell;        // its model and collider
    Handle<Object> mSplash;
    bool m_hasHitTheGround = false;
    bool m_hasHitPlayer = false;
};

}  // namespace wb::game
