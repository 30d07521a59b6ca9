#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wb::anim {
class Poser;
}
namespace wb::physics {
class Body;
class Collider;
}  // namespace wb::physics
namespace wb::render {
class MeshRenderer;
}

namespace wb::game {

class CBoatFollow;
class JetSki;

/// Plays the crash that ends a run, and then shows the run's result. Lives on the object "JetSkiCrashHandler".
class CrashSceneController : public Component {
public:
    /// Does nothing while a crash is running.
    void OnCrash();
    void ShowResultScreen();

    /// Undoes the crash, after the rider was seated again.
    void Reset();

    void EnableRagdoll();
    void DisableRagdoll();
    void SetRiderAsKinatic(bool isKinematic);

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void OnNewJetskiLoaded(Object& jetski);
    void SetRagdoll(bool isOn);
    void ThrowRider();
    void ThrowJetski();
    void StopPolice();

    Handle<Object> m_jetSkiTrans;
    Handle<CBoatFollow> m_jetSkiCamera;
    Handle<Object> m_HudUI;
    Handle<anim::Poser> m_animator;
    Handle<render::MeshRenderer> m_riderRenderer;

    Handle<JetSki> m_jetskiObj;
    Handle<Object> m_rider;
    std::vector<Handle<physics::Body>> mRigidbodies;
    std::vector<Handle<physics::Collider>> mColliders;
    Handle<physics::Body> mRigidBody;  // of the ragdoll's root bone
    Handle<Object> m_PolicePatrolGO;
    Handle<Object> m_Tovin;  // the patrol's two boats
    Handle<Object> m_Sedro;
    Vec3 m_crashPosition;
    bool m_IsCrashing = false;
};

}  // namespace wb::game
