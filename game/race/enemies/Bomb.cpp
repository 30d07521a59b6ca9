/*
 * Takes the bomb from its fall back to its place under the helicopter. The first contact shows the
 * splash and starts a timer that reports a survival and stows the bomb. An explosion cancels that
 * timer and starts another that only stows it. Both ends go through Stow, which readies the object
 * for the next drop.
 */
#include "game/race/enemies/Bomb.h"

#include "engine/audio/Source.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "game/race/audio/AudioManager.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

const Vec3 kHangingPosition{0, -0.09649456f, 0};

}  // namespace

WB_REGISTER_COMPONENT(Bomb);

void PlayExplosion(Object& explosion) {
    explosion.SetActive(true);
    explosion.Get<render::ParticleEffect>()->Restart();
    audio::Source& sound = *explosion.Get<audio::Source>();
    sound.SetVolume(AudioManager::SFXVolume());
    sound.Play();
}

void ReportSurvival(ActionType action) {
    ControlSystem::SharedInstance().CheckObjectiveWithIntTarget(action, "HeliAttack", 1, -1);
}

void Bomb::Configure(Fields& field) {
    field("m_explosion", m_explosion);
    field("m_helicopter", m_helicopter);
    field("shell", mShell);
    field("splash", mSplash);
}

void Bomb::OnContactBegan(const physics::Contact&) {
    // Later contacts must not start the timer again; Drop clears the flag for the next fall.
    if (m_hasHitTheGround) return;
    m_hasHitTheGround = true;
    mSplash->SetActive(true);
    CallLater("RemoveBomb", kWeaponRemovalSeconds, [this] { RemoveBomb(); });
}

void Bomb::Explode() {
    if (!Owner().IsActiveSelf()) return;
    Owner().Get<physics::Body>()->SetKinematic(true);
    mShell->SetActive(false);
    PlayExplosion(*m_explosion);
    // Without this the ground timer could still report a bomb that went off as survived.
    CancelCall("RemoveBomb");
    CallLater("PostExplosion", kWeaponRemovalSeconds, [this] { PostExplosion(); });
}

void Bomb::RemoveBomb() {
    if (!Owner().IsActiveSelf()) return;
    if (!m_hasHitPlayer) ReportSurvival(ActionType::kActionTypeSurviveBomb);
    Stow();
}

void Bomb::Stow() {
    // A timer left over from this fall would otherwise stow the bomb during the next one.
    CancelAllCalls();
    Object& bomb = Owner();
    bomb.SetActive(false);
    bomb.Get<physics::Body>()->SetKinematic(true);
    bomb.SetParent(m_helicopter);
    bomb.SetLocalPosition(kHangingPosition);
    bomb.SetLocalRotation(Quat());
    m_explosion->SetActive(false);
    mSplash->SetActive(false);
    mShell->SetActive(true);
    m_hasHitPlayer = false;
}

}  // namespace wb::game
