#pragma once

#include "engine/core/Object.h"

namespace wb::render {
class ParticleEffect;
}

namespace wb::game {

class JetSki;

class JetSkiWaterEffects : public Component {
public:
    void Configure(Fields& field) override;

protected:
    bool m_enabled = false;
};

/// The churn behind the stern. It leaves the jet ski's tree and trails after it, so that it swings wide in a turn.
class JetSkiWaterSurfaceSplash : public JetSkiWaterEffects {
public:
    void EnableOrDisableWaterSurfaceSplash() { m_enabled = true; }
    void DisableWaterSurfaceSplash() { m_enabled = false; }

    void Configure(Fields& field) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<JetSki> m_jetSki;
    Vec3 m_offset;  // y above and z behind the jet ski
    float m_rotationSmooth = 0;
    Handle<render::ParticleEffect> m_splashParticleSystem;
};

}  // namespace wb::game
