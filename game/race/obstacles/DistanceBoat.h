#pragma once

#include "engine/core/Object.h"

namespace wb::physics {
class BoxCollider;
}
namespace wb::render {
class MeshRenderer;
}

namespace wb::game {

/// A boat that blows up when the jet ski comes near, which costs the rider a light hit. Nitro carries him past it.
class DistanceBoat : public Component {
public:
    void Explode();

    /// Hides the wreck and makes it whole for its next use.
    void PostExplosion();

    void Configure(Fields& field) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void SetWhole(bool isWhole);

    Handle<render::MeshRenderer> m_renderer;
    Handle<physics::BoxCollider> m_collider;
    Handle<Object> m_colliderObj;  // stands for the boat when the blast hurts the rider
    Vec3 Mytransform;
    bool m_explode = false;
};

}  // namespace wb::game
