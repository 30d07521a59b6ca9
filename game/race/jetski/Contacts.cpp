/*
 * Sorts what the jet ski touches by layer and tag and passes the outcome on to the JetSki above
 * the part and to ControlSystem. Solid contacts lead to damage, death or the end of a jump, while
 * triggers lead to pick-ups, the start of a jump or a near miss. The parts work together: hitting
 * an obstacle cancels a pending near miss, and a jump begun by a trigger is ended through the
 * contact with the ramp.
 */
#include "game/race/jetski/Contacts.h"

#include "engine/physics/Collider.h"
#include "game/race/Tags.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/effects/CEffectsManager.h"
#include "game/race/enemies/Bomb.h"
#include "game/race/enemies/PolicePatrol.h"
#include "game/race/hud/HealthBar.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CTrackElement.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// The result is dereferenced unchecked, so the part must sit on or below an object with a JetSki.
JetSki& JetSkiOf(const Component& part) {
    return *part.Owner().GetInParents<JetSki>();
}

// The item is switched off rather than destroyed, so the object still exists when ControlSystem
// receives it.
void Collect(Object& item) {
    item.SetActive(false);
    ControlSystem::SharedInstance().OnCollision(item, /*isArmourOn*/ false);
}

}  // namespace

WB_REGISTER_COMPONENT(CJS_CollisionHandler);
WB_REGISTER_COMPONENT(CJS_TriggerObserver);
WB_REGISTER_COMPONENT(CJS_NearMissDetector);

void AlertPolice() {
    // A race may have no patrol, in which case a hit alerts nobody.
    if (PolicePatrol* patrol = PolicePatrol::SingleInstance()) patrol->OnStumbling();
}

void CJS_CollisionHandler::OnStart() {
    if (const Object* flasher = Object::FindByName("HealthBarNotification")) {
        m_healthbarNotification = flasher->Get<healthbarnotification>();
    }
}

void CJS_CollisionHandler::Reset() {
    // JetSki::OnCrash switches this component off, so a new life has to switch it on again.
    // Forgetting the last obstacle lets the same one hurt once more.
    SetEnabled(true);
    m_lastGOCollided = nullptr;
}

bool CJS_CollisionHandler::TakeDamageOnce(Object& colliderObject) {
    Object* obstacle = colliderObject.Parent() ? colliderObject.Parent() : &colliderObject;
    // Two colliders under one parent count as one obstacle, so touching the second does no damage.
    // Only the last obstacle is remembered: hitting A, B and A again does damage three times.
    if (obstacle == m_lastGOCollided) return false;
    m_lastGOCollided = obstacle;
    ControlSystem::SharedInstance().OnCollision(colliderObject, /*isArmourOn*/ false);
    return true;
}

void CJS_CollisionHandler::OnContactBegan(const physics::Contact& contact) {
    if (m_healthbarNotification && m_healthbarNotification->count == 0) m_healthbarNotification->ShowNotification();
    Object& other = contact.other.Owner();
    if (other.Layer() == Tags::cObstacleLayer) HitObstacle(other);
    if (other.Layer() == Tags::cBombLayer) HitBomb(other);
}

void CJS_CollisionHandler::OnContactEnded(const physics::Contact& contact) {
    // Leaving the ramp's surface means that the hull is in the air; InAirJump then waits for the
    // water, and ignores this call if no jump was started.
    if (contact.other.Owner().Tag() == Tags::cJump) JetSkiOf(*this).InAirJump();
}

void CJS_CollisionHandler::HitObstacle(Object& colliderObject) {
    // Done before the damage and even when none follows, because a touched obstacle must not count
    // as a near miss when its trigger is left.
    for (CJS_NearMissDetector* detector : Owner().AllInChildren<CJS_NearMissDetector>()) detector->CancelNearMiss();
    // The event is raised only for new damage, while the police react to every contact with an
    // obstacle.
    if (TakeDamageOnce(colliderObject)) JetSki::OnCollisionWithObstacle.Raise();
    AlertPolice();
}

void CJS_CollisionHandler::HitBomb(Object& bombObject) {
    // The collider may belong to a child of the bomb, so the parents are searched. The jet ski is
    // killed even when no Bomb is found, and whatever health is left.
    if (Bomb* bomb = bombObject.GetInParents<Bomb>()) {
        bomb->Explode();
        bomb->SetHasHitPlayer(true);
    }
    JetSkiOf(*this).Kill();
}

void CJS_TriggerObserver::OnTriggerEntered(physics::Collider& other) {
    Object& item = other.Owner();
    const std::string& tag = item.Tag();
    if (tag == Tags::cMegaCoin || tag == Tags::cScoreMultiplier || tag == Tags::cCoinMagnet || tag == Tags::cGem) {
        Collect(item);
        if (CEffectsManager* effects = CEffectsManager::SharedInstance())
            effects->PlayPowerUpCollectableEffect(Owner());
    } else if (tag == Tags::cCoin || tag == Tags::cChildCoin) {
        AudioManager::PlaySFX("CoinGrab");
        // A coin need not be a track element; one that is gets marked as collected before it is
        // switched off.
        if (auto* element = item.Get<CTrackElement>()) element->SetCollected(true);
        Collect(item);
    } else if (tag == Tags::cJumpTrigger) {
        // The jump starts here, before the hull leaves the ramp, so JetSki keeps its thrust on
        // even when out of the water.
        JetSkiOf(*this).StartJump();
        ControlSystem::SharedInstance().CheckObjectiveWithIntTarget(ActionType::kActionTypePerform, "Jump", 1, -1);
    }
}

void CJS_NearMissDetector::OnTriggerEntered(physics::Collider& other) {
    // An invincible jet ski earns no near misses, since it risks nothing.
    if (other.Owner().Layer() == Tags::cObstacleLayer && !JetSkiOf(*this).IsInvinsible()) m_isNearMiss = true;
}

void CJS_NearMissDetector::OnTriggerLeft(physics::Collider& other) {
    if (!m_isNearMiss || other.Owner().Layer() != Tags::cObstacleLayer) return;
    const JetSki& jetski = JetSkiOf(*this);
    if (jetski.IsBlinking() || jetski.IsPlayerDead()) return;
    ControlSystem::SharedInstance().OnNearMiss(other.Owner());
    // With two obstacles inside the trigger, leaving the first scores and clears the shared flag;
    // leaving the second then scores nothing unless another obstacle has entered since.
    m_isNearMiss = false;
}

}  // namespace wb::game
