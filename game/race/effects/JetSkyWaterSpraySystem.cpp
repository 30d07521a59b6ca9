/*
 * Drives two spray plumes and their sounds from the jet ski's speed and the device's tilt. Each
 * frame SpeedShare gives the speed as a part of the top speed, which sets the plumes' opacity and
 * the volume; the particle rate merely flickers at random. Lean then sets how long the particles
 * live.
 */
#include "game/race/effects/JetSkyWaterSpraySystem.h"

#include "engine/audio/Source.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/jetski/CJS_SpeedLimiter.h"
#include "game/race/jetski/JetSki.h"

namespace wb::game {
namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kLeastRate = 1;
constexpr float kMostRate = 25;

// In seconds. Once in every pulse the plumes shorten, as when the hull slaps a wave.
constexpr double kPulse = 2;
constexpr float kShortLife = 0.3f;
constexpr float kUsualLife = 0.8f;
constexpr float kOuterLife = 1.2f;

constexpr float kLeaningTilt = 0.2f;

float SprayAlpha(float speedShare) {
    // Opacity rises with speed and then jumps: a share of 0.7 gives 0.35, anything above it 0.6.
    return speedShare > 0.7f ? 0.6f : speedShare * 0.5f;
}

}  // namespace

WB_REGISTER_COMPONENT(JetSkyWaterSpraySystem);

void JetSkyWaterSpraySystem::Configure(Fields& field) {
    field("m_jetSkiTrans", m_jetSkiTrans);
    field("m_jetSkiComp", m_jetSkiComp);
    field("m_leftSprayParticleSystem", m_leftSprayParticleSystem);
    field("m_rightSprayParticleSystem", m_rightSprayParticleSystem);
    field("m_LeftAudioSource", m_LeftAudioSource);
    field("m_RightAudioSource", m_RightAudioSource);
    field("m_sprayVolumeFactor", m_sprayVolumeFactor);
}

void JetSkyWaterSpraySystem::OnStart() {
    m_speedLimiter = m_jetSkiTrans->Get<CJS_SpeedLimiter>();
}

void JetSkyWaterSpraySystem::StopAllWaterSparays() {
    m_leftSprayParticleSystem->Stop();
    m_rightSprayParticleSystem->Stop();
}

void JetSkyWaterSpraySystem::StartAllWaterSparays() {
    m_leftSprayParticleSystem->Play();
    m_rightSprayParticleSystem->Play();
}

float JetSkyWaterSpraySystem::SpeedShare() const {
    const float topSpeed = m_speedLimiter->TopSpeed();
    // A jump counts as standing still, which makes the spray transparent and silent; the second
    // test avoids dividing by a top speed of zero. At 20 m/s, which is 72 km/h, a top speed of 90
    // gives 0.8.
    if (m_jetSkiComp->IsJumping() || topSpeed <= 0) return 0;
    return m_jetSkiComp->Rigidbody().Speed() * kKmhPerMetrePerSecond / topSpeed;
}

void JetSkyWaterSpraySystem::OnFrame() {
    const float share = SpeedShare();
    for (render::ParticleEffect* plume : {m_leftSprayParticleSystem.Get(), m_rightSprayParticleSystem.Get()}) {
        // Drawn ahead of the call, because the order in which arguments are evaluated is not
        // fixed.
        const float oneEnd = mFlutter.Float(kLeastRate, kMostRate);
        plume->SetRate(oneEnd, mFlutter.Float(kLeastRate, kMostRate));
        plume->SetTint(Color().WithAlpha(SprayAlpha(share)));
    }
    const float volume = AudioManager::SFXVolume() * share * m_sprayVolumeFactor;
    m_LeftAudioSource->SetVolume(volume);
    m_RightAudioSource->SetVolume(volume);
    Lean();
}

void JetSkyWaterSpraySystem::Lean() {
    // The first 0.3 of every 2 seconds are short: at 4.2 s the remainder is 0.2 and the base 0.3,
    // at 5 s it is 1 and the base 0.8.
    const float base = std::fmod(Time::Now(), kPulse) <= kShortLife ? kShortLife : kUsualLife;
    const float tilt = input::Tilt().x;
    float left = base;
    float right = base;
    // A negative tilt shortens the left plume the further it goes and lengthens the right: -0.5
    // gives 0.3 and 1.2. Within 0.2 either way both keep the base.
    if (tilt < -kLeaningTilt) {
        left = tilt + kUsualLife;
        right = kOuterLife;
    } else if (tilt > kLeaningTilt) {
        left = kOuterLife;
        right = kUsualLife - tilt;
    }
    m_leftSprayParticleSystem->SetLifetime(base, left);
    m_rightSprayParticleSystem->SetLifetime(base, right);
}

}  // namespace wb::game
