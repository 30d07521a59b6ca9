#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

namespace wb::game {

/// On every coin: once the coin magnet reaches it, it flies to the jet ski. It is back in its place when next shown.
class MagnetMovement : public Component, public physics::ContactListener {
public:
    static inline Handle<Object> m_targetTransform;

    void Configure(Fields& field) override;

    float m_speed = 0;  ///< m/s

private:
    void OnEnabled() override;
    void OnTriggerEntered(physics::Collider& other) override;
    Routine Fly();

    std::optional<Vec3> m_originalLocalPosition;
    bool m_applyMagnetEffect = false;
};

}  // namespace wb::game
