#include "game/race/effects/MagnetMovement.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/race/Tags.h"

namespace wb::game {

WB_REGISTER_COMPONENT(MagnetMovement);

void MagnetMovement::Configure(Fields& field) {
    field("m_speed", m_speed);
}

void MagnetMovement::OnEnabled() {
    m_applyMagnetEffect = false;
    if (!m_originalLocalPosition) m_originalLocalPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(*m_originalLocalPosition);
}

void MagnetMovement::OnTriggerEntered(physics::Collider& other) {
    if (other.Owner().Tag() == Tags::cCoinMagnet && !std::exchange(m_applyMagnetEffect, true)) StartRoutine(Fly());
}

// A routine, so that the many coins at rest cost nothing in a frame. The magnet reaches a coin in a physics step, and
// the coin makes its first move by that frame's time at the frame's end; it ends when the coin is switched off.
Routine MagnetMovement::Fly() {
    for (co_await EndOfFrame(); m_targetTransform; co_await NextFrame()) {
        const Vec3 way = m_targetTransform->Position() - Owner().Position();
        const float distance = glm::length(way);
        if (distance > 0) Owner().SetPosition(Owner().Position() + way / distance * (Time::Delta() * m_speed));
    }
}

}  // namespace wb::game
