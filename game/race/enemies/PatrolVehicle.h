#pragma once

#include "engine/core/Object.h"

namespace wb::game {

/// Rocks a police boat from side to side.
class PatrolVehicle : public Component {
public:
    void ResetComponent();

    void Configure(Fields& field) override;

    bool m_isShaking = false;

private:
    void OnCreated() override { m_originalLocalPos = Owner().LocalPosition(); }
    void OnStart() override { m_isShaking = true; }
    void OnFrame() override;

    float m_shakeSpeed = 1;  // radians a second
    float m_shakeAmount = 0.1f;
    Vec3 m_originalLocalPos;
};

}  // namespace wb::game
