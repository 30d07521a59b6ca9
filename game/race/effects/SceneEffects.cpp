// Small effects that templates name and no code calls.

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/legacy/AdsInterface.h"

namespace wb::game {
namespace {

/// Spins its object and makes its size flicker.
class SonicVFX : public Component {
    void Configure(Fields& field) override {
        field("m_rotateSpeed", m_rotateSpeed);
        field("m_rotateAxis", m_rotateAxis);
        field("m_scale", m_scale);
    }

    void OnFrame() override {
        const auto degrees = static_cast<float>(std::fmod(m_rotateSpeed * Time::Now(), 360));
        Owner().SetLocalRotation(AngleAxis(degrees, m_rotateAxis));
        if (m_scale) Owner().SetLocalScale(Vec3(1 + Random::Shared().Float(0.95f, 1.05f)));
    }

    float m_rotateSpeed = 1;  // degrees a second
    Vec3 m_rotateAxis = kForward;
    bool m_scale = true;
};

/// Switches its object off again a while after it was switched on.
class disableSpacialEffect : public Component {
    void Configure(Fields& field) override { field("delay", delay); }
    void OnEnabled() override { StartRoutine(SwitchOff()); }

    Routine SwitchOff() {
        co_await WaitSeconds(delay);
        Owner().SetActive(false);
    }

    float delay = 0;
};

/// A billboard that shows only while there is a sponsor.
class Sponsor : public Component {
    static constexpr int kBillboardSponsor = 1;

    void Configure(Fields& field) override { field("m_hideAdsForced", m_hideAdsForced); }

    void OnCreated() override {
        const bool show = !m_hideAdsForced && AdsInterface::SharedInstance().sponsorType() == kBillboardSponsor;
        Owner().Get<render::MeshRenderer>()->SetEnabled(show);
    }

    bool m_hideAdsForced = true;
};

/// Removes the markers that make waypoints visible while a track is laid out.
class DisableWaypointRenderer : public Component {
    void Configure(Fields& field) override { field("m_disableRenderer", m_disableRenderer); }

    void OnCreated() override {
        if (!m_disableRenderer) return;
        for (auto* marker : Owner().AllInChildren<render::MeshRenderer>(Search::All)) marker->Destroy();
        Destroy();
    }

    bool m_disableRenderer = false;
};

/// Turns a plane of foam on the water.
class WaterFoamEffect : public Component {
    void Configure(Fields& field) override {
        field("m_quadPlane01Trans", m_quadPlane01Trans);
        field("m_rotaionSpeed", m_rotaionSpeed);
        field("m_planeSize", m_planeSize);
    }

    void OnStart() override { m_quadPlane01Trans->SetLocalScale(Vec3(static_cast<float>(m_planeSize))); }
    void OnStep() override { m_quadPlane01Trans->Rotate(kForward * m_rotaionSpeed * Time::Delta()); }

    Handle<Object> m_quadPlane01Trans;
    float m_rotaionSpeed = 0;  // degrees a second
    int m_planeSize = 1;
};

WB_REGISTER_COMPONENT(SonicVFX);
WB_REGISTER_COMPONENT(disableSpacialEffect);
WB_REGISTER_COMPONENT(Sponsor);
WB_REGISTER_COMPONENT(DisableWaypointRenderer);
WB_REGISTER_COMPONENT(WaterFoamEffect);

}  // namespace
}  // namespace wb::game
