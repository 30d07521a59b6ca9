/*
 * Sets off a boat once the jet ski is within the fuse distance, reports a light hit and hides the
 * wreck after a delay. Enabling the object arms it again, so it can be reused in a new place. The
 * mesh and the collider are switched separately from the object, which stays active while the
 * wreck time runs.
 */
#include "game/race/obstacles/DistanceBoat.h"

#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/Tags.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/effects/CEffectsManager.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/track/CTrackElement.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr float kFuseDistance = 4.5f;
constexpr float kWreckSeconds = 5;

}  // namespace

WB_REGISTER_COMPONENT(DistanceBoat);

void DistanceBoat::Configure(Fields& field) {
    field("m_renderer", m_renderer);
    field("m_collider", m_collider);
}

void DistanceBoat::OnCreated() {
    // The search runs only if the fields name no renderer; it then replaces the collider too.
    if (const Object* explosive = m_renderer ? nullptr : Owner().Find("Explosive")) {
        m_renderer = explosive->Get<render::MeshRenderer>();
        m_collider = explosive->Get<physics::BoxCollider>();
    }
    // A template may bring it along, so that a boat that first shows in mid-race creates nothing.
    m_colliderObj = Owner().Find("Blast");
    if (!m_colliderObj) m_colliderObj = Object::Create("Blast", &Owner());
    m_colliderObj->SetTag(Tags::cLowDamageObstacle);
    m_colliderObj->SetLayer(Tags::cObstacleLayer);
}

void DistanceBoat::OnEnabled() {
    CancelCall("PostExplosion");  // or the last blast would hide it in its new place
    // The distance check uses this stored position, so the boat has to be in place before it is
    // enabled.
    Mytransform = Owner().Position();
    m_explode = false;
    SetWhole(true);
}

void DistanceBoat::OnFrame() {
    const JetSki* rider = JetSki::instance();
    if (m_explode || !rider || glm::distance(rider->Trans().Position(), Mytransform) >= kFuseDistance) return;
    // The boat stays armed here: if the boost ends while the rider is still within 4.5, it goes
    // off in that frame.
    if (rider->IsApplyingNitroBoost()) return;
    Explode();
    m_explode = true;
}

void DistanceBoat::Explode() {
    if (!Owner().IsActive()) return;
    if (auto* m_trackElement = Owner().Get<CTrackElement>()) m_trackElement->SetCollected(true);
    // The blast object is passed instead of the boat, so that the hit carries the low damage tag
    // and the obstacle layer set in OnCreated.
    ControlSystem::SharedInstance().OnCollision(*m_colliderObj, /*isArmourOn*/ false);
    SetWhole(false);
    if (CEffectsManager* effects = CEffectsManager::SharedInstance()) effects->PlayBoxExplotionEffect(Owner());
    AudioManager::PlaySFX("BoxExplosion");
    CallLater("PostExplosion", kWreckSeconds, [this] { PostExplosion(); });
}

void DistanceBoat::PostExplosion() {
    // Hidden first, so that making the boat whole does not show it again.
    Owner().SetActive(false);
    SetWhole(true);
}

void DistanceBoat::SetWhole(bool isWhole) {
    m_renderer->SetEnabled(isWhole);
    m_collider->SetEnabled(isWhole);
}

}  // namespace wb::game
