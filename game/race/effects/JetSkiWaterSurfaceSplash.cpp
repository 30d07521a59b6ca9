/*
 * Keeps a splash at a jet ski's stern: in each frame while enabled it takes over the position at
 * once, eases the rotation after it and sets the particle rate from the speed.
 */
#include "game/race/effects/JetSkiWaterSurfaceSplash.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "game/race/jetski/JetSki.h"

namespace wb::game {
namespace {

constexpr float kMostRate = 20;

}  // namespace

WB_REGISTER_COMPONENT(JetSkiWaterSurfaceSplash);

void JetSkiWaterEffects::Configure(Fields& field) {
    field("m_enabled", m_enabled);
}

void JetSkiWaterSurfaceSplash::Configure(Fields& field) {
    JetSkiWaterEffects::Configure(field);
    field("m_jetSki", m_jetSki);
    field("m_offset", m_offset);
    field("m_rotationSmooth", m_rotationSmooth);
}

void JetSkiWaterSurfaceSplash::OnStart() {
    m_splashParticleSystem = Owner().Get<render::ParticleEffect>();
    // Once out of the tree it no longer goes away together with the jet ski, hence the check at
    // the top of OnFrame.
    Owner().SetParent(nullptr);
}

void JetSkiWaterSurfaceSplash::OnFrame() {
    if (!m_jetSki) return Owner().Destroy();  // another jet ski has taken its place, with a splash of its own
    if (!m_enabled) return;
    const Object& jetSki = m_jetSki->Trans();
    Owner().SetPose(jetSki.Position() + kUp * m_offset.y - jetSki.Forward() * m_offset.z,
                    Slerp(Owner().Rotation(), jetSki.Rotation(), m_rotationSmooth * Time::Delta()));
    // The rate equals the speed up to the cap: 12 m/s gives 12, 30 m/s gives 20.
    m_splashParticleSystem->SetRate(std::min(m_jetSki->Rigidbody().Speed(), kMostRate));
}

}  // namespace wb::game
