#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace wb::audio {
class Source;
}
namespace wb::render {
class ParticleEffect;
}

namespace wb::game {

class CJS_SpeedLimiter;
class JetSki;

/// The two plumes at the jet ski's sides and their hiss: thicker with speed, longer on the outside of a turn.
class JetSkyWaterSpraySystem : public Component {
public:
    void StopAllWaterSparays();
    void StartAllWaterSparays();

    void Configure(Fields& field) override;

    Handle<audio::Source> m_LeftAudioSource;
    Handle<audio::Source> m_RightAudioSource;

private:
    void OnStart() override;
    void OnFrame() override;
    float SpeedShare() const;
    void Lean();

    Handle<Object> m_jetSkiTrans;
    Handle<JetSki> m_jetSkiComp;
    Handle<render::ParticleEffect> m_leftSprayParticleSystem;
    Handle<render::ParticleEffect> m_rightSprayParticleSystem;
    float m_sprayVolumeFactor = 0.5f;
    Handle<CJS_SpeedLimiter> m_speedLimiter;
    Random mFlutter;  // its own, so that the frame rate has no say in the race's draws
};

}  // namespace wb::game
