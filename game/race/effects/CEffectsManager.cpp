/*
 * Places pooled effects on moving objects and gives them back. OnCreated warms the pools and each
 * Play method borrows a copy through Attach. The burst and the explosion are returned by a timed
 * routine, whereas the aura stays until HideInvissibleEffect. Only the aura's handle is kept,
 * which is how there can be one at a time.
 */
#include "game/race/effects/CEffectsManager.h"

#include "engine/core/Fields.h"
#include "engine/render/ParticleEffect.h"
#include "game/race/pools/ObjectPoolManager.h"

namespace wb::game {
namespace {

constexpr float kBurstBehind = 2;
constexpr float kBurstSeconds = 1;
constexpr float kExplosionSeconds = 2;
constexpr float kAuraBehind = 0.7f;

Handle<CEffectsManager> m_instance;

// The offset is in world axes and is added to the carrier's present position; being its child
// afterwards is what makes the effect travel along.
Object& Attach(const Template& prefab, Object& carrier, Vec3 offset, Quat rotation) {
    Object& effect = ObjectPoolManager::CreatePooled(prefab, carrier.Position() + offset, rotation);
    effect.SetParent(&carrier);
    return effect;
}

}  // namespace

WB_REGISTER_COMPONENT(CEffectsManager);

void CEffectsManager::Configure(Fields& field) {
    field("m_collectableEfxPrefab", m_collectableEfxPrefab);
    field("m_collectableEfxCopies", m_collectableEfxCopies);
    field("m_invissibleEfxPrefab", m_invissibleEfxPrefab);
    field("m_maxInvissibleEfxCopies", m_maxInvissibleEfxCopies);
    field("m_boxExplotionEfxPrefab", m_boxExplotionEfxPrefab);
    field("m_maxBoxExplotionEfxCopies", m_maxBoxExplotionEfxCopies);
}

CEffectsManager* CEffectsManager::SharedInstance() {
    // The search covers calls made before OnCreated has set the handle.
    if (!m_instance) m_instance = Object::FindComponent<CEffectsManager>();
    return m_instance;
}

void CEffectsManager::OnCreated() {
    m_instance = this;
    ObjectPoolManager::Prewarm(m_collectableEfxPrefab, m_collectableEfxCopies);
    ObjectPoolManager::Prewarm(m_invissibleEfxPrefab, m_maxInvissibleEfxCopies);
    ObjectPoolManager::Prewarm(m_boxExplotionEfxPrefab, m_maxBoxExplotionEfxCopies);
}

void CEffectsManager::PlayPowerUpCollectableEffect(Object& trans) {
    const Vec3 forward = trans.Forward();
    Object& burst = Attach(m_collectableEfxPrefab, trans, -forward * kBurstBehind, LookRotation(forward));
    StartRoutine(ReturnAfter(burst, kBurstSeconds));
}

void CEffectsManager::PlayBoxExplotionEffect(Object& trans) {
    Object& explosion = Attach(m_boxExplotionEfxPrefab, trans, kUp, Quat());
    // A pooled copy may have played before, so it is started afresh.
    explosion.Get<render::ParticleEffect>()->Restart();
    StartRoutine(ReturnAfter(explosion, kExplosionSeconds));
}

void CEffectsManager::PlayInvissibleEffect(Object& trans) {
    // While the aura shows, another call changes nothing, even for a different carrier.
    if (m_invissibleObject && m_invissibleObject->IsActiveSelf()) return;
    const Vec3 forward = trans.Forward();
    m_invissibleObject = Attach(m_invissibleEfxPrefab, trans, -forward * kAuraBehind, LookRotation(forward));
}

void CEffectsManager::HideInvissibleEffect() {
    // The handle is emptied as the aura goes back, so that a copy lent out again by the pool isn't
    // mistaken for the current aura.
    ObjectPoolManager::DestroyPooled(std::exchange(m_invissibleObject, nullptr));
}

// Takes a handle, not a reference, because the effect may cease to exist during the wait.
Routine CEffectsManager::ReturnAfter(Handle<Object> effect, float seconds) {
    co_await WaitSeconds(seconds);
    ObjectPoolManager::DestroyPooled(effect);
}

}  // namespace wb::game
