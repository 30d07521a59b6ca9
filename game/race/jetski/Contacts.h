#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace wb::game {

class healthbarnotification;

/// Lets the police, where there is any, close in after a hit.
void AlertPolice();

/// What the jet ski runs into: obstacles, bombs and ramps.
class CJS_CollisionHandler : public Component, public physics::ContactListener {
public:
    void Reset();

    /// An obstacle is the parent of its colliders' objects. False, and no damage, when it also did the last damage.
    bool TakeDamageOnce(Object& colliderObject);

private:
    void OnStart() override;
    void OnContactBegan(const physics::Contact& contact) override;
    void OnContactEnded(const physics::Contact& contact) override;

    void HitObstacle(Object& colliderObject);
    void HitBomb(Object& bombObject);

    Handle<Object> m_lastGOCollided;
    Handle<healthbarnotification> m_healthbarNotification;
};

/// What the jet ski passes through: pick-ups and the triggers of ramps.
class CJS_TriggerObserver : public Component, public physics::ContactListener {
public:
    void Reset() { SetEnabled(true); }

private:
    void OnTriggerEntered(physics::Collider& other) override;
};

/// A trigger around the hull that rewards passing an obstacle without touching one.
class CJS_NearMissDetector : public Component, public physics::ContactListener {
public:
    void Reset() { CancelNearMiss(); }
    void CancelNearMiss() { m_isNearMiss = false; }

private:
    void OnTriggerEntered(physics::Collider& other) override;
    void OnTriggerLeft(physics::Collider& other) override;

    bool m_isNearMiss = false;  // one flag for all obstacles
};

}  // namespace wb::game
